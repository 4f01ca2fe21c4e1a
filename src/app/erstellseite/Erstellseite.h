#pragma once

// Main page 1, "Internet-Losungen erstellen": the previews of the two samples with the
// contrast warning and the reminder below them, the settings tab strip with the look
// editor's five pages, the saved looks and their buttons, the import button,
// "Ausgabeform:", "Gemeinde:", the year list, the progress bar and the run button.
// Built onto the main window's page frame; what its buttons start beyond the page (the
// run, the import, the reminder's action) it asks of the window by its signals.

#include "gemeinsam/Seitenumgebung.h"

#include "data/Jahreshinweis.h"
#include "generator/Ausgabeform.h"
#include "generator/Frontend.h"

#include <QObject>
#include <QString>

#include <array>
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
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace vespera {

class Dehnung;
class Einstellungseditor;
class Kontrastwarnung;
class Registerleiste;
class Vorschauaktualisierung;
struct Beispieltexte;

class Erstellseite : public QObject {
    Q_OBJECT
public:
    // Builds the controls and the look editor on the page frame `seite` (main page 1).
    Erstellseite(Seitenumgebung umgebung, QWidget* seite, QObject* eltern);
    ~Erstellseite() override;

    Einstellungseditor& Editor() const { return *editor_; }

    // Shows settings page 1..5.
    void RegisterEinrichtenEinst(int neuindex);
    int AktRegisterEinst() const { return aktRegisterEinst_; }
    // The "Hyperlinks" page with the field of `feld` focused (a refused run's request).
    void HyperlinkFeldZeigen(HyperlinkFeld feld);

    // The preview: a fresh load of the frame page (the profile keeps no cache, so the
    // page and both samples are read from disk again), or new samples handed to the
    // loaded frames in place.
    void BeispielseiteLaden();
    void BeispieleZeigen(const Beispieltexte& texte);

    // The form and the congregation's name the user chose last time; from then on a
    // change is kept for the user.
    void FormUndGemeindeLaden();
    // The form chosen in "Ausgabeform:".
    Ausgabeform GewaehlteAusgabeform() const;
    // The name typed in "Gemeinde:", cleaned as the pages carry it (UTF-8).
    std::string GewaehlteGemeinde() const;

    // The list of saved looks from the looks: only a new selection when the names are
    // the same (the entries and their scroll position stay).
    void Liste1Fuellen();

    // Fills the year list: each item shows the year (sample years marked) and holds the
    // year itself as its data; selects `auswahl` when listed.
    void JahreslisteFuellen(const std::vector<Jahresstand>& jahre, const QString& auswahl);
    // The same, and the first year selected when none is current.
    void JahreAnzeigen(const std::vector<Jahresstand>& jahre, const QString& auswahl);
    // The year selected in the year list; empty when none is.
    QString GewaehltesJahr() const;
    void JahreslisteFokussieren();
    // `jahr` selected in the year list and the run button focused.
    void JahrZumErstellen(const QString& jahr);

    // The reminder below the previews: its text and the action as a link, or hidden.
    void ErinnerungZeigen(const std::optional<Jahreshinweis>& erinnerung);
    bool ErinnerungSichtbar() const;
    // The action the reminder's link offers: the import, `jahr` ready to be made, or the
    // web space dialog.
    void ErinnerungAusfuehren(const Jahreshinweis& erinnerung);
    // Places the reminder below the previews, which give up its height while it shows.
    void ErinnerungPlatzieren();

    // During a run: the page is locked and the progress bar shows; afterwards both undone.
    void LaufSperren(int maximum);
    void LaufFortschritt(int wert);
    void LaufEntsperren();

    // How the page follows a larger window: the previews grow; the settings below them,
    // the saved looks and the year run to their right follow the bottom and right edges.
    void DehnungMerken(Dehnung& dehnung) const;

    // The tab order from `davor` through the page: the reminder, the settings tab strip
    // and its pages, then the column of the saved looks, the buttons beside it, the
    // import, the form of the pages, the congregation, the years and the run button.
    void Tabfolge(QWidget* davor);

signals:
    // The samples are to be rebuilt: the look, the form or (for the modern form) the
    // congregation's name changed.
    void BeispieleVeraltet();
    // The preview browser shows the newest samples (in place, or after a load).
    void VorschauGezeigt();
    // The preview has finished a load that no newer one replaced.
    void VorschauGeladen();
    // "Internet-Losungen erstellen für:", "Losungen importieren…", the reminder's link.
    void ErstellenGewuenscht();
    void ImportierenGewuenscht();
    void ErinnerungGewaehlt();
    // The web space dialog for `jahr` (the reminder of a year not uploaded).
    void WebspaceGewuenscht(const QString& jahr);

private:
    void VorschauAufbauen(QWidget* seite);
    void EinstellungsregisterAufbauen(QWidget* seite);
    void GespeicherteAufbauen(QWidget* seite);
    void LaufAufbauen(QWidget* seite);
    void FormUndGemeindeAufbauen(QWidget* seite);
    // "Ausgabeform:" changed: kept for the user, the previews rebuilt in the new form.
    void AusgabeformGewaehlt();
    // The year of an item of the year list (not its shown text); empty without an item.
    static QString JahrDesEintrags(const QListWidgetItem* eintrag);
    void Platzieren(QWidget* control, int links, int oben, int breite, int hoehe) const
    {
        umgebung_.platzierung.Platzieren(control, links, oben, breite, hoehe);
    }

    Seitenumgebung umgebung_;
    QWidget* seite_;
    int aktRegisterEinst_ = 0;
    // Set once the form and the name are loaded: changes from then on are the user's.
    bool geladen_ = false;

    // Controls of the page; each has the name of the original layout as objectName.
    QWebEngineProfile* profil_ = nullptr;
    QWebEngineView* vorschau_ = nullptr;
    Vorschauaktualisierung* vorschauAktualisierung_ = nullptr;
    QLabel* losungVorschauLabel_ = nullptr;
    QLabel* kalenderVorschauLabel_ = nullptr;
    Kontrastwarnung* kontrastwarnung_ = nullptr;
    QLabel* erinnerungLabel_ = nullptr;
    Registerleiste* einstellungsregister_ = nullptr;
    std::array<QWidget*, 5> einstellungsseiten_{};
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
    QComboBox* ausgabeform_ = nullptr;
    QLabel* gemeindeLabel_ = nullptr;
    QLineEdit* gemeinde_ = nullptr;

    // The look editor on the five settings pages.
    Einstellungseditor* editor_ = nullptr;
};

} // namespace vespera
