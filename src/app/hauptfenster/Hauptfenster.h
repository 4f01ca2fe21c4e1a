#pragma once

// The main window: its geometry, the four main pages and their tab strip, start-up and
// closing. It owns the current look and the saved looks for the program's lifetime; the
// pages are rooms of their own (page 1 Erstellseite, page 2 Testseite, pages 3 and 4
// Hilfeseiten), and so is the year run (Laufsteuerung).

#include "editor/Einstellungseditor.h"
#include "erstellseite/Erstellseite.h"
#include "gemeinsam/Dehnung.h"
#include "gemeinsam/Meldung.h"
#include "gemeinsam/Platzierung.h"
#include "gemeinsam/Seitenumgebung.h"
#include "hauptfenster/Laufsteuerung.h"
#include "hochladen/Webspacedienste.h"

#include "generator/Ausgabeform.h"
#include "generator/Frontend.h"
#include "data/Jahreshinweis.h"
#include "generator/Jahreslauf.h"
#include "preview/Beispielseiten.h"
#include "settings/Einstellungsliste.h"
#include "system/Ordner.h"

#include <QMargins>
#include <QString>
#include <QWidget>

#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QScrollArea;

namespace vespera {

class Einstellungseditor;
class Hilfeseiten;
class Jahresbeobachter;
class Losungsimport;
class Registerleiste;
class Testseite;
class Webspacedialog;

// The folders the window works with, chosen at start by the platform layer, and the
// calendar the December reminder and the start year follow (empty: the local date).
struct Startumgebung {
    Ordner ordner;
    std::function<std::chrono::year_month_day()> heute;
};


class Hauptfenster : public QWidget {
    Q_OBJECT
public:
    explicit Hauptfenster(Startumgebung umgebung, Meldungsfunktion meldung = MeldungZeigen,
                          QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    // The start-up sequence, run once before the window is first shown. False when the
    // program has to end (a shipped file is missing; its message has been shown): the
    // window is then never shown and closing it writes nothing.
    bool Starten();

    // Shows main page 1..4 / settings page 1..5.
    void RegisterEinrichten(int neuindex);
    void RegisterEinrichtenEinst(int neuindex) { erstellseite_->RegisterEinrichtenEinst(neuindex); }
    int AktRegister() const { return aktRegister_; }
    int AktRegisterEinst() const { return erstellseite_->AktRegisterEinst(); }
    // Main page 2 with `jahr` shown; the tab strip marks the page as a click on it would.
    void TestseiteZeigen(const QString& jahr);

    // Writes both sample files from the current look and shows their texts in the
    // preview. Does nothing while the editor holds the updates back.
    void BeispieleAktualisieren();
    // "Akt.": shows "beisp.html" again, read afresh, without rebuilding the samples.
    void BeispieleAnzeigen() { erstellseite_->BeispielseiteLaden(); }

    // "Std.": the standard look becomes current, no saved look is selected.
    void StandardwerteWaehlen() { einstellungen_.StandardwerteZuruecksetzen(); }
    // "Internet-Losungen erstellen für:": the year run for the selected year.
    void InternetLosungenErstellen() { lauf_->InternetLosungenErstellen(); }

    // Writes the settings file now, so that no saved look waits for the window to close.
    // A failure is said, naming the file and the reason; false then.
    bool EinstellungenSichern();

    // A second start of the program asked for this window: shown, restored from
    // minimised and brought to the front.
    void NachVorneHolen();

    // Opens a folder in the desktop's file manager (xdg-open, whose failure shows the
    // path to copy when it comes); false when nothing could open it. Tests replace it.
    std::function<bool(const QUrl&)> OrdnerOeffnen;

    // The core's year run (called on the run's worker thread) and the writer of the two
    // samples, each given the form chosen in "Ausgabeform:". Tests replace them to see
    // what they get.
    std::function<Laufergebnis(const Ordner&, const std::string&, Einstellungsliste&, Frontend&,
                               Ausgabeform)>
        LaufStarten;
    std::function<Beispieltexte(const Vorschau&, const Einstellung&, Ausgabeform)>
        BeispieleSchreiben;

    // The form chosen in "Ausgabeform:".
    Ausgabeform GewaehlteAusgabeform() const { return erstellseite_->GewaehlteAusgabeform(); }
    // The name typed in "Gemeinde:", cleaned as the pages carry it (UTF-8).
    std::string GewaehlteGemeinde() const { return erstellseite_->GewaehlteGemeinde(); }

    // "Webspace…" on the test page and "Hochladen" in a run's success message: the web
    // space dialog for `jahr` over the window, which takes no other run meanwhile.
    // `sofort` starts the upload at once when a target is set up.
    void WebspaceOeffnen(const QString& jahr, bool sofort);
    Webspacedialog* OffenerWebspacedialog() const;
    // The transfer library and the keyring the dialog works with; tests replace them.
    Webspacedienste WebspaceDienste = Webspacedienste::Echt();
    // Whether a year has reached the web space set up (nothing: none is set up); read
    // from the upload's list in the user's folder. Tests replace it.
    std::function<std::optional<bool>(const std::string& jahr)> Hochgeladen;

    // The reminder line above the year list from November to January, made anew from the
    // data files, the output and the web space; hidden when there is nothing to remind of.
    void ErinnerungAktualisieren();
    // The reminder shown, if any.
    const std::optional<Jahreshinweis>& Erinnerung() const { return erinnerung_; }

    const Ordner& Ordnerpfade() const { return ordner_; }
    Einstellungsliste& Einstellungen() { return einstellungen_; }
    // True while the editor fills its controls from a look or start-up has not yet
    // loaded the looks.
    bool AktualisierungGesperrt() const { return editor_->AktualisierungGesperrt(); }

    // What the year run asks of the window, carried out on the GUI thread: a message, the
    // lock with its progress bar (Laufsteuerung).
    Antwort Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                    const std::string& titel)
    {
        return lauf_->Meldung(text, symbol, knoepfe, titel);
    }
    void Sperren(int maximum) { lauf_->Sperren(maximum); }
    void Fortschritt(int wert) { lauf_->Fortschritt(wert); }
    void Entsperren() { lauf_->Entsperren(); }
    // True from the click on the run button until the run's end has been dealt with.
    bool LaufAktiv() const { return lauf_->LaufAktiv(); }

signals:
    // Each progress value of a run, after the bar shows it.
    void FortschrittGezeigt(int wert);
    // After each rebuild of the two sample files.
    void BeispieleErneuert();
    // The preview browser shows the newest samples (in place, or after a load).
    void VorschauGezeigt();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    // Files dropped onto the window are imported like "Losungen importieren…".
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The run leaves the looks unobserved while it goes on and calls this afterwards.
    friend class Laufsteuerung;

    void Aufbauen();
    // The editor and the list of saved looks follow the looks.
    void EinstellungenBeobachten();
    // The message of a settings file that could not be written; `schliessen` offers to
    // try again or to close without it.
    QMessageBox::StandardButton SicherungFehlgeschlagen(const std::string& fehler, bool schliessen);
    Seitenumgebung Umgebung();
    // Fits the window to its start size (or the screen, where that is smaller) and centres it.
    void Einpassen();
    QSize EingepassteGroesse() const;
    // True when the user has maximised the window or given it a size of its own.
    bool VomBenutzerBemessen() const;
    QMargins Rahmen() const;
    void DehnungEinrichten();
    // The content after the room of the scroll area changed: at least its start size,
    // the extra room to the controls that take it.
    void InhaltAnpassen();
    void AktEinstellungUebernehmen();
    void DatenPfadSpeichern() const;
    // The years with a data file, in the year list of page 1 and on the test page;
    // `auswahl` is selected when given and listed, else the selection stays if it can.
    void JahreAnzeigen(const std::vector<std::string>& jahre, const QString& auswahl = {});
    std::chrono::year_month_day Heute() const;
    void AusgabeOrdnerSetzen(const std::filesystem::path& ordner);
    void Platzieren(QWidget* control, int links, int oben, int breite, int hoehe) const
    {
        platzierung_.Platzieren(control, links, oben, breite, hoehe);
    }

    Ordner ordner_;
    Meldungsfunktion meldung_;
    Einstellungsliste einstellungen_;
    Platzierung platzierung_;
    bool gestartet_ = false;
    int aktRegister_ = 0;
    // The frame the window was last centred with; the first expose centres again when
    // the window system reports the frame only then.
    QMargins zentriertMitRahmen_;
    bool erstesBildGezeigt_ = false;
    bool platziert_ = false;
    // The size of the content the layout was made for, and the window's fitted size.
    QSize grundgroesse_;
    QSize eingepasst_;
    Dehnung dehnung_;

    // Controls of the window; each has the name of the original layout as objectName.
    QScrollArea* rollbereich_ = nullptr;
    QWidget* inhalt_ = nullptr;
    Registerleiste* hauptregister_ = nullptr;
    std::array<QWidget*, 4> hauptseiten_{};
    std::optional<Jahreshinweis> erinnerung_;
    std::function<std::chrono::year_month_day()> heute_;
    Losungsimport* import_ = nullptr;
    Jahresbeobachter* jahresbeobachter_ = nullptr;

    // The pages, each on its page frames, and the year run.
    Erstellseite* erstellseite_ = nullptr;
    Einstellungseditor* editor_ = nullptr; // the look editor of page 1
    Testseite* testseite_ = nullptr;
    Hilfeseiten* hilfeseiten_ = nullptr;
    Laufsteuerung* lauf_ = nullptr;

    // The open web space dialog, and the passwords typed where no keyring answers, kept
    // for the session.
    QPointer<Webspacedialog> webspace_;
    Passwortgedaechtnis webspacePasswoerter_;
};

} // namespace vespera
