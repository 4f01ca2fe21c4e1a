#include "Einstellungseditor.h"

#include "Bibeltext.h"
#include "NetFarben.h"
#include "SbFarben.h"
#include "Textumwandlung.h"

#include "data/Uebersetzungswahl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdint>

namespace vespera {

namespace {

using Feld = std::int16_t Einstellung::*;
using Textfeld = std::string Einstellung::*;

// The field of SbFarben1(i).
constexpr std::array<Feld, 8> kScrollbarfelder = {
    &Einstellung::SbGrundfarbe, &Einstellung::SbPfeilfarbe, &Einstellung::SbFace,
    &Einstellung::SbHintergrund, &Einstellung::SbLinie3, &Einstellung::SbLinie4,
    &Einstellung::SbLinie1, &Einstellung::SbLinie2};

// Setting a control from the program raises its handler only when the value changes:
// check boxes through toggled, option groups through idToggled, lists and combo boxes
// through their current index, text fields through textChanged. A value the control
// cannot take leaves it as it is.
void Setzen(QCheckBox* kasten, std::int16_t wert)
{
    kasten->setChecked(wert == 1);
}

void Waehlen(QButtonGroup* gruppe, int id)
{
    if (QAbstractButton* knopf = gruppe->button(id)) {
        knopf->setChecked(true);
    }
}

void Waehlen(QComboBox* combo, int index)
{
    if (index >= 0 && index < combo->count()) {
        combo->setCurrentIndex(index);
    }
}

void Setzen(QLineEdit* feld, const std::string& text)
{
    const QString neu = ZuQString(text);
    if (feld->text() != neu) {
        feld->setText(neu);
    }
}

} // namespace

// A check box and its field; `zuerst` runs before the value is stored (enabling the
// controls that depend on the box).
struct Einstellungseditor::Schalter {
    QCheckBox* Kasten;
    Feld Ziel;
    bool Vorschau;
    std::function<void(bool)> Zuerst;
};

Einstellungseditor::Einstellungseditor(Bibeltext& fenster)
    : QObject(&fenster), fenster_(fenster)
{
    Seite1Aufbauen();
    Seite2Aufbauen();
    Seite3Aufbauen();
    Seite4Aufbauen();
    Seite5Aufbauen();
    HandlerVerbinden();

    fenster_.ControlsAktualisierenZuEinst = [this] { ControlsAktualisierenZuEinst(); };
    connect(fenster_.BefSpeichern(), &QPushButton::clicked, this,
            &Einstellungseditor::EinstellungSpeichernUnter);
    connect(fenster_.BefLoeschen(), &QPushButton::clicked, this,
            &Einstellungseditor::EinstellungLoeschen);
    connect(befAlleStd_, &QPushButton::clicked, this,
            &Einstellungseditor::ScrollbarfarbenZuruecksetzen);
}

Einstellung& Einstellungseditor::Akt()
{
    return fenster_.Einstellungen().AktEinstellung();
}

void Einstellungseditor::NachAenderung(bool vorschau)
{
    if (fenster_.AktualisierungGesperrt()) {
        return;
    }
    if (vorschau) {
        fenster_.BeispieleAktualisieren();
    }
    fenster_.Einstellungen().AuswahlAufheben();
}

void Einstellungseditor::BibelGruppeFreigeben(bool frei)
{
    for (QWidget* control : std::initializer_list<QWidget*>{baLabel1_, baLabel2_, baLabel3_, baLabel4_,
                                                            baTextQuelle_, baCombo1_}) {
        control->setEnabled(frei);
    }
    for (QAbstractButton* knopf : baOption1_->buttons()) {
        knopf->setEnabled(frei);
    }
    for (QCheckBox* kasten : baCheckBibel_) {
        kasten->setEnabled(frei);
    }
}

void Einstellungseditor::UebersetzungGeklickt()
{
    if (uebersetzungenGesperrt_) {
        return;
    }
    std::array<bool, 10> angehakt{};
    for (std::size_t i = 0; i < baCheckBibel_.size(); ++i) {
        angehakt[i] = baCheckBibel_[i]->isChecked();
    }
    Akt().BibelUebersetzungen = UebersetzungenAusBoxen(angehakt);
    NachAenderung(true);
}

void Einstellungseditor::HandlerVerbinden()
{
    const auto freigeben = [](std::initializer_list<QWidget*> controls) {
        return [controls = std::vector<QWidget*>(controls)](bool frei) {
            for (QWidget* control : controls) {
                control->setEnabled(frei);
            }
        };
    };

    const Schalter schalter[] = {
        {check6_, &Einstellung::SchriftGross, true, {}},
        {check4_, &Einstellung::LeerzeileVorLosung, true, {}},
        {check5_, &Einstellung::LeerzeileVorLehrtext, true, {}},
        {check9_, &Einstellung::LeerzeileNachLehrtext, true, {}},
        // Without title line 1 there are no print pages. Clearing "Mit Druckformatseiten"
        // here stores its 0 but rebuilds nothing; this box's own change rebuilds once.
        {check7_, &Einstellung::ZeileZumKalender, true,
         [this](bool an) {
             const bool gesperrt = fenster_.AktualisierungGesperrt();
             fenster_.AktualisierungGesperrtSetzen(true);
             if (!an) {
                 check1_->setChecked(false);
             }
             check1_->setEnabled(an);
             fenster_.AktualisierungGesperrtSetzen(gesperrt);
         }},
        {check1_, &Einstellung::Druckformatseiten, true, {}},
        {check8_, &Einstellung::ZeileTagZurueck, true, {}},
        {check10_, &Einstellung::KalenderZeile1, true, {}},
        {check11_, &Einstellung::KalenderZeile2, true, {}},
        {check12_, &Einstellung::DatenschutzLink, true,
         freigeben({label24_, textDatenschutz_, label19_[9], combo2_})},
        {check3_, &Einstellung::StartseiteLink, true, freigeben({label23_, textStartseite_, label11_, combo1_})},
        {check2_, &Einstellung::FramesetNachladen, false, freigeben({label22_, textFrameset_})},
        {baCheck1_, &Einstellung::BibelLinks, true, [this](bool an) { BibelGruppeFreigeben(an); }},
    };
    for (const Schalter& s : schalter) {
        connect(s.Kasten, &QCheckBox::toggled, this, [this, s](bool an) {
            if (s.Zuerst) {
                s.Zuerst(an);
            }
            Akt().*s.Ziel = an ? 1 : 0;
            NachAenderung(s.Vorschau);
        });
    }

    const std::pair<NetFarben*, Feld> farblisten[] = {
        {netFarben5_, &Einstellung::Hintergrundfarbe}, {netFarben6_, &Einstellung::Schriftfarbe},
        {netFarben3_, &Einstellung::Titel1Hintergrund}, {netFarben4_, &Einstellung::Titel2Hintergrund},
        {netFarben7_, &Einstellung::TitelSchriftfarbe}, {netFarben1_, &Einstellung::Hyperlinkfarbe},
    };
    for (const auto& [liste, feld] : farblisten) {
        connect(liste, &NetFarben::ListClick, this, [this, feld = feld](int index) {
            Akt().*feld = static_cast<std::int16_t>(index);
            NachAenderung(true);
        });
    }
    for (std::size_t i = 0; i < sbFarben1_.size(); ++i) {
        connect(sbFarben1_[i], &SbFarben::SbListClick, this, [this, feld = kScrollbarfelder[i]](int index) {
            Akt().*feld = static_cast<std::int16_t>(index);
            NachAenderung(true);
        });
    }

    // Option groups: the id of the button that became checked, mapped to the value.
    const auto optionen = [this](QButtonGroup* gruppe, Feld feld, std::function<int(int)> wert) {
        connect(gruppe, &QButtonGroup::idToggled, this, [this, feld, wert](int id, bool an) {
            if (an) {
                Akt().*feld = static_cast<std::int16_t>(wert(id));
                NachAenderung(true);
            }
        });
    };
    const auto gleich = [](int id) { return id; };
    optionen(option1_, &Einstellung::TextAusrichtung, gleich);
    optionen(option2_, &Einstellung::LinkAusrichtung, gleich);
    optionen(baOption1_, &Einstellung::BibelAusrichtung, gleich);
    optionen(option3_, &Einstellung::Pfeile, [](int id) { return id == 0 ? 1 : 9; });

    connect(listSchriftLosung_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (const QListWidgetItem* eintrag = listSchriftLosung_->item(zeile)) {
            Akt().Schriftfamilie = static_cast<std::int16_t>(eintrag->data(Qt::UserRole).toInt());
            NachAenderung(true);
        }
    });

    // The target windows and the file names show in no preview: they store and deselect.
    const std::pair<QComboBox*, Feld> zielfenster[] = {
        {combo2_, &Einstellung::DatenschutzFenster},
        {combo1_, &Einstellung::StartseiteFenster},
        {baCombo1_, &Einstellung::BibelFenster},
    };
    for (const auto& [combo, feld] : zielfenster) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, feld = feld](int index) {
            if (index >= 0) {
                Akt().*feld = static_cast<std::int16_t>(index);
                NachAenderung(false);
            }
        });
    }
    // The text field keeps what was typed; the look gets it without blanks at both ends.
    const std::pair<QLineEdit*, Textfeld> texte[] = {
        {textDatenschutz_, &Einstellung::DatenschutzDatei},
        {textStartseite_, &Einstellung::StartseiteDatei},
        {textFrameset_, &Einstellung::FramesetDatei},
        {baTextQuelle_, &Einstellung::BibelQuelle},
    };
    for (const auto& [feld, ziel] : texte) {
        connect(feld, &QLineEdit::textChanged, this, [this, ziel = ziel](const QString& text) {
            Akt().*ziel = BlankTrimmen(ZuCp1252(text));
            NachAenderung(false);
        });
    }

    for (QCheckBox* kasten : baCheckBibel_) {
        connect(kasten, &QCheckBox::toggled, this, &Einstellungseditor::UebersetzungGeklickt);
    }
}

void Einstellungseditor::ControlsAktualisierenZuEinst()
{
    // The handlers write into the same record while it is read, so each step reads the
    // field when it gets there (an earlier step may have changed it, as clearing
    // "Zum Kalender" clears the print pages).
    Einstellung& e = Akt();

    // 1. The Bible links.
    Setzen(baCheck1_, e.BibelLinks);
    Waehlen(baOption1_, e.BibelAusrichtung);
    Setzen(baTextQuelle_, e.BibelQuelle);
    Waehlen(baCombo1_, e.BibelFenster);

    // 2. The translations, without rebuilding the text from half-set boxes.
    uebersetzungenGesperrt_ = true;
    for (std::size_t i = 0; i < baCheckBibel_.size(); ++i) {
        if (!baCheckBibel_[i]->toolTip().isEmpty()) {
            baCheckBibel_[i]->setChecked(UebersetzungAngehakt(e.BibelUebersetzungen, i));
        }
    }
    uebersetzungenGesperrt_ = false;

    // 3. The scroll-bar colours.
    for (std::size_t i = 0; i < sbFarben1_.size(); ++i) {
        sbFarben1_[i]->SetColorindex(e.*kScrollbarfelder[i]);
    }

    // 4. Hyperlinks: colour, alignment, start page and frameset.
    netFarben1_->SetColorindex(e.Hyperlinkfarbe);
    Waehlen(option2_, e.LinkAusrichtung);
    Setzen(check3_, e.StartseiteLink);
    Waehlen(combo1_, e.StartseiteFenster);
    Setzen(textStartseite_, e.StartseiteDatei);
    Setzen(check2_, e.FramesetNachladen);
    Setzen(textFrameset_, e.FramesetDatei);

    // 5. Text and background colour.
    netFarben6_->SetColorindex(e.Schriftfarbe);
    netFarben5_->SetColorindex(e.Hintergrundfarbe);

    // 6. The first font of the family; an unknown family leaves the selection.
    for (int i = 0; i < listSchriftLosung_->count(); ++i) {
        if (listSchriftLosung_->item(i)->data(Qt::UserRole).toInt() == e.Schriftfamilie) {
            listSchriftLosung_->setCurrentRow(i);
            break;
        }
    }

    // 7. Alignment, blank lines, big font.
    Waehlen(option1_, e.TextAusrichtung);
    Setzen(check4_, e.LeerzeileVorLosung);
    Setzen(check5_, e.LeerzeileVorLehrtext);
    Setzen(check6_, e.SchriftGross);
    Setzen(check9_, e.LeerzeileNachLehrtext);

    // 8. The privacy link.
    Setzen(check12_, e.DatenschutzLink);
    Waehlen(combo2_, e.DatenschutzFenster);
    Setzen(textDatenschutz_, e.DatenschutzDatei);

    // 9. Title colours.
    netFarben7_->SetColorindex(e.TitelSchriftfarbe);
    netFarben3_->SetColorindex(e.Titel1Hintergrund);
    netFarben4_->SetColorindex(e.Titel2Hintergrund);

    // 10. Title lines.
    Setzen(check7_, e.ZeileZumKalender);
    Setzen(check1_, e.Druckformatseiten);
    Setzen(check8_, e.ZeileTagZurueck);
    Setzen(check10_, e.KalenderZeile1);
    Setzen(check11_, e.KalenderZeile2);

    // 11. Arrow colour.
    Waehlen(option3_, e.Pfeile == 1 ? 0 : 1);
}

QLineEdit* Einstellungseditor::HyperlinkFeld(vespera::HyperlinkFeld feld) const
{
    switch (feld) {
    case HyperlinkFeld::Frameset:
        return textFrameset_;
    case HyperlinkFeld::Startseite:
        return textStartseite_;
    case HyperlinkFeld::Datenschutz:
        return textDatenschutz_;
    }
    return nullptr;
}

} // namespace vespera
