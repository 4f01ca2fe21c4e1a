#pragma once

// The look editor: the controls of the five settings pages KarteE(1..5). Every change of
// a control is written at once into AktEinstellung; then, unless the window holds its
// updates back (AktualisierungGesperrt), the previews are rebuilt where the change shows
// in them and the selection of the saved looks is cleared. ControlsAktualisierenZuEinst
// copies the current look back into the controls. The editor also answers the buttons
// of the saved looks: save under a name, delete, and "Alle Std" on the scroll-bar page.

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

class Bibeltext;
class DlgFarbmuster;
class NetFarben;
class SbFarben;

class Einstellungseditor : public QObject {
    Q_OBJECT
public:
    // Builds the controls on the window's settings pages, connects their handlers and
    // the buttons of the saved looks, and becomes the window's ControlsAktualisierenZuEinst.
    explicit Einstellungseditor(Bibeltext& fenster);

    // Copies AktEinstellung into the controls. A control that changes raises its handler,
    // so the dependent controls are enabled as the record says. The caller sets
    // AktualisierungGesperrt around it.
    void ControlsAktualisierenZuEinst();

    // Set only while ControlsAktualisierenZuEinst ticks the translation boxes.
    bool UebersetzungenGesperrt() const { return uebersetzungenGesperrt_; }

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
    std::function<void(DlgFarbmuster&)> DialogZeigen;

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
    // After a value was stored: rebuild the previews (when the change shows in them),
    // then clear the selection of the saved looks; neither while updates are held back.
    void NachAenderung(bool vorschau);
    Einstellung& Akt();

    Bibeltext& fenster_;
    bool uebersetzungenGesperrt_ = false;

    // Page 1 "Losung und Lehrtext".
    QLabel* label20_ = nullptr;
    NetFarben* netFarben5_ = nullptr;
    QLabel* label18_ = nullptr;
    NetFarben* netFarben6_ = nullptr;
    QLabel* label5_ = nullptr;
    QListWidget* listSchriftLosung_ = nullptr;
    QCheckBox* check6_ = nullptr;
    QLabel* label7_ = nullptr;
    QButtonGroup* option1_ = nullptr;
    QCheckBox* check4_ = nullptr;
    QCheckBox* check5_ = nullptr;
    QCheckBox* check9_ = nullptr;

    // Page 2 "Titelzeilen".
    QLabel* label3_ = nullptr;
    NetFarben* netFarben3_ = nullptr;
    QLabel* label4_ = nullptr;
    NetFarben* netFarben4_ = nullptr;
    QLabel* label8_ = nullptr;
    NetFarben* netFarben7_ = nullptr;
    QLabel* label9_ = nullptr;
    QCheckBox* check7_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check8_ = nullptr;
    QLabel* label10_ = nullptr;
    QCheckBox* check10_ = nullptr;
    QCheckBox* check11_ = nullptr;
    QButtonGroup* option3_ = nullptr;

    // Page 3 "Hyperlinks".
    QLabel* label1_ = nullptr;
    NetFarben* netFarben1_ = nullptr;
    QLabel* label21_ = nullptr;
    QButtonGroup* option2_ = nullptr;
    QCheckBox* check12_ = nullptr;
    QLabel* label24_ = nullptr;
    QLineEdit* textDatenschutz_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QLabel* label23_ = nullptr;
    QLineEdit* textStartseite_ = nullptr;
    QLabel* label11_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLabel* label22_ = nullptr;
    QLineEdit* textFrameset_ = nullptr;

    // Page 4 "Scrollbar" (Label19(9) stands on page 3 beside Combo2; there is no 8).
    std::array<QLabel*, 10> label19_{};
    std::array<SbFarben*, 8> sbFarben1_{};
    QPushButton* befAlleStd_ = nullptr;

    // Page 5 "Bibeltextanzeige".
    QCheckBox* baCheck1_ = nullptr;
    QLabel* baLabel1_ = nullptr;
    QButtonGroup* baOption1_ = nullptr;
    QLabel* baLabel2_ = nullptr;
    QLineEdit* baTextQuelle_ = nullptr;
    QLabel* baLabel3_ = nullptr;
    QComboBox* baCombo1_ = nullptr;
    QLabel* baLabel4_ = nullptr;
    std::array<QCheckBox*, 10> baCheckBibel_{};
};

} // namespace vespera
