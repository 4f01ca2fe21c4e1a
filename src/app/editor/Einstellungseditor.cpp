/*
 * Binds the controls of the five settings pages to the fields of the current Einstellung record,
 * in both directions. Each handler writes its control's value into Akt() and calls NachAenderung,
 * which refreshes the contrast warning, emits EinstellungGeaendert with a preview flag and clears
 * the settings list's selection. ControlsAktualisierenZuEinst copies the record into the controls
 * with aktualisierungGesperrt_ held. The handlers this triggers still store values, but
 * NachAenderung returns early. Dependent controls are enabled or cleared by a box's first step
 * before its value is stored.
 */
#include "editor/Einstellungseditor.h"

#include "editor/Kontrastwarnung.h"

#include "gemeinsam/Auswahlliste.h"

#include "farbliste/Farbliste.h"
#include "gemeinsam/Textumwandlung.h"

#include "data/Uebersetzungswahl.h"
#include "settings/Einstellungsliste.h"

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

// The field of scroll-bar list i.
constexpr std::array<Feld, 8> kScrollbarfelder = {
    &Einstellung::SbGrundfarbe,  &Einstellung::SbPfeilfarbe, &Einstellung::SbFace,
    &Einstellung::SbHintergrund, &Einstellung::SbLinie3,     &Einstellung::SbLinie4,
    &Einstellung::SbLinie1,      &Einstellung::SbLinie2};

// Setting a control from the program raises its handler only when the value changes:
// check boxes through toggled, option groups through idToggled, lists and combo boxes
// through their current index, text fields through textChanged. A value the control
// cannot take leaves it as it is.
void Setzen(QCheckBox* kasten, std::int16_t wert)
{
    // Any value other than 1 clears the box, so 0, -1 or 2 all uncheck it. toggled fires only on a
    // real change, so the handler writes 0 or 1 back only then.
    kasten->setChecked(wert == 1);
}

// An id with no button in the group is ignored, so an unknown stored value keeps the previous
// choice.
void Waehlen(QButtonGroup* gruppe, int id)
{
    if (QAbstractButton* knopf = gruppe->button(id)) {
        knopf->setChecked(true);
    }
}

void Waehlen(QComboBox* combo, int index)
{
    // -1 or an index at or past count() leaves the current entry.
    if (index >= 0 && index < combo->count()) {
        combo->setCurrentIndex(index);
    }
}

void Setzen(QLineEdit* feld, const std::string& text)
{
    const QString neu = ZuQString(text);
    // Only a different text is set, so an equal one raises no textChanged from here.
    if (feld->text() != neu) {
        feld->setText(neu);
    }
}

} // namespace

// A check box and its field; `zuerst` runs before the value is stored (enabling the
// controls that depend on the box).
struct Einstellungseditor::Schalter {
    QCheckBox* Kasten;
    // The int16 field that gets 1 when the box is checked and 0 when not.
    Feld Ziel;
    // Passed on to NachAenderung, and from there to EinstellungGeaendert.
    bool Vorschau;
    std::function<void(bool)> Zuerst;
};

// HandlerVerbinden connects to the control members, so each must exist once the five page builders
// have run.
Einstellungseditor::Einstellungseditor(Seitenumgebung umgebung,
                                       const std::array<QWidget*, 5>& seiten,
                                       Registerleiste* leiste, QObject* eltern)
    : QObject(eltern), umgebung_(std::move(umgebung)), seiten_(seiten), register_(leiste)
{
    setObjectName(QStringLiteral("Einstellungseditor"));
    Seite1Aufbauen();
    Seite2Aufbauen();
    Seite3Aufbauen();
    Seite4Aufbauen();
    Seite5Aufbauen();
    HandlerVerbinden();

    connect(alleStd_, &QPushButton::clicked, this,
            &Einstellungseditor::ScrollbarfarbenZuruecksetzen);
}

// Handlers and the update both go through this, so they work on whichever record the settings list
// currently returns.
Einstellung& Einstellungseditor::Akt()
{
    return umgebung_.einstellungen->AktEinstellung();
}

// The warning is shown at once for the current record. A null pointer turns it off, as every later
// Zeigen call checks it.
void Einstellungseditor::KontrastwarnungVerbinden(Kontrastwarnung* warnung)
{
    kontrastwarnung_ = warnung;
    if (kontrastwarnung_) {
        kontrastwarnung_->Zeigen(Akt());
    }
}

void Einstellungseditor::NachAenderung(bool vorschau)
{
    // While the controls are filled from the record: no warning, no signal, and the selection is
    // kept.
    if (aktualisierungGesperrt_) {
        return;
    }
    if (kontrastwarnung_) {
        kontrastwarnung_->Zeigen(Akt());
    }
    emit EinstellungGeaendert(vorschau);
    // Runs after the signal, on every reported change.
    umgebung_.einstellungen->AuswahlAufheben();
}

void Einstellungseditor::BibelGruppeFreigeben(bool frei)
{
    // Disables or enables the whole Bible-link group together: labels, source field, window combo,
    // every alignment button and every translation box.
    for (QWidget* control : std::initializer_list<QWidget*>{
             bibelAusrichtungLabel_, bibelQuelleLabel_, bibelFensterLabel_, uebersetzungenLabel_,
             bibelQuelle_, bibelFenster_}) {
        control->setEnabled(frei);
    }
    for (QAbstractButton* knopf : bibelAusrichtung_->buttons()) {
        knopf->setEnabled(frei);
    }
    for (QCheckBox* kasten : uebersetzung_) {
        kasten->setEnabled(frei);
    }
}

void Einstellungseditor::UebersetzungGeklickt()
{
    // Set while ControlsAktualisierenZuEinst ticks the boxes one by one, so no half-updated list
    // is stored.
    if (uebersetzungenGesperrt_) {
        return;
    }
    // Boxes beyond uebersetzung_.size() stay false. The whole field is rebuilt from all boxes
    // through UebersetzungenAusBoxen, not changed one entry at a time.
    std::array<bool, 10> angehakt{};
    for (std::size_t i = 0; i < uebersetzung_.size(); ++i) {
        angehakt[i] = uebersetzung_[i]->isChecked();
    }
    Akt().BibelUebersetzungen = UebersetzungenAusBoxen(angehakt);
    NachAenderung(true);
}

void Einstellungseditor::HandlerVerbinden()
{
    // The returned handler copies the widgets into a vector, because the initializer_list's array
    // ends with the call.
    const auto freigeben = [](std::initializer_list<QWidget*> controls) {
        return [controls = std::vector<QWidget*>(controls)](bool frei) {
            for (QWidget* control : controls) {
                control->setEnabled(frei);
            }
        };
    };

    const Schalter schalter[] = {
        {schriftGross_, &Einstellung::SchriftGross, true, {}},
        {leerzeileVorLosung_, &Einstellung::LeerzeileVorLosung, true, {}},
        {leerzeileVorLehrtext_, &Einstellung::LeerzeileVorLehrtext, true, {}},
        {leerzeileNachLehrtext_, &Einstellung::LeerzeileNachLehrtext, true, {}},
        // Without title line 1 there are no print pages. Clearing "Mit Druckformatseiten"
        // here stores its 0 but rebuilds nothing; this box's own change rebuilds once.
        {zeileZumKalender_, &Einstellung::ZeileZumKalender, true,
         [this](bool an) {
             // Unchecking the print-pages box raises its own handler, which stores 0. The lock
             // keeps that step from reporting a second change.
             const Aktualisierungssperre sperre(aktualisierungGesperrt_);
             if (!an) {
                 druckformatseiten_->setChecked(false);
             }
             // "Mit Druckformatseiten" can only be used while "Zum Kalender" is on.
             druckformatseiten_->setEnabled(an);
         }},
        {druckformatseiten_, &Einstellung::Druckformatseiten, true, {}},
        {zeileTagZurueck_, &Einstellung::ZeileTagZurueck, true, {}},
        {kalenderZeile1_, &Einstellung::KalenderZeile1, true, {}},
        {kalenderZeile2_, &Einstellung::KalenderZeile2, true, {}},
        {datenschutzLink_, &Einstellung::DatenschutzLink, true,
         freigeben({datenschutzDateiLabel_, datenschutzDatei_, datenschutzFensterLabel_,
                    datenschutzFenster_})},
        {startseiteLink_, &Einstellung::StartseiteLink, true,
         freigeben({startseiteDateiLabel_, startseiteDatei_, startseiteFensterLabel_,
                    startseiteFenster_})},
        {framesetNachladen_, &Einstellung::FramesetNachladen, false,
         freigeben({framesetDateiLabel_, framesetDatei_})},
        {bibelLinks_, &Einstellung::BibelLinks, true,
         [this](bool an) { BibelGruppeFreigeben(an); }},
    };
    for (const Schalter& s : schalter) {
        // s is captured by value because the schalter array is local to this function.
        connect(s.Kasten, &QCheckBox::toggled, this, [this, s](bool an) {
            // The first step runs before storing, so dependent controls are already enabled or
            // cleared when the change is reported.
            if (s.Zuerst) {
                s.Zuerst(an);
            }
            Akt().*s.Ziel = an ? 1 : 0;
            NachAenderung(s.Vorschau);
        });
    }

    const std::pair<NetFarben*, Feld> farblisten[] = {
        {hintergrundfarbe_, &Einstellung::Hintergrundfarbe},
        {schriftfarbe_, &Einstellung::Schriftfarbe},
        {titel1Hintergrund_, &Einstellung::Titel1Hintergrund},
        {titel2Hintergrund_, &Einstellung::Titel2Hintergrund},
        {titelSchriftfarbe_, &Einstellung::TitelSchriftfarbe},
        {hyperlinkfarbe_, &Einstellung::Hyperlinkfarbe},
    };
    for (const auto& [liste, feld] : farblisten) {
        // The init-capture copies the member pointer, because structured bindings cannot be
        // captured directly before C++20.
        connect(liste, &NetFarben::ListClick, this, [this, feld = feld](int index) {
            Akt().*feld = static_cast<std::int16_t>(index);
            NachAenderung(true);
        });
    }
    // List i stores into kScrollbarfelder[i], so that array's order must match scrollbarfarbe_.
    for (std::size_t i = 0; i < scrollbarfarbe_.size(); ++i) {
        connect(scrollbarfarbe_[i], &SbFarben::ListClick, this,
                [this, feld = kScrollbarfelder[i]](int index) {
                    Akt().*feld = static_cast<std::int16_t>(index);
                    NachAenderung(true);
                });
    }

    // Option groups: the id of the button that became checked, mapped to the value.
    const auto optionen = [this](QButtonGroup* gruppe, Feld feld, std::function<int(int)> wert) {
        connect(gruppe, &QButtonGroup::idToggled, this, [this, feld, wert](int id, bool an) {
            // idToggled fires for the button that was unchecked as well. Only the newly checked
            // one stores, so a switch reports once.
            if (an) {
                Akt().*feld = static_cast<std::int16_t>(wert(id));
                NachAenderung(true);
            }
        });
    };
    const auto gleich = [](int id) { return id; };
    optionen(textausrichtung_, &Einstellung::TextAusrichtung, gleich);
    optionen(linkausrichtung_, &Einstellung::LinkAusrichtung, gleich);
    optionen(bibelAusrichtung_, &Einstellung::BibelAusrichtung, gleich);
    // Button 0 stores 1, and button 1 or any other id stores 9. Reading back maps 1 to button 0
    // and every other value to button 1.
    optionen(pfeilfarbe_, &Einstellung::Pfeile, [](int id) { return id == 0 ? 1 : 9; });

    // The stored value is the row's UserRole number, not the row index. A row without an item
    // stores nothing.
    connect(static_cast<Auswahlliste*>(schriftfamilie_), &Auswahlliste::Gewaehlt, this,
            [this](int zeile) {
                if (const QListWidgetItem* eintrag = schriftfamilie_->item(zeile)) {
                    Akt().Schriftfamilie =
                        static_cast<std::int16_t>(eintrag->data(Qt::UserRole).toInt());
                    NachAenderung(true);
                }
            });

    // The target windows and the file names show in no preview: they store and deselect.
    const std::pair<QComboBox*, Feld> zielfenster[] = {
        {datenschutzFenster_, &Einstellung::DatenschutzFenster},
        {startseiteFenster_, &Einstellung::StartseiteFenster},
        {bibelFenster_, &Einstellung::BibelFenster},
    };
    for (const auto& [combo, feld] : zielfenster) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, feld = feld](int index) {
            // A cleared combo reports index -1, which is ignored.
            if (index >= 0) {
                Akt().*feld = static_cast<std::int16_t>(index);
                NachAenderung(false);
            }
        });
    }
    // The text field keeps what was typed; the look gets it without blanks at both ends.
    const std::pair<QLineEdit*, Textfeld> texte[] = {
        {datenschutzDatei_, &Einstellung::DatenschutzDatei},
        {startseiteDatei_, &Einstellung::StartseiteDatei},
        {framesetDatei_, &Einstellung::FramesetDatei},
        {bibelQuelle_, &Einstellung::BibelQuelle},
    };
    for (const auto& [feld, ziel] : texte) {
        connect(feld, &QLineEdit::textChanged, this, [this, ziel = ziel](const QString& text) {
            // The stored value is the text in CP1252 with blanks trimmed at both ends.
            Akt().*ziel = BlankTrimmen(ZuCp1252(text));
            NachAenderung(false);
        });
    }

    // Any box change rebuilds the whole translation field.
    for (QCheckBox* kasten : uebersetzung_) {
        connect(kasten, &QCheckBox::toggled, this, &Einstellungseditor::UebersetzungGeklickt);
    }
}

void Einstellungseditor::ControlsAktualisierenZuEinst()
{
    // The handlers write into the same record while it is read, so each step reads the
    // field when it gets there (an earlier step may have changed it, as clearing
    // "Zum Kalender" clears the print pages).
    const Aktualisierungssperre sperre(aktualisierungGesperrt_);
    // e is a reference, so each later step reads what earlier handlers have already written into
    // the record.
    Einstellung& e = Akt();

    // The Bible links.
    Setzen(bibelLinks_, e.BibelLinks);
    Waehlen(bibelAusrichtung_, e.BibelAusrichtung);
    Setzen(bibelQuelle_, e.BibelQuelle);
    Waehlen(bibelFenster_, e.BibelFenster);

    // The translations, without rebuilding the text from half-set boxes.
    uebersetzungenGesperrt_ = true;
    for (std::size_t i = 0; i < uebersetzung_.size(); ++i) {
        // Boxes with no tooltip are left as they are.
        if (!uebersetzung_[i]->toolTip().isEmpty()) {
            uebersetzung_[i]->setChecked(UebersetzungAngehakt(e.BibelUebersetzungen, i));
        }
    }
    // The boxes' handlers returned early, so BibelUebersetzungen stays as it was read.
    uebersetzungenGesperrt_ = false;

    // The scroll-bar colours.
    for (std::size_t i = 0; i < scrollbarfarbe_.size(); ++i) {
        scrollbarfarbe_[i]->SetColorindex(e.*kScrollbarfelder[i]);
    }

    // Hyperlinks: colour, alignment, start page and frameset.
    hyperlinkfarbe_->SetColorindex(e.Hyperlinkfarbe);
    Waehlen(linkausrichtung_, e.LinkAusrichtung);
    Setzen(startseiteLink_, e.StartseiteLink);
    Waehlen(startseiteFenster_, e.StartseiteFenster);
    Setzen(startseiteDatei_, e.StartseiteDatei);
    Setzen(framesetNachladen_, e.FramesetNachladen);
    Setzen(framesetDatei_, e.FramesetDatei);

    // Text and background colour.
    schriftfarbe_->SetColorindex(e.Schriftfarbe);
    hintergrundfarbe_->SetColorindex(e.Hintergrundfarbe);

    // The first font of the family; an unknown family leaves the selection.
    for (int i = 0; i < schriftfamilie_->count(); ++i) {
        // The first row with a matching UserRole wins when several rows share a family.
        if (schriftfamilie_->item(i)->data(Qt::UserRole).toInt() == e.Schriftfamilie) {
            schriftfamilie_->setCurrentRow(i);
            break;
        }
    }

    // Alignment, blank lines, big font.
    Waehlen(textausrichtung_, e.TextAusrichtung);
    Setzen(leerzeileVorLosung_, e.LeerzeileVorLosung);
    Setzen(leerzeileVorLehrtext_, e.LeerzeileVorLehrtext);
    Setzen(schriftGross_, e.SchriftGross);
    Setzen(leerzeileNachLehrtext_, e.LeerzeileNachLehrtext);

    // The privacy link.
    Setzen(datenschutzLink_, e.DatenschutzLink);
    Waehlen(datenschutzFenster_, e.DatenschutzFenster);
    Setzen(datenschutzDatei_, e.DatenschutzDatei);

    // Title colours.
    titelSchriftfarbe_->SetColorindex(e.TitelSchriftfarbe);
    titel1Hintergrund_->SetColorindex(e.Titel1Hintergrund);
    titel2Hintergrund_->SetColorindex(e.Titel2Hintergrund);

    // Title lines.
    Setzen(zeileZumKalender_, e.ZeileZumKalender);
    // Read after ZeileZumKalender. When that box went from on to off, its first step cleared this
    // box, whose handler already stored 0, so 0 is read here.
    Setzen(druckformatseiten_, e.Druckformatseiten);
    Setzen(zeileTagZurueck_, e.ZeileTagZurueck);
    Setzen(kalenderZeile1_, e.KalenderZeile1);
    Setzen(kalenderZeile2_, e.KalenderZeile2);

    // Arrow colour.
    Waehlen(pfeilfarbe_, e.Pfeile == 1 ? 0 : 1);

    // The warning is shown once here, since NachAenderung was blocked throughout the update.
    if (kontrastwarnung_) {
        kontrastwarnung_->Zeigen(e);
    }
}

QLineEdit* Einstellungseditor::HyperlinkFeld(vespera::HyperlinkFeld feld) const
{
    switch (feld) {
    case HyperlinkFeld::Frameset:
        return framesetDatei_;
    case HyperlinkFeld::Startseite:
        return startseiteDatei_;
    case HyperlinkFeld::Datenschutz:
        return datenschutzDatei_;
    }
    // A value outside the three listed cases returns nullptr.
    return nullptr;
}

} // namespace vespera
