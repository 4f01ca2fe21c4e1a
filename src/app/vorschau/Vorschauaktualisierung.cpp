#include "vorschau/Vorschauaktualisierung.h"

#include "vorschau/Rollbalkenstil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace vespera {

namespace {

// Replaces the root element of each frame's document with the parsed new page (null: the
// frame's page is unchanged), maps its
// scroll-bar colours, and puts the frame back where it was scrolled to. Reading offsetHeight lays the new
// content out before the answer goes back. Answers true only when both frames exist
// and took their pages, false when that failed.
const char* const Ersetzen = R"js((function (seiten) {
  %2
  try {
  var namen = ['Frame_Losung', 'Frame_Kalender'];
  var fenster = [];
  for (var i = 0; i < namen.length; i++) {
    var w = window.frames[namen[i]];
    if (!w || !w.document || !w.document.documentElement) return false;
    fenster.push(w);
  }
  for (var i = 0; i < fenster.length; i++) {
    if (seiten[i] === null) continue;
    var w = fenster[i], d = w.document, x = w.scrollX, y = w.scrollY;
    var neu = new DOMParser().parseFromString(seiten[i], 'text/html');
    d.replaceChild(d.adoptNode(neu.documentElement), d.documentElement);
    vesperaRollbalken(d);
    w.scrollTo(x, y);
    void d.documentElement.offsetHeight;
  }
  return true;
  } catch (e) {
    return false;
  }
})(%1))js";

} // namespace

Vorschauaktualisierung::Vorschauaktualisierung(QWebEngineView* ansicht, QUrl rahmenseite,
                                               QObject* eltern)
    : QObject(eltern), ansicht_(ansicht), rahmenseite_(std::move(rahmenseite))
{
    RollbalkenstilEinrichten(ansicht_->page());
    connect(ansicht_, &QWebEngineView::loadStarted, this, [this] {
        geladen_ = false;
        laedt_ = true;
    });
    connect(ansicht_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        geladen_ = ok;
        laedt_ = false;
        // Pages rebuilt while the frame page was loading may be newer than what it read.
        if (ok && wartend_ && !unterwegs_) {
            auto [losung, kalender] = std::move(*wartend_);
            wartend_.reset();
            Senden(losung, kalender);
        } else if (ok && !unterwegs_) {
            emit Gezeigt();
        }
    });
}

void Vorschauaktualisierung::Zeigen(const QString& losungsseite, const QString& kalenderseite)
{
    if (unterwegs_ || !geladen_) {
        wartend_.emplace(losungsseite, kalenderseite);
        if (!unterwegs_ && !laedt_) {
            Neuladen();
        }
        return;
    }
    Senden(losungsseite, kalenderseite);
}

void Vorschauaktualisierung::Neuladen()
{
    // The files on disk are current: nothing older may follow the load.
    wartend_.reset();
    gezeigt_ = {};
    geladen_ = false;
    laedt_ = true;
    ansicht_->load(rahmenseite_);
}

void Vorschauaktualisierung::Senden(const QString& losungsseite, const QString& kalenderseite)
{
    unterwegs_ = true;
    // A page the frame already shows is not sent again.
    QJsonArray liste;
    liste.append(losungsseite == gezeigt_.first ? QJsonValue() : QJsonValue(losungsseite));
    liste.append(kalenderseite == gezeigt_.second ? QJsonValue() : QJsonValue(kalenderseite));
    gezeigt_ = {losungsseite, kalenderseite};
    const QByteArray seiten = QJsonDocument(liste).toJson(QJsonDocument::Compact);
    const QString skript =
        QString::fromLatin1(Ersetzen).arg(QString::fromUtf8(seiten), RollbalkenFunktion());
    QPointer<Vorschauaktualisierung> selbst(this);
    ansicht_->page()->runJavaScript(skript, [selbst](const QVariant& ergebnis) {
        if (selbst) {
            selbst->Beantwortet(ergebnis);
        }
    });
}

void Vorschauaktualisierung::Beantwortet(const QVariant& ergebnis)
{
    unterwegs_ = false;
    // No answer at all: the page went away with the script (the window closes).
    if (!ergebnis.isValid()) {
        return;
    }
    if (!ergebnis.toBool()) {
        gezeigt_ = {};
        Neuladen();
        return;
    }
    if (wartend_) {
        auto [losung, kalender] = std::move(*wartend_);
        wartend_.reset();
        Senden(losung, kalender);
        return;
    }
    emit Gezeigt();
}

} // namespace vespera
