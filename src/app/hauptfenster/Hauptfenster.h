#pragma once

// The main window: the four main pages, page 1 with the previews, the settings tab
// strip, the saved looks, the year list and the run button. It owns the current look
// and the saved looks for the program's lifetime and runs the year run on a worker
// thread, serving its messages and progress on the GUI thread.

#include "gemeinsam/Dehnung.h"
#include "gemeinsam/Meldung.h"
#include "gemeinsam/Platzierung.h"
#include "gemeinsam/Seitenumgebung.h"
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

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QWebEngineProfile;
class QWebEngineView;

namespace vespera {

class Einstellungseditor;
class Hilfeseiten;
class Jahresbeobachter;
class Kontrastwarnung;
class Losungsimport;
class Registerleiste;
class Testseite;
class Vorschauaktualisierung;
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
    void RegisterEinrichtenEinst(int neuindex);
    int AktRegister() const { return aktRegister_; }
    int AktRegisterEinst() const { return aktRegisterEinst_; }

    // Writes both sample files from the current look and shows their texts in the
    // preview. Does nothing while the editor holds the updates back.
    void BeispieleAktualisieren();
    // "Akt.": shows "beisp.html" again, read afresh, without rebuilding the samples.
    void BeispieleAnzeigen();

    // "Std.": the standard look becomes current, no saved look is selected.
    void StandardwerteWaehlen();
    // "Internet-Losungen erstellen für:": the year run for the selected year.
    void InternetLosungenErstellen();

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
    Ausgabeform GewaehlteAusgabeform() const;
    // The name typed in "Gemeinde:", cleaned as the pages carry it (UTF-8).
    std::string GewaehlteGemeinde() const;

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
    bool AktualisierungGesperrt() const;

    // What the year run asks of the window, carried out on the GUI thread: a message,
    // the lock with its progress bar.
    Antwort Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                    const std::string& titel);
    void Sperren(int maximum);
    void Fortschritt(int wert);
    void Entsperren();
    // True from the click on the run button until the run's end has been dealt with.
    bool LaufAktiv() const { return laufAktiv_; }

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
    void Aufbauen();
    // The editor and the list of saved looks follow the looks.
    void EinstellungenBeobachten();
    // The message of a settings file that could not be written; `schliessen` offers to
    // try again or to close without it.
    QMessageBox::StandardButton SicherungFehlgeschlagen(const std::string& fehler, bool schliessen);
    void Seite1Aufbauen();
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
    void Tabfolge();
    void BeispielseiteLaden();
    void Liste1Fuellen();
    void AktEinstellungUebernehmen();
    void DatenPfadSpeichern() const;
    // The years with a data file, in the year list of page 1 and on the test page;
    // `auswahl` is selected when given and listed, else the selection stays if it can.
    void JahreAnzeigen(const std::vector<std::string>& jahre, const QString& auswahl = {});
    // Fills the year list of page 1: each item shows the year (sample years marked) and
    // holds the year itself as its data; selects `auswahl` when listed.
    void JahreslisteFuellen(const std::vector<Jahresstand>& jahre, const QString& auswahl);
    // The year of an item of the year list (not its shown text); empty without an item.
    static QString JahrDesEintrags(const QListWidgetItem* eintrag);
    // The year selected in the year list; empty when none is.
    QString GewaehltesJahr() const;
    std::chrono::year_month_day Heute() const;
    // The action offered by the reminder's link.
    void ErinnerungAusfuehren();
    // Places the reminder below the previews, which give up its height while it shows.
    void ErinnerungPlatzieren();
    // Tells the user how a run ended and does what its end asks of the window; the
    // settings file is written when the run recorded its entry.
    void LaufAuswerten(const Laufergebnis& ergebnis, bool eintragNeu);
    // The success message of a run: where the pages are, and the answer chosen in it.
    QMessageBox::StandardButton ErfolgMelden(const Laufmeldung& meldung, const std::string& jahr);
    // What the success message of a run offers: the year's folder, the test page.
    void NachDemLauf(const std::string& jahr, QMessageBox::StandardButton antwort);
    // The success message of a run also offers to upload the year ("Hochladen").
    static void HochladenAnbieten(MeldungsAnfrage& anfrage);
    // A refused run's requests: the "Hyperlinks" page with the empty field focused, or
    // the year list focused.
    void HyperlinkSeiteZeigen(HyperlinkFeld feld);
    void JahreslisteFokussieren();
    void AusgabeOrdnerSetzen(const std::filesystem::path& ordner);
    // "Ausgabeform:" changed: kept for the user, the previews rebuilt in the new form.
    void AusgabeformGewaehlt();
    void Platzieren(QWidget* control, int links, int oben, int breite, int hoehe) const
    {
        platzierung_.Platzieren(control, links, oben, breite, hoehe);
    }

    Ordner ordner_;
    Meldungsfunktion meldung_;
    Einstellungsliste einstellungen_;
    Platzierung platzierung_;
    bool gestartet_ = false;
    bool gesperrt_ = false;
    int aktRegister_ = 0;
    int aktRegisterEinst_ = 0;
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
    Registerleiste* einstellungsregister_ = nullptr;
    std::array<QWidget*, 5> einstellungsseiten_{};
    QWebEngineProfile* profil_ = nullptr;
    QWebEngineView* vorschau_ = nullptr;
    Vorschauaktualisierung* vorschauAktualisierung_ = nullptr;
    QLabel* losungVorschauLabel_ = nullptr;
    QLabel* kalenderVorschauLabel_ = nullptr;
    QLabel* gespeichertLabel_ = nullptr;
    QFrame* gespeichertRahmen_ = nullptr;
    QListWidget* gespeichert_ = nullptr;
    QPushButton* standard_ = nullptr;
    QPushButton* anzeigeAktualisieren_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QListWidget* jahre_ = nullptr;
    QPushButton* erstellen_ = nullptr;
    QProgressBar* fortschritt_ = nullptr;
    QPushButton* importieren_ = nullptr;
    QLabel* ausgabeformLabel_ = nullptr;
    QLabel* erinnerungLabel_ = nullptr;
    std::optional<Jahreshinweis> erinnerung_;
    std::function<std::chrono::year_month_day()> heute_;
    QComboBox* ausgabeform_ = nullptr;
    QLabel* gemeindeLabel_ = nullptr;
    QLineEdit* gemeinde_ = nullptr;
    Kontrastwarnung* kontrastwarnung_ = nullptr;
    Losungsimport* import_ = nullptr;
    Jahresbeobachter* jahresbeobachter_ = nullptr;
    // A year run is going on (its worker may hold the looks).
    bool laufAktiv_ = false;

    // The pages above the window's own page 1.
    Einstellungseditor* editor_ = nullptr;
    Testseite* testseite_ = nullptr;
    Hilfeseiten* hilfeseiten_ = nullptr;

    // The open web space dialog, and the passwords typed where no keyring answers, kept
    // for the session.
    QPointer<Webspacedialog> webspace_;
    Passwortgedaechtnis webspacePasswoerter_;
};

} // namespace vespera
