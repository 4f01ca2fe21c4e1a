#pragma once

// The look editor: the controls of the five settings pages. Every change of a control is
// written at once into the current look; then, unless the updates are held back, the
// editor reports the change (EinstellungGeaendert: the window rebuilds the previews
// where the change shows in them) and clears the selection of the saved looks.
// ControlsAktualisierenZuEinst copies the current look back into the controls. The
// editor also answers the buttons of the saved looks: save under a name, delete, and
// "Alle Std" on the scroll-bar page.

#include "gemeinsam/Aktualisierungssperre.h"
#include "gemeinsam/Seitenumgebung.h"

#include "generator/Frontend.h"
#include "settings/Einstellung.h"

#include <QObject>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vespera {

class EinstellungSpeichernDialog;
class Kontrastwarnung;
class NetFarben;
class Registerleiste;
class SbFarben;

class Einstellungseditor : public QObject {
    Q_OBJECT
public:
    // Builds the controls on the five settings pages `seiten` and connects their handlers;
    // `leiste` is the tab strip of those pages.
    Einstellungseditor(Seitenumgebung umgebung, const std::array<QWidget*, 5>& seiten,
                       Registerleiste* leiste, QObject* eltern);

    // Copies the current look into the controls, with the updates held back. A control
    // that changes raises its handler, so the dependent controls are enabled as the
    // record says.
    void ControlsAktualisierenZuEinst();

    // Holds the updates back while the returned guard lives (start-up uses it while it
    // loads the looks).
    [[nodiscard]] Aktualisierungssperre AktualisierungSperren()
    {
        return Aktualisierungssperre(aktualisierungGesperrt_);
    }
    bool AktualisierungGesperrt() const { return aktualisierungGesperrt_; }

    // Set only while ControlsAktualisierenZuEinst ticks the translation boxes.
    bool UebersetzungenGesperrt() const { return uebersetzungenGesperrt_; }

    // The warning about colours of too little contrast, which the editor keeps current
    // with every change of the look from now on; shown at once for the current look.
    void KontrastwarnungVerbinden(Kontrastwarnung* warnung);

    // The three file-name fields of the "Hyperlinks" page.
    QLineEdit* HyperlinkFeld(vespera::HyperlinkFeld feld) const;

    // BefSpeichern: asks for a name (proposing the selected entry's visible name) and
    // saves the current look under it, overwriting a look of the same name.
    void EinstellungSpeichernUnter();
    // BefLöschen: asks, then deletes the selected look.
    void EinstellungLoeschen();
    // BefAlleStd: the eight scroll-bar colours back to "[Std]".
    void ScrollbarfarbenZuruecksetzen();

    // Shows the save dialog and returns when it has closed; without it the dialog runs
    // modally. Tests put their own hand here.
    std::function<void(EinstellungSpeichernDialog&)> DialogZeigen;

signals:
    // A control changed the current look; `vorschau`: the change shows in the previews.
    void EinstellungGeaendert(bool vorschau);
    // A look was saved under a name or deleted: the saved looks have changed.
    void GespeicherteGeaendert();

private:
    struct Schalter;

    void Seite1Aufbauen();
    void Seite2Aufbauen();
    void Seite3Aufbauen();
    void Seite4Aufbauen();
    void Seite5Aufbauen();
    void HandlerVerbinden();
    void BibelGruppeFreigeben(bool frei);
    void UebersetzungGeklickt();
    // After a value was stored: report the change, then clear the selection of the saved
    // looks; neither while updates are held back.
    void NachAenderung(bool vorschau);
    Einstellung& Akt();

    Seitenumgebung umgebung_;
    std::array<QWidget*, 5> seiten_;
    Registerleiste* register_;
    bool aktualisierungGesperrt_ = false;
    bool uebersetzungenGesperrt_ = false;
    Kontrastwarnung* kontrastwarnung_ = nullptr;

    // Page 1 "Losung und Lehrtext".
    QLabel* hintergrundfarbeLabel_ = nullptr;
    NetFarben* hintergrundfarbe_ = nullptr;
    QLabel* schriftfarbeLabel_ = nullptr;
    NetFarben* schriftfarbe_ = nullptr;
    QLabel* schriftfamilieLabel_ = nullptr;
    QListWidget* schriftfamilie_ = nullptr;
    QCheckBox* schriftGross_ = nullptr;
    QLabel* textausrichtungLabel_ = nullptr;
    QButtonGroup* textausrichtung_ = nullptr;
    QCheckBox* leerzeileVorLosung_ = nullptr;
    QCheckBox* leerzeileVorLehrtext_ = nullptr;
    QCheckBox* leerzeileNachLehrtext_ = nullptr;

    // Page 2 "Titelzeilen".
    QLabel* titel1HintergrundLabel_ = nullptr;
    NetFarben* titel1Hintergrund_ = nullptr;
    QLabel* titel2HintergrundLabel_ = nullptr;
    NetFarben* titel2Hintergrund_ = nullptr;
    QLabel* titelSchriftfarbeLabel_ = nullptr;
    NetFarben* titelSchriftfarbe_ = nullptr;
    QLabel* titelzeilenLabel_ = nullptr;
    QCheckBox* zeileZumKalender_ = nullptr;
    QCheckBox* druckformatseiten_ = nullptr;
    QCheckBox* zeileTagZurueck_ = nullptr;
    QLabel* kalenderzeilenLabel_ = nullptr;
    QCheckBox* kalenderZeile1_ = nullptr;
    QCheckBox* kalenderZeile2_ = nullptr;
    QButtonGroup* pfeilfarbe_ = nullptr;

    // Page 3 "Hyperlinks".
    QLabel* hyperlinkfarbeLabel_ = nullptr;
    NetFarben* hyperlinkfarbe_ = nullptr;
    QLabel* linkausrichtungLabel_ = nullptr;
    QButtonGroup* linkausrichtung_ = nullptr;
    QCheckBox* datenschutzLink_ = nullptr;
    QLabel* datenschutzDateiLabel_ = nullptr;
    QLineEdit* datenschutzDatei_ = nullptr;
    QLabel* datenschutzFensterLabel_ = nullptr;
    QComboBox* datenschutzFenster_ = nullptr;
    QCheckBox* startseiteLink_ = nullptr;
    QLabel* startseiteDateiLabel_ = nullptr;
    QLineEdit* startseiteDatei_ = nullptr;
    QLabel* startseiteFensterLabel_ = nullptr;
    QComboBox* startseiteFenster_ = nullptr;
    QCheckBox* framesetNachladen_ = nullptr;
    QLabel* framesetDateiLabel_ = nullptr;
    QLineEdit* framesetDatei_ = nullptr;

    // Page 4 "Scrollbar": captions and lists by the index of their field (see
    // Scrollbarfelder); list 2, the face colour, never shows.
    std::array<QLabel*, 8> scrollbarLabel_{};
    std::array<SbFarben*, 8> scrollbarfarbe_{};
    QPushButton* alleStd_ = nullptr;

    // Page 5 "Bibeltextanzeige".
    QCheckBox* bibelLinks_ = nullptr;
    QLabel* bibelAusrichtungLabel_ = nullptr;
    QButtonGroup* bibelAusrichtung_ = nullptr;
    QLabel* bibelQuelleLabel_ = nullptr;
    QLineEdit* bibelQuelle_ = nullptr;
    QLabel* bibelFensterLabel_ = nullptr;
    QComboBox* bibelFenster_ = nullptr;
    QLabel* uebersetzungenLabel_ = nullptr;
    std::array<QCheckBox*, 10> uebersetzung_{};
};

} // namespace vespera
