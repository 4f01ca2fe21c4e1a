#pragma once

// The year run as the main window drives it: started by the run button, run on a worker
// thread (Hintergrundlauf) while the window drops the user's input, its front end's
// messages, lock and progress carried out on the GUI thread, and afterwards the outcome
// told and what it asks of the window done.

#include "gemeinsam/Meldung.h"
#include "gemeinsam/Seitenumgebung.h"

#include "generator/Ausgabeform.h"
#include "generator/Frontend.h"
#include "generator/Jahreslauf.h"
#include "system/Ordner.h"

#include <QMessageBox>
#include <QObject>

#include <string>

class QWidget;

namespace vespera {

class Einstellungsliste;
class Erstellseite;
class Hauptfenster;

class Laufsteuerung : public QObject {
    Q_OBJECT
public:
    // `hauptregister` is the window's main tab strip, locked with page 1 during a run.
    Laufsteuerung(Hauptfenster& fenster, Seitenumgebung umgebung, Erstellseite& seite,
                  QWidget* hauptregister);

    // The core's year run as the program makes it (the window's LaufStarten): the web-space
    // target's public address links each calendar event to its page, and the
    // congregation's name comes from the user's store.
    static Laufergebnis JahreslaufStarten(const Ordner& ordner, const std::string& jahr,
                                          Einstellungsliste& einstellungen, Frontend& frontend,
                                          Ausgabeform form);

    // "Internet-Losungen erstellen für:": the year run for the selected year.
    void InternetLosungenErstellen();

    // What the year run asks of the window, carried out on the GUI thread: a message,
    // the lock with its progress bar.
    Antwort Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                    const std::string& titel);
    void Sperren(int maximum);
    void Fortschritt(int wert);
    void Entsperren();

    // True from the click on the run button until the run's end has been dealt with.
    bool LaufAktiv() const { return laufAktiv_; }
    // True while the run holds the window locked.
    bool Gesperrt() const { return gesperrt_; }

signals:
    // Each progress value of a run, after the bar shows it.
    void FortschrittGezeigt(int wert);

protected:
    // During a run (filtering the whole application): drops the user's input to the window.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Tells the user how a run ended and does what its end asks of the window; the
    // settings file is written when the run recorded its entry.
    void LaufAuswerten(const Laufergebnis& ergebnis, bool eintragNeu);
    // The success message of a run: where the pages are, and the answer chosen in it.
    QMessageBox::StandardButton ErfolgMelden(const Laufmeldung& meldung, const std::string& jahr);
    // What the success message of a run offers: the year's folder, the test page, the
    // upload.
    void NachDemLauf(const std::string& jahr, QMessageBox::StandardButton antwort);
    // The success message of a run also offers to upload the year ("Hochladen").
    static void HochladenAnbieten(MeldungsAnfrage& anfrage);

    Hauptfenster& fenster_;
    Seitenumgebung umgebung_;
    Erstellseite& seite_;
    QWidget* hauptregister_;
    bool gesperrt_ = false;
    // A year run is going on (its worker may hold the looks).
    bool laufAktiv_ = false;
};

} // namespace vespera
