#pragma once

// The main window: the four main pages, page 1 with the previews, the settings tab
// strip, the saved looks, the year list and the run button. It owns the current look
// and the saved looks for the program's lifetime and is the core's front end during a
// year run.

#include "Meldung.h"

#include "generator/Frontend.h"
#include "settings/Einstellungsliste.h"
#include "system/Ordner.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWebEngineProfile;
class QWebEngineView;

namespace vespera {

class Einstellungseditor;
class Registerleiste;

// What the platform tells the window at start-up.
struct Startumgebung {
    QString programmOrdner; // folder of the executable
    QString datenOrdner;    // per-user data folder (GenericDataLocation)
};

// The folders the running program uses: the executable's folder and the per-user data
// folder.
Startumgebung StandardStartumgebung();

class Bibeltext : public QWidget, public Frontend {
    Q_OBJECT
public:
    explicit Bibeltext(Startumgebung umgebung, Meldungsfunktion meldung = MeldungZeigen,
                       QWidget* eltern = nullptr);
    ~Bibeltext() override;

    // The start-up sequence, run once before the window is first shown. False when the
    // program has to end (a shipped file is missing; its message has been shown): the
    // window is then never shown and closing it writes nothing.
    bool Starten();

    // Shows main page 1..4 / settings page 1..5.
    void RegisterEinrichten(int neuindex);
    void RegisterEinrichtenEinst(int neuindex);
    int AktRegister() const { return aktRegister_; }
    int AktRegisterEinst() const { return aktRegisterEinst_; }

    // Writes both sample files from the current look and shows them in WB1. Does
    // nothing while AktualisierungGesperrt is set.
    void BeispieleAktualisieren();
    // "Akt.": shows "beisp.html" again, read afresh, without rebuilding the samples.
    void BeispieleAnzeigen();

    // "Std.": the standard look becomes current, no saved look is selected.
    void StandardwerteWaehlen();
    // "Internet-Losungen erstellen für:": the year run for the selected year.
    void InternetLosungenErstellen();

    const Ordner& Ordnerpfade() const { return ordner_; }
    Einstellungsliste& Einstellungen() { return einstellungen_; }
    // Set while controls are filled from a record: editor handlers store their values
    // but neither rebuild the previews nor clear the selection of the saved looks.
    bool AktualisierungGesperrt() const { return aktualisierungGesperrt_; }
    void AktualisierungGesperrtSetzen(bool gesperrt) { aktualisierungGesperrt_ = gesperrt; }
    int TwipsProPixelX() const { return twipsProPixelX_; }
    int TwipsProPixelY() const { return twipsProPixelY_; }
    // Places a control inside its page frame; position and size in twips.
    void Platzieren(QWidget* control, int links, int oben, int breite, int hoehe) const;
    // Shows a message box through the window's message function and returns the answer.
    QMessageBox::StandardButton Melden(const MeldungsAnfrage& anfrage);
    // The window's message function, for dialogs that ask questions of their own.
    const Meldungsfunktion& Meldungsweg() const { return meldung_; }

    // Steps of pages built elsewhere, each called where start-up or the window needs it
    // when it is set: the help and terms files are loaded before the previews; the editor
    // copies the current look into its controls (with AktualisierungGesperrt set); the
    // test and help pages are prepared at the end of start-up; the test page refreshes
    // its year list whenever it is shown.
    std::function<void()> HilfeUndNutzungLaden;
    std::function<void()> ControlsAktualisierenZuEinst;
    std::function<void()> TestRegisterVorbereiten;
    std::function<void()> HilfeEinrichten;
    std::function<void()> TestJahreAktualisieren;

    // Controls, by the names the window gives them.
    Registerleiste* TabStrip1() const { return tabStrip1_; }
    Registerleiste* TabStrip3() const { return tabStrip3_; }
    QWidget* Karte(int nummer) const { return karte_[static_cast<std::size_t>(nummer - 1)]; }
    QWidget* KarteE(int nummer) const { return karteE_[static_cast<std::size_t>(nummer - 1)]; }
    QWebEngineView* WB1() const { return wb1_; }
    QListWidget* List1() const { return list1_; }
    QListWidget* List2() const { return list2_; }
    QPushButton* BefErstellen() const { return befErstellen_; }
    QPushButton* Command6() const { return command6_; }
    QPushButton* Command7() const { return command7_; }
    QPushButton* BefLoeschen() const { return befLoeschen_; }
    QPushButton* BefSpeichern() const { return befSpeichern_; }
    QProgressBar* Progress1() const { return progress1_; }
    QLineEdit* HyperlinkFeld(HyperlinkFeld feld) const;
    // The look editor on the five settings pages.
    Einstellungseditor* Editor() const { return editor_; }

    // Frontend: what the year run asks of the window.
    Antwort Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                    const std::string& titel) override;
    void HyperlinkSeiteZeigen(vespera::HyperlinkFeld feld) override;
    void JahreslisteFokussieren() override;
    void Sperren(int maximum) override;
    void Fortschritt(int wert) override;
    void Entsperren() override;
    Zeitpunkt Jetzt() override;

    // Called with each progress value of a run (tests and screenshots look in here).
    std::function<void(int)> FortschrittBeobachter;
    // Called after each rebuild of the two sample files.
    std::function<void()> BeispieleBeobachter;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void Aufbauen();
    void Seite1Aufbauen();
    void EinstellungsseitenAufbauen();
    void Einpassen();
    void BeispielseiteLaden();
    void Liste1Fuellen();
    void AktEinstellungUebernehmen();
    void DatenPfadSpeichern() const;

    Startumgebung umgebung_;
    Meldungsfunktion meldung_;
    Ordner ordner_;
    Einstellungsliste einstellungen_;
    bool gestartet_ = false;
    bool aktualisierungGesperrt_ = false;
    bool gesperrt_ = false;
    int aktRegister_ = 0;
    int aktRegisterEinst_ = 0;
    int twipsProPixelX_ = 15;
    int twipsProPixelY_ = 15;

    Registerleiste* tabStrip1_ = nullptr;
    std::array<QWidget*, 4> karte_{};
    Registerleiste* tabStrip3_ = nullptr;
    std::array<QWidget*, 5> karteE_{};
    QWebEngineProfile* profil_ = nullptr;
    QWebEngineView* wb1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* label6_ = nullptr;
    QFrame* bez3D_ = nullptr;
    QListWidget* list1_ = nullptr;
    QPushButton* command6_ = nullptr;
    QPushButton* command7_ = nullptr;
    QPushButton* befLoeschen_ = nullptr;
    QPushButton* befSpeichern_ = nullptr;
    QListWidget* list2_ = nullptr;
    QPushButton* befErstellen_ = nullptr;
    QProgressBar* progress1_ = nullptr;
    Einstellungseditor* editor_ = nullptr;
};

} // namespace vespera
