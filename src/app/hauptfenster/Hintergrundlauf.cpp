#include "hauptfenster/Hintergrundlauf.h"

#include <QDateTime>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace vespera {

namespace {

// What the worker and the GUI thread share for one run.
struct Kanal {
    Laufziel ziel;
    // Set on the GUI thread once it no longer serves the run: calls still on their way
    // are dropped, questions not yet answered are cancelled.
    std::atomic<bool> beendet{false};
};

Antwort Vorgabe(Knoepfe knoepfe)
{
    return knoepfe == Knoepfe::Ok ? Antwort::Ok : Antwort::Abbrechen;
}

// The run's front end on the worker thread.
class Vermittler : public Frontend {
public:
    Vermittler(QObject* empfaenger, std::shared_ptr<Kanal> kanal)
        : empfaenger_(empfaenger), kanal_(std::move(kanal))
    {
    }

    Antwort Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                    const std::string& titel) override
    {
        if (kanal_->beendet) {
            return Vorgabe(knoepfe);
        }
        auto versprechen = std::make_shared<std::promise<Antwort>>();
        std::future<Antwort> antwort = versprechen->get_future();
        QMetaObject::invokeMethod(
            empfaenger_,
            [kanal = kanal_, versprechen, text, symbol, knoepfe, titel] {
                versprechen->set_value(kanal->beendet
                                           ? Vorgabe(knoepfe)
                                           : kanal->ziel.meldung(text, symbol, knoepfe, titel));
            },
            Qt::QueuedConnection);
        // The worker waits for the answer; it stops waiting when the GUI thread no longer
        // serves the run (the application quits).
        using namespace std::chrono_literals;
        while (antwort.wait_for(50ms) != std::future_status::ready) {
            if (kanal_->beendet) {
                return Vorgabe(knoepfe);
            }
        }
        try {
            return antwort.get();
        } catch (const std::future_error&) {
            return Vorgabe(knoepfe); // the call was dropped unanswered
        }
    }

    void Sperren(int maximum) override
    {
        Senden([maximum](Kanal& k) { k.ziel.sperren(maximum); });
    }
    void Fortschritt(int wert) override
    {
        Senden([wert](Kanal& k) { k.ziel.fortschritt(wert); });
    }
    void Entsperren() override
    {
        Senden([](Kanal& k) { k.ziel.entsperren(); });
    }

    Zeitpunkt Jetzt() override
    {
        const QDateTime jetzt = QDateTime::currentDateTime();
        const QDate tag = jetzt.date();
        const QTime zeit = jetzt.time();
        return {tag.year(), tag.month(), tag.day(), zeit.hour(), zeit.minute(), zeit.second()};
    }

private:
    // Hands a call to the GUI thread without waiting for it; calls arrive in order.
    template <class F>
    void Senden(F aufruf)
    {
        QMetaObject::invokeMethod(
            empfaenger_,
            [kanal = kanal_, aufruf] {
                if (!kanal->beendet) {
                    aufruf(*kanal);
                }
            },
            Qt::QueuedConnection);
    }

    QObject* empfaenger_;
    std::shared_ptr<Kanal> kanal_;
};

} // namespace

Laufergebnis ImHintergrundLaufen(QObject* empfaenger, Laufziel ziel,
                                 const std::function<Laufergebnis(Frontend&)>& lauf)
{
    auto kanal = std::make_shared<Kanal>();
    kanal->ziel = std::move(ziel);
    Vermittler vermittler(empfaenger, kanal);
    Laufergebnis ergebnis;
    const std::unique_ptr<QThread> faden(
        QThread::create([&ergebnis, &vermittler, &lauf] { ergebnis = lauf(vermittler); }));
    QEventLoop schleife;
    // Delivered after every call the run handed over before it ended.
    QObject::connect(faden.get(), &QThread::finished, &schleife, &QEventLoop::quit,
                     Qt::QueuedConnection);
    faden->start();
    schleife.exec();
    // A loop left early (the application quits and runs no more loops here): the run
    // ends without the GUI.
    kanal->beendet = true;
    faden->wait();
    return ergebnis;
}

} // namespace vespera
