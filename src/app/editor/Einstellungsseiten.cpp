// The controls of the five settings pages, their captions, tooltips and places (twips
// inside the page frames, 7935 x 2535 each). The fixed lists are filled here, before
// any handler is connected. Every control that depends on a switch starts disabled;
// the first fill from a record enables what the record switches on.

#include "editor/Einstellungseditor.h"

#include "editor/Ausrichtungsknoepfe.h"
#include "farbliste/Farbliste.h"
#include "gemeinsam/Auswahlliste.h"
#include "gemeinsam/Benennung.h"
#include "gemeinsam/Textumwandlung.h"

#include "data/BibelLinks.h"
#include "generator/Impressum.h"
#include "generator/Seitenbausteine.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>

namespace vespera {

namespace {

// Heights in twips, the unit of every position and size this file passes to Platzieren.
constexpr int kZeile = 225;  // height of a label
constexpr int kKasten = 255; // height of a check box or option button
constexpr int kFeld = 300;   // height of a text field or combo box
// A list starts at 285: the caption at 45 plus its 225-high line gives 270, and 15 more leave a
// gap. A list under a one-line caption then ends at 285 + 2190 = 2475, inside the 2535-high frame.
constexpr int kListeOben = 285;
constexpr int kListeHoehe = 2190;
constexpr int kKnopf = 420; // an alignment picture button, square
// Buttons step 450 for a 420-wide button, which leaves 30 twips between neighbours. From x 3780
// the three stand at 3780, 4230 and 4680.
constexpr int kKnopfAbstand = 450;

// Creates a caption with its object name and tooltip but does not place it; each caller places it
// itself. The empty default leaves the label without a tooltip.
QLabel* Beschriftung(QWidget* seite, const QString& name, const QString& text,
                     const QString& tooltip = {})
{
    auto* label = new QLabel(text, seite);
    label->setObjectName(name);
    label->setToolTip(tooltip);
    return label;
}

// The button of a colour list that scrolls back to the chosen colour, named after the list.
void ZurueckknopfBenennen(QWidget* liste)
{
    // findChildren searches every descendant of the list. Only buttons still without an accessible
    // name get one, so a name given earlier is kept and a second call does not add the prefix
    // twice.
    for (QPushButton* knopf : liste->findChildren<QPushButton*>()) {
        if (knopf->accessibleName().isEmpty()) {
            knopf->setAccessibleName(QStringLiteral("Zur gewählten Farbe: ") +
                                     liste->accessibleName());
        }
    }
}

// A colour list with its caption above it. A caption of two lines wraps and stands on
// the list, which starts lower by the second line.
NetFarben* FarblisteMitBeschriftung(const Platzierung& platzierung, QWidget* seite, QLabel*& label,
                                    const QString& labelName, const QString& listenName,
                                    const QString& text, const QString& tooltip, int links,
                                    int breite, int zeilen = 1)
{
    // `label` is an out-parameter, so the caller's member points at the caption as soon as this
    // returns.
    label = Beschriftung(seite, labelName, text, tooltip);
    // Only a two-line caption wraps and sits at the bottom of its 450-high box, so its last line
    // stands right on the list.
    if (zeilen > 1) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    platzierung.Platzieren(label, links, 45, breite, zeilen * kZeile);
    auto* liste = new NetFarben(seite);
    liste->setObjectName(listenName);
    // ZurueckknopfBenennen reads the list's accessible name, so it runs after Benennen has paired
    // caption and list.
    Benennen(label, liste);
    ZurueckknopfBenennen(liste);
    // With two lines, tiefer = 240: the list starts at 285 + 225 = 510 and is 2190 − 240 = 1950
    // high, ending at 2460. With one line it starts at 285, is 2190 high and ends at 2475.
    const int tiefer = (zeilen - 1) * (kZeile + 15);
    platzierung.Platzieren(liste, links, kListeOben + (zeilen - 1) * kZeile, breite,
                           kListeHoehe - tiefer);
    return liste;
}

// Creates a named check box with its tooltip; the caller places it.
QCheckBox* Kasten(QWidget* seite, const QString& name, const QString& text, const QString& tooltip)
{
    auto* kasten = new QCheckBox(text, seite);
    kasten->setObjectName(name);
    kasten->setToolTip(tooltip);
    return kasten;
}

// The closing hint of the target-window tooltips; page 5 also uses it alone as the tooltip of the
// source caption.
const QString Hilfehinweis = QStringLiteral("Lesen Sie bitte in der Hilfe");

// The tooltip of a target-window list and its caption: what each of the first `anzahl`
// names of the Zielfensterliste does, in plain words, then the hint to the help.
QString Fensterarthinweis(std::size_t anzahl)
{
    // Entry i explains name i of the Zielfensterliste, so the order here must follow that list.
    const char16_t* const bedeutung[] = {
        u"im ganzen Browserfenster (ein Frameset wird verlassen)",
        u"im übergeordneten Rahmen",
        u"im selben Fenster bzw. Rahmen wie die Losungen",
        u"in einem neuen Fenster oder Tab",
        u"im Rahmen „FrameBibel“ Ihres eigenen Framesets",
    };
    // This checks at compile time that there are as many meanings as names, five of each. A name
    // added without a meaning stops the build.
    static_assert(std::size(bedeutung) == Zielfensterliste.size());
    QString text = QStringLiteral("Wo sich die Seite des Hyperlinks öffnet:\n");
    // The loop is bounded by both `anzahl` and the list size, so a larger `anzahl` stops at the
    // last name. Each line reads "name: meaning"; with anzahl 4 the line for the "FrameBibel"
    // frame is left out.
    for (std::size_t i = 0; i < anzahl && i < Zielfensterliste.size(); ++i) {
        // The names are Latin-1 views read with their explicit length, so they need no terminating
        // zero.
        text += QString::fromLatin1(Zielfensterliste[i].data(),
                                    static_cast<int>(Zielfensterliste[i].size())) +
                QStringLiteral(": ") + QString::fromUtf16(bedeutung[i]) + QLatin1Char('\n');
    }
    return text + Hilfehinweis;
}

// A target-window list: the first `anzahl` names of the Zielfensterliste, "_self" chosen.
QComboBox* Zielfensterwahl(QWidget* seite, const QString& name, std::size_t anzahl)
{
    // The combo carries the same tooltip as its caption, built for the same `anzahl`.
    auto* combo = new QComboBox(seite);
    combo->setObjectName(name);
    combo->setToolTip(Fensterarthinweis(anzahl));
    // The items are the bare names, in list order, so the item index equals the index into
    // Zielfensterliste.
    for (std::size_t i = 0; i < anzahl; ++i) {
        combo->addItem(QString::fromLatin1(Zielfensterliste[i].data(),
                                           static_cast<int>(Zielfensterliste[i].size())));
    }
    // Index 2 is the third name, the one whose meaning above is the same window or frame as the
    // Losungen. It is the preset until a record is copied in.
    combo->setCurrentIndex(2);
    return combo;
}

// Tooltip of the label over a file-name field, with the example file name.
QString Dateinamenhinweis(const QString& beispiel)
{
    // The example file name stands in double quotes inside the hint.
    return QStringLiteral("Dateiname und relative Position - z.B.:   \"") + beispiel +
           QStringLiteral("\"     (ohne ') - lesen Sie dazu die Hilfe");
}

// A named, empty line edit; the caller places it and sets its enabled state.
QLineEdit* Textfeld(QWidget* seite, const QString& name)
{
    auto* text = new QLineEdit(seite);
    text->setObjectName(name);
    return text;
}

} // namespace

// Page 1 layout: two colour lists at x 120 and 1950, each 1740 wide, so they end at 1860 and 3690.
// The font column starts at 3780 and the blank-line boxes at 5460.
void Einstellungseditor::Seite1Aufbauen()
{
    QWidget* seite = seiten_[0];

    hintergrundfarbe_ = FarblisteMitBeschriftung(
        umgebung_.platzierung, seite, hintergrundfarbeLabel_, QStringLiteral("Label20"),
        QStringLiteral("NetFarben5"), QStringLiteral("&Hintergrundfarbe:"),
        QStringLiteral("Hintergrundfarbe für alle Seiten (außer für Titelzeilen)"), 120, 1740);
    schriftfarbe_ = FarblisteMitBeschriftung(
        umgebung_.platzierung, seite, schriftfarbeLabel_, QStringLiteral("Label18"),
        QStringLiteral("NetFarben6"), QStringLiteral("&Schriftfarbe:"),
        QStringLiteral("Schriftfarbe für alle Texte in allen Seiten (außer in Titelzeilen)"), 1950,
        1740);

    schriftfamilieLabel_ =
        Beschriftung(seite, QStringLiteral("Label5"), QStringLiteral("Schrift&familie:"),
                     QStringLiteral("Schriftart für alle Texte in allen Seiten"));
    umgebung_.platzierung.Platzieren(schriftfamilieLabel_, 3780, 45, 1560, kZeile);
    // A sorted list; each item carries its Schriftfamilie code. One font is always marked.
    schriftfamilie_ = new Auswahlliste(seite);
    schriftfamilie_->setObjectName(QStringLiteral("ListSchriftLosung"));
    schriftfamilie_->setToolTip(QStringLiteral("Einsetzbare Schriftartfamilien"));
    // Sorting is on before the items go in, so each item lands in alphabetical order. The code in
    // Qt::UserRole keeps the index into `schriften` (Arial 0, Times New Roman 1, Courier New 2,
    // Verdana 3), whatever row the item ends up in.
    schriftfamilie_->setSortingEnabled(true);
    schriftfamilie_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const std::array<QString, 4> schriften = {
        QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
        QStringLiteral("Verdana")};
    for (std::size_t code = 0; code < schriften.size(); ++code) {
        auto* eintrag = new QListWidgetItem(schriften[code]);
        eintrag->setData(Qt::UserRole, static_cast<int>(code));
        schriftfamilie_->addItem(eintrag);
    }
    // Sorted, the rows are Arial, Courier New, Times New Roman and Verdana, so the preset mark
    // falls on Arial, code 0.
    schriftfamilie_->setCurrentRow(0);
    // The list runs from 285 to 1215 (930 high), so "Schrift groß" at 1305 stands below it.
    umgebung_.platzierung.Platzieren(schriftfamilie_, 3780, kListeOben, 1560, 930);
    Benennen(schriftfamilieLabel_, schriftfamilie_);

    schriftGross_ = Kasten(seite, QStringLiteral("Check6"), QStringLiteral("Schrift groß"),
                           QStringLiteral("Schrift vergrößern für alle Texte in allen Seiten"));
    umgebung_.platzierung.Platzieren(schriftGross_, 3780, 1305, 1560, kKasten);

    textausrichtungLabel_ =
        Beschriftung(seite, QStringLiteral("Label7"), QStringLiteral("&Textausrichtung:"),
                     QStringLiteral("Textausrichtung für den Losungs- und Lehrtext"));
    umgebung_.platzierung.Platzieren(textausrichtungLabel_, 3780, 1680, 1560, kZeile);
    // The loop below fetches the buttons by id, 0 to 2, in the order of the tooltips given here:
    // left, centre, right.
    textausrichtung_ =
        AusrichtungsknoepfeAnlegen(seite, QStringLiteral("Option1"),
                                   {QStringLiteral("Losungs- und Lehrtext linksbündig"),
                                    QStringLiteral("Losungs- und Lehrtext zentriert"),
                                    QStringLiteral("Losungs- und Lehrtext rechtsbündig")});
    for (int i = 0; i < 3; ++i) {
        umgebung_.platzierung.Platzieren(textausrichtung_->button(i), 3780 + i * kKnopfAbstand,
                                         1920, kKnopf, kKnopf);
    }
    // The caption's "&T" shortcut goes to the first button, the left-aligned one.
    textausrichtungLabel_->setBuddy(textausrichtung_->button(0));

    leerzeileVorLosung_ =
        Kasten(seite, QStringLiteral("Check4"), QStringLiteral("Mit Leerzeile vor Losung"),
               QStringLiteral("Leerzeile vor dem Losungstext ein-/ausblenden"));
    // The three blank-line boxes stand 330 apart, at tops 285, 615 and 945, level with the lists.
    umgebung_.platzierung.Platzieren(leerzeileVorLosung_, 5460, kListeOben, 2415, kKasten);
    leerzeileVorLehrtext_ =
        Kasten(seite, QStringLiteral("Check5"), QStringLiteral("Mit Leerzeile vor Lehrtext"),
               QStringLiteral("Leerzeile vor dem Lehrtext ein-/ausblenden"));
    umgebung_.platzierung.Platzieren(leerzeileVorLehrtext_, 5460, kListeOben + 330, 2415, kKasten);
    leerzeileNachLehrtext_ =
        Kasten(seite, QStringLiteral("Check9"), QStringLiteral("Mit Leerzeile nach Lehrtext"),
               QStringLiteral("Leerzeile nach dem Lehrtext ein-/ausblenden"));
    umgebung_.platzierung.Platzieren(leerzeileNachLehrtext_, 5460, kListeOben + 660, 2415, kKasten);
}

// Page 2 layout: three colour lists with two-line captions, and a column of switches on the right.
void Einstellungseditor::Seite2Aufbauen()
{
    QWidget* seite = seiten_[1];

    // The long captions take two lines; all three stand on the lists.
    titel1Hintergrund_ = FarblisteMitBeschriftung(
        umgebung_.platzierung, seite, titel1HintergrundLabel_, QStringLiteral("Label3"),
        QStringLiteral("NetFarben3"), QStringLiteral("&Hintergrundfarbe 1. Zeile:"),
        QStringLiteral("Hintergrundfarbe für die 1. Titelzeile (für Losungs- und Kalenderseite)"),
        120, 1740, 2);
    titel2Hintergrund_ = FarblisteMitBeschriftung(
        umgebung_.platzierung, seite, titel2HintergrundLabel_, QStringLiteral("Label4"),
        QStringLiteral("NetFarben4"), QStringLiteral("Hintergrundfarbe &2. Zeile:"),
        QStringLiteral("Hintergrundfarbe für die 2. Titelzeile (für Losungs- und Kalenderseite)"),
        1950, 1740, 2);
    titelSchriftfarbe_ = FarblisteMitBeschriftung(
        umgebung_.platzierung, seite, titelSchriftfarbeLabel_, QStringLiteral("Label8"),
        QStringLiteral("NetFarben7"), QStringLiteral("&Schriftfarbe:"),
        QStringLiteral("Schriftfarbe für alle Titelzeilen (für Losungs- und Kalenderseite)"), 3780,
        1740, 2);

    // The right column runs from 5625 to the right edge at 7875, so it is 2250 wide. The three
    // lists at 120, 1950 and 3780, each 1740 wide, end at 5520, just left of it.
    constexpr int rechts = 5625;
    constexpr int breite = 7875 - rechts;
    titelzeilenLabel_ = Beschriftung(seite, QStringLiteral("Label9"),
                                     QStringLiteral("Titelzeilen in Losungsseite:"),
                                     QStringLiteral("Betrifft nur die Losungsseiten"));
    umgebung_.platzierung.Platzieren(titelzeilenLabel_, rechts, 45, breite, kZeile);
    zeileZumKalender_ =
        Kasten(seite, QStringLiteral("Check7"), QStringLiteral("Mit Zeile \"Zum Kalender\""),
               QStringLiteral("1.Titelzeile in der Losungsseite ein-/ausblenden"));
    umgebung_.platzierung.Platzieren(zeileZumKalender_, rechts, kListeOben, breite, kKasten);
    // The caption is tied to the first box of its group, "Zum Kalender".
    titelzeilenLabel_->setBuddy(zeileZumKalender_);
    // Print pages need title line 1: enabled only while "Zum Kalender" is ticked.
    druckformatseiten_ =
        Kasten(seite, QStringLiteral("Check1"), QStringLiteral("Mit Druckformatseiten"),
               QStringLiteral("In die 1.Titelzeile Druckersymbol einfügen und Zusatzseiten für "
                              "Druckformatanzeige erstellen"));
    // This is the one box on this page built disabled. It stays that way until the "Zum Kalender"
    // handler or a record enables it.
    druckformatseiten_->setEnabled(false);
    // It is indented by 240 under "Zum Kalender" to show that it hangs on it. It sits at 285 + 255
    // = 540, directly beneath that box.
    umgebung_.platzierung.Platzieren(druckformatseiten_, rechts + 240, kListeOben + 255,
                                     breite - 240, kKasten);
    zeileTagZurueck_ =
        Kasten(seite, QStringLiteral("Check8"), QStringLiteral("Mit Zeile \"Tag zurück\""),
               QStringLiteral("2.Titelzeile in der Losungsseite ein-/ausblenden"));
    // "Tag zurück" at 285 + 510 = 795 leaves the indented box its own row between the two.
    umgebung_.platzierung.Platzieren(zeileTagZurueck_, rechts, kListeOben + 510, breite, kKasten);

    kalenderzeilenLabel_ =
        Beschriftung(seite, QStringLiteral("Label10"), QStringLiteral("Titelzeilen im Kalender:"),
                     QStringLiteral("Betrifft nur die Kalenderseite"));
    umgebung_.platzierung.Platzieren(kalenderzeilenLabel_, rechts, 1125, breite, kZeile);
    kalenderZeile1_ = Kasten(seite, QStringLiteral("Check10"), QStringLiteral("Mit 1. Zeile"),
                             QStringLiteral("1. Titelzeile in der Kalenderseite ein-/ausblenden"));
    umgebung_.platzierung.Platzieren(kalenderZeile1_, rechts, 1365, breite, kKasten);
    kalenderzeilenLabel_->setBuddy(kalenderZeile1_);
    kalenderZeile2_ = Kasten(seite, QStringLiteral("Check11"), QStringLiteral("Mit 2. Zeile"),
                             QStringLiteral("2. Titelzeile in der Kalenderseite ein-/ausblenden"));
    umgebung_.platzierung.Platzieren(kalenderZeile2_, rechts, 1620, breite, kKasten);

    // In the exclusive group only one arrow colour can be ticked. The ids, 0 for black and 1 for
    // white, are what the group reports. Neither button is checked here.
    pfeilfarbe_ = new QButtonGroup(seite);
    pfeilfarbe_->setExclusive(true);
    auto* schwarz = new QRadioButton(QStringLiteral("Pfeile schwarz"), seite);
    schwarz->setObjectName(QStringLiteral("Option3_0"));
    schwarz->setToolTip(
        QStringLiteral("Navigationspfeile in schwarzer Farbe (für Losungs- und Kalenderseite)"));
    pfeilfarbe_->addButton(schwarz, 0);
    umgebung_.platzierung.Platzieren(schwarz, rechts, 2010, 1440, kKasten);
    auto* weiss = new QRadioButton(QStringLiteral("weiß"), seite);
    weiss->setObjectName(QStringLiteral("Option3_1"));
    weiss->setToolTip(
        QStringLiteral("Navigationspfeile in weißer Farbe (für Losungs- und Kalenderseite)"));
    pfeilfarbe_->addButton(weiss, 1);
    // "weiß" starts 1500 to the right, at 7125, and is 750 wide up to the right edge.
    umgebung_.platzierung.Platzieren(weiss, rechts + 1500, 2010, breite - 1500, kKasten);
}

// Page 3 layout: the hyperlink colour list, the row-alignment buttons beside it, and three
// switched link groups in the right part.
void Einstellungseditor::Seite3Aufbauen()
{
    QWidget* seite = seiten_[2];

    hyperlinkfarbe_ = FarblisteMitBeschriftung(
        umgebung_.platzierung, seite, hyperlinkfarbeLabel_, QStringLiteral("Label1"),
        QStringLiteral("NetFarben1"), QStringLiteral("H&yperlinkfarbe:"),
        QStringLiteral("Schriftfarbe für die Hyperlinks auf allen Seiten"), 120, 1800);

    linkausrichtungLabel_ =
        Beschriftung(seite, QStringLiteral("Label21"), QStringLiteral("&Textausrichtung:"),
                     QStringLiteral("Textausrichtung für die Zeile mit den Hyperlinks am unteren "
                                    "Rand der Losungsseite"));
    // The caption stands at 2040, right of the colour list, which ends at 120 + 1800 = 1920.
    umgebung_.platzierung.Platzieren(linkausrichtungLabel_, 2040, 45, 1440, kZeile);
    linkausrichtung_ = AusrichtungsknoepfeAnlegen(seite, QStringLiteral("Option2"),
                                                  {QStringLiteral("Zeile linksbündig"),
                                                   QStringLiteral("Zeile zentriert"),
                                                   QStringLiteral("Zeile rechtsbündig")});
    // The buttons stand at 2040, 2490 and 2940, level with the tops of the lists.
    for (int i = 0; i < 3; ++i) {
        umgebung_.platzierung.Platzieren(linkausrichtung_->button(i), 2040 + i * kKnopfAbstand,
                                         kListeOben, kKnopf, kKnopf);
    }
    linkausrichtungLabel_->setBuddy(linkausrichtung_->button(0));

    // Three switched links, one under the other: the switch, then the labels and below
    // them the file-name field and the target window.
    constexpr int links = 3600;
    // The fields are indented 240 from the switches at 3600.
    constexpr int feldLinks = 3840;
    constexpr int feldBreite = 2640;
    constexpr int fensterLinks = 6600;
    // The target-window column is 1275 wide and reaches the right edge.
    constexpr int fensterBreite = 7875 - fensterLinks;
    // Places one link group from its top `oben`: the switch at oben, the captions at oben + 270,
    // and the field and window list at oben + 495, each 300 high. For the start page (oben 840)
    // these are 840, 1110 and 1335 to 1635.
    const auto gruppe = [&](int oben, QCheckBox* schalter, QLabel* label, QLineEdit* text,
                            QLabel* fensterLabel, QComboBox* fenster) {
        umgebung_.platzierung.Platzieren(schalter, links, oben, 7875 - links, kKasten);
        // Without a window list, the caption takes the whole width to the edge, 4035 instead of
        // 2640.
        umgebung_.platzierung.Platzieren(label, feldLinks, oben + 270,
                                         fenster ? feldBreite : 7875 - feldLinks, kZeile);
        umgebung_.platzierung.Platzieren(text, feldLinks, oben + 495, feldBreite, kFeld);
        // Only the switch is live at first. The caption, field and window list start disabled; the
        // page is built before any handler is connected.
        label->setEnabled(false);
        text->setEnabled(false);
        // The field's name says which link it belongs to.
        label->setBuddy(text);
        // The name joins the switch text and the caption text after Vorlesetext, e.g. the switch's
        // "Hyperlink zu meiner Startseite einrichten:" followed by the file-name caption.
        text->setAccessibleName(schalter->text() + QLatin1Char(' ') + Vorlesetext(label->text()));
        // `fensterLabel` is used only when `fenster` is given; the frameset group passes nullptr
        // for both.
        if (fenster) {
            fensterLabel->setBuddy(fenster);
            fenster->setAccessibleName(schalter->text() + QLatin1Char(' ') +
                                       Vorlesetext(fensterLabel->text()));
            umgebung_.platzierung.Platzieren(fensterLabel, fensterLinks, oben + 270, fensterBreite,
                                             kZeile);
            umgebung_.platzierung.Platzieren(fenster, fensterLinks, oben + 495, fensterBreite,
                                             kFeld);
            fensterLabel->setEnabled(false);
            fenster->setEnabled(false);
        }
    };

    datenschutzLink_ = Kasten(
        seite, QStringLiteral("Check12"), QStringLiteral("Hyperlink zur Datenschutzerklärung:"),
        QStringLiteral("Hyperlink zur Seite mit der Datenschutzerklärung hinzufügen"));
    datenschutzDateiLabel_ =
        Beschriftung(seite, QStringLiteral("Label24"), QStringLiteral("&Dateiname der Seite:"),
                     Dateinamenhinweis(QStringLiteral("../../datenschutz.html")));
    datenschutzDatei_ = Textfeld(seite, QStringLiteral("TextDatenschutz"));
    // The caption gets the same four-name tooltip as the combo, because both are built with 4.
    datenschutzFensterLabel_ = Beschriftung(seite, QStringLiteral("Label19_9"),
                                            QStringLiteral("&Fensterart:"), Fensterarthinweis(4));
    datenschutzFenster_ = Zielfensterwahl(seite, QStringLiteral("Combo2"), 4);
    // The groups stand 840 apart, at 0, 840 and 1680. The last field ends at 1680 + 495 + 300 =
    // 2475, level with the bottom of the lists.
    gruppe(0, datenschutzLink_, datenschutzDateiLabel_, datenschutzDatei_, datenschutzFensterLabel_,
           datenschutzFenster_);

    startseiteLink_ = Kasten(seite, QStringLiteral("Check3"),
                             QStringLiteral("Hyperlink zu meiner Startseite einrichten:"),
                             QStringLiteral("Hyperlink auf die eigene Startseite hinzufügen"));
    startseiteDateiLabel_ =
        Beschriftung(seite, QStringLiteral("Label23"), QStringLiteral("Dateiname der St&artseite:"),
                     Dateinamenhinweis(QStringLiteral("../../index.html")));
    startseiteDatei_ = Textfeld(seite, QStringLiteral("TextStartseite"));
    startseiteFensterLabel_ = Beschriftung(seite, QStringLiteral("Label11"),
                                           QStringLiteral("Fe&nsterart:"), Fensterarthinweis(4));
    startseiteFenster_ = Zielfensterwahl(seite, QStringLiteral("Combo1"), 4);
    gruppe(840, startseiteLink_, startseiteDateiLabel_, startseiteDatei_, startseiteFensterLabel_,
           startseiteFenster_);

    framesetNachladen_ = Kasten(
        seite, QStringLiteral("Check2"), QStringLiteral("Mein Frameset ggf. nachladen:"),
        QStringLiteral("Zeigen Sie die Losungen in einem Rahmen (Frame) Ihrer Homepage,\n"
                       "lädt eine Losungsseite, die ein Besucher allein aufruft (etwa über\n"
                       "eine Suchmaschine), gegebenenfalls Ihre Seite mit dem Frameset nach,\n"
                       "damit er Ihre ganze Homepage sieht.\n"
                       "(lesen Sie dazu die Hilfe)"));
    framesetDateiLabel_ = Beschriftung(seite, QStringLiteral("Label22"),
                                       QStringLiteral("Dateiname der Seite mit dem Fra&meset:"),
                                       Dateinamenhinweis(QStringLiteral("../../index.html")));
    framesetDatei_ = Textfeld(seite, QStringLiteral("TextFrameset"));
    // The frameset group has no target window, so its caption spans the full width.
    gruppe(1680, framesetNachladen_, framesetDateiLabel_, framesetDatei_, nullptr, nullptr);
}

// Page 4 layout: eight scroll-bar colour lists, seven of them shown, and the "Alle Std" button.
void Einstellungseditor::Seite4Aufbauen()
{
    QWidget* seite = seiten_[3];

    // `index` picks the slot in scrollbarLabel_ and scrollbarfarbe_ and the number in the object
    // names. `links` is the x position. Only the four 3D lines set `kante`.
    struct Liste {
        int index;
        const char16_t* text;
        const char16_t* tooltip;
        int links;
        const char16_t* kante = nullptr; // a 3D line: which edge it colours, in plain words
    };
    // From left to right: base colour, arrow colour, (the button), track, 3D lines 1 to 4.
    // The face colour has a list of its own that never shows.
    const Liste listen[] = {
        {0, u"Gr&undfarbe:", u"Grundfarbe für die Scrollbar", 120},
        {1, u"&Pfeilfarbe:", u"Pfeilfarbe für die Scrollbar", 1110},
        {3, u"&Hintergrund:",
         u"Farbe unter dem Scrollbalken (nur wenn nicht gerastert werden soll)", 2985},
        {6, u"3D-Linie &1:", u"Farbe der linken 3D-Linie", 3975,
         u"die äußere helle Kante oben und links"},
        {7, u"3D-Linie &2:", u"Farbe der zweiten 3D-Linie von Links", 4965,
         u"die innere helle Kante oben und links"},
        {4, u"3D-Linie &3:", u"Farbe der zweiten 3D-Linie von Rechts", 5955,
         u"die innere dunkle Kante unten und rechts"},
        {5, u"3D-Linie &4:", u"Farbe der rechten 3D-Linie", 6945,
         u"die äußere dunkle Kante unten und rechts"},
        {2, u"Face:", u"", 2100},
    };
    // The lists are created in array order, left to right on screen, while `index` places each in
    // its field's slot. The lists are 885 wide and stand 990 apart from 2985 on. The gap from 1110
    // + 885 = 1995 to 2985 holds "Alle Std".
    for (const Liste& l : listen) {
        const auto i = static_cast<std::size_t>(l.index);
        QString tooltip = QString::fromUtf16(l.tooltip);
        // Only the 3D lines get the extra paragraph. For "3D-Linie 1" the tooltip ends with "Diese
        // ist die äußere helle Kante oben und links.".
        if (l.kante) {
            tooltip +=
                QStringLiteral("\n3D-Linien sind die schmalen Kanten um Schieber und Pfeilknöpfe\n"
                               "der Scrollbar, die sie plastisch wirken lassen.\nDiese ist ") +
                QString::fromUtf16(l.kante) + QLatin1Char('.');
        }
        // Object names follow the field index, not the screen position: "3D-Linie 1" becomes
        // Label19_6 and SbFarben1_6.
        scrollbarLabel_[i] = Beschriftung(seite, QStringLiteral("Label19_%1").arg(l.index),
                                          QString::fromUtf16(l.text), tooltip);
        umgebung_.platzierung.Platzieren(scrollbarLabel_[i], l.links, 45, 960, kZeile);
        scrollbarfarbe_[i] = new SbFarben(seite);
        scrollbarfarbe_[i]->setObjectName(QStringLiteral("SbFarben1_%1").arg(l.index));
        umgebung_.platzierung.Platzieren(scrollbarfarbe_[i], l.links, kListeOben, 885, kListeHoehe);
        Benennen(scrollbarLabel_[i], scrollbarfarbe_[i]);
        ZurueckknopfBenennen(scrollbarfarbe_[i]);
    }
    // The face slot, index 2, is built like the others with an empty tooltip and then hidden. So
    // all eight slots of both arrays hold a widget.
    scrollbarLabel_[2]->hide();
    scrollbarfarbe_[2]->hide();

    // "Alle Std" takes the gap at 2100, the same x as the hidden face list, and is 780 wide and
    // 375 high.
    alleStd_ = new QPushButton(QStringLiteral("Alle Std"), seite);
    alleStd_->setObjectName(QStringLiteral("BefAlleStd"));
    alleStd_->setToolTip(QStringLiteral("Alle Scrollbar-Farblisten auf Standardwerte setzen"));
    umgebung_.platzierung.Platzieren(alleStd_, 2100, kListeOben, 780, 375);
    alleStd_->setAccessibleName(QStringLiteral("Alle Scrollbar-Farben auf Standard"));
    // "Alle Std" stands between the arrow colour and the track colour.
    QWidget::setTabOrder(scrollbarfarbe_[1], alleStd_);
}

// Page 5 layout: the main switch at the top, its alignment, source and target window on the left,
// and the translation boxes on the right.
void Einstellungseditor::Seite5Aufbauen()
{
    QWidget* seite = seiten_[4];

    bibelLinks_ = Kasten(seite, QStringLiteral("baCheck1"),
                         QStringLiteral("Mit Hyperlinks zur Bibeltextanzeige"),
                         QStringLiteral("Hyperlinks zur Bibeltextanzeige hinzufügen"));
    // The main switch stands at the top left, 4000 wide. The controls that depend on it are
    // indented to 360 below it.
    umgebung_.platzierung.Platzieren(bibelLinks_, 120, 45, 4000, kKasten);

    bibelAusrichtungLabel_ =
        Beschriftung(seite, QStringLiteral("baLabel1"), QStringLiteral("&Textausrichtung:"),
                     QStringLiteral("Textausrichtung für die Zeile mit den Hyperlinks zur "
                                    "Bibeltextanzeige"));
    umgebung_.platzierung.Platzieren(bibelAusrichtungLabel_, 360, 390, 1800, kZeile);
    bibelAusrichtung_ = AusrichtungsknoepfeAnlegen(seite, QStringLiteral("baOption1"),
                                                   {QStringLiteral("Zeile linksbündig"),
                                                    QStringLiteral("Zeile zentriert"),
                                                    QStringLiteral("Zeile rechtsbündig")});
    for (int i = 0; i < 3; ++i) {
        umgebung_.platzierung.Platzieren(bibelAusrichtung_->button(i), 360 + i * kKnopfAbstand, 630,
                                         kKnopf, kKnopf);
    }
    bibelAusrichtungLabel_->setBuddy(bibelAusrichtung_->button(0));

    // The source caption carries only the hint to read the help.
    bibelQuelleLabel_ = Beschriftung(seite, QStringLiteral("baLabel2"),
                                     QStringLiteral("&Quelle: (ohne Datenordner)"), Hilfehinweis);
    umgebung_.platzierung.Platzieren(bibelQuelleLabel_, 360, 1170, 3000, kZeile);
    bibelQuelle_ = Textfeld(seite, QStringLiteral("baTextQuelle"));
    umgebung_.platzierung.Platzieren(bibelQuelle_, 360, 1395, 3000, kFeld);
    Benennen(bibelQuelleLabel_, bibelQuelle_);
    // This is set after Benennen, so it is the last accessible name given to the field here.
    bibelQuelle_->setAccessibleName(QStringLiteral("Quelle der Bibeltexte"));

    bibelFensterLabel_ =
        Beschriftung(seite, QStringLiteral("baLabel3"), QStringLiteral("&Fensterart:"),
                     Fensterarthinweis(Zielfensterliste.size()));
    umgebung_.platzierung.Platzieren(bibelFensterLabel_, 360, 1800, 1500, kZeile);
    bibelFenster_ = Zielfensterwahl(seite, QStringLiteral("baCombo1"), Zielfensterliste.size());
    umgebung_.platzierung.Platzieren(bibelFenster_, 360, 2025, 1500, kFeld);
    Benennen(bibelFensterLabel_, bibelFenster_);
    bibelFenster_->setAccessibleName(QStringLiteral("Fensterart der Bibeltextanzeige"));

    // The tooltip ends with the maker's web address from impressum, converted by ZuQString.
    uebersetzungenLabel_ = Beschriftung(
        seite, QStringLiteral("baLabel4"), QStringLiteral("Angabe der &Bibelübersetzung:"),
        QStringLiteral("Info zu verfügbaren Bibeltexten bei ") +
            ZuQString(std::string(impressum::HerstellerWebadresse)));
    umgebung_.platzierung.Platzieren(uebersetzungenLabel_, 3720, 390, 3000, kZeile);
    // Only the offered translations show, one under the other.
    int angeboten = 0;
    const auto& uebersetzungen = Bibeluebersetzungen();
    // There is one box for each of the ten slots, built from the translation of the same index.
    // Boxes that are not offered are still created and stored, so slot i always matches
    // translation i.
    for (std::size_t i = 0; i < uebersetzung_.size(); ++i) {
        const Bibeluebersetzung& u = uebersetzungen[i];
        auto* kasten =
            Kasten(seite, QStringLiteral("baCheckBibel_%1").arg(i),
                   ZuQString(std::string(u.Beschriftung)), ZuQString(std::string(u.Tooltip)));
        // Each box is placed at row `angeboten` before the count goes up. Offered boxes stack 300
        // apart from 630 (630, 930, 1230 and so on). A hidden box takes the row the next offered
        // one will get.
        umgebung_.platzierung.Platzieren(kasten, 3960, 630 + angeboten * 300, 3000, kKasten);
        if (u.Angeboten()) {
            if (angeboten == 0) {
                // The caption's "&B" shortcut goes to the first offered box, not to a hidden one.
                uebersetzungenLabel_->setBuddy(kasten);
            }
            ++angeboten;
        } else {
            kasten->hide();
        }
        uebersetzung_[i] = kasten;
    }
    // This is called with false once every control of the page exists.
    BibelGruppeFreigeben(false);
}

} // namespace vespera
