// The controls of the five settings pages, their captions, tooltips and places (twips
// inside the page frames, 7935 x 2535 each). The fixed lists are filled here, before
// any handler is connected. Every control that depends on a switch starts disabled;
// the first fill from a record enables what the record switches on.

#include "Einstellungseditor.h"

#include "Ausrichtungsknoepfe.h"
#include "Bibeltext.h"
#include "NetFarben.h"
#include "SbFarben.h"
#include "Textumwandlung.h"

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

namespace vespera {

namespace {

constexpr int kZeile = 225;   // height of a label
constexpr int kKasten = 255;  // height of a check box or option button
constexpr int kFeld = 300;    // height of a text field or combo box
constexpr int kListeOben = 285;
constexpr int kListeHoehe = 2190;
constexpr int kKnopf = 420;   // an alignment picture button, square
constexpr int kKnopfAbstand = 450;

QLabel* Beschriftung(QWidget* seite, const QString& name, const QString& text,
                     const QString& tooltip = {})
{
    auto* label = new QLabel(text, seite);
    label->setObjectName(name);
    label->setToolTip(tooltip);
    return label;
}

// A colour list with its caption above it. A caption of two lines wraps and stands on
// the list, which starts lower by the second line.
NetFarben* FarblisteMitBeschriftung(const Bibeltext& fenster, QWidget* seite, QLabel*& label,
                                    const QString& labelName, const QString& listenName,
                                    const QString& text, const QString& tooltip, int links,
                                    int breite, int zeilen = 1)
{
    label = Beschriftung(seite, labelName, text, tooltip);
    if (zeilen > 1) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    fenster.Platzieren(label, links, 45, breite, zeilen * kZeile);
    auto* liste = new NetFarben(seite);
    liste->setObjectName(listenName);
    const int tiefer = (zeilen - 1) * (kZeile + 15);
    fenster.Platzieren(liste, links, kListeOben + (zeilen - 1) * kZeile, breite, kListeHoehe - tiefer);
    return liste;
}

QCheckBox* Kasten(QWidget* seite, const QString& name, const QString& text, const QString& tooltip)
{
    auto* kasten = new QCheckBox(text, seite);
    kasten->setObjectName(name);
    kasten->setToolTip(tooltip);
    return kasten;
}

// A target-window list: the first `anzahl` names of the Zielfensterliste, "_self" chosen.
QComboBox* Zielfensterwahl(QWidget* seite, const QString& name, std::size_t anzahl)
{
    auto* combo = new QComboBox(seite);
    combo->setObjectName(name);
    combo->setToolTip(QStringLiteral("Lesen Sie bitte in der Hilfe"));
    for (std::size_t i = 0; i < anzahl; ++i) {
        combo->addItem(QString::fromLatin1(Zielfensterliste[i].data(),
                                           static_cast<int>(Zielfensterliste[i].size())));
    }
    combo->setCurrentIndex(2);
    return combo;
}

// Tooltip of the label over a file-name field, with the example file name.
QString Dateinamenhinweis(const QString& beispiel)
{
    return QStringLiteral("Dateiname und relative Position - z.B.:   \"") + beispiel +
           QStringLiteral("\"     (ohne ') - lesen Sie dazu die Hilfe");
}

QLineEdit* Textfeld(QWidget* seite, const QString& name)
{
    auto* text = new QLineEdit(seite);
    text->setObjectName(name);
    return text;
}

} // namespace

void Einstellungseditor::Seite1Aufbauen()
{
    QWidget* seite = fenster_.KarteE(1);

    netFarben5_ = FarblisteMitBeschriftung(
        fenster_, seite, label20_, QStringLiteral("Label20"), QStringLiteral("NetFarben5"),
        QStringLiteral("Hintergrundfarbe:"),
        QStringLiteral("Hintergrundfarbe f\u00FCr alle Seiten (au\u00DFer f\u00FCr Titelzeilen)"), 120, 1740);
    netFarben6_ = FarblisteMitBeschriftung(
        fenster_, seite, label18_, QStringLiteral("Label18"), QStringLiteral("NetFarben6"),
        QStringLiteral("Schriftfarbe:"),
        QStringLiteral("Schriftfarbe f\u00FCr alle Texte in allen Seiten (au\u00DFer in Titelzeilen)"), 1950, 1740);

    label5_ = Beschriftung(seite, QStringLiteral("Label5"), QStringLiteral("Schriftfamilie:"),
                           QStringLiteral("Schriftart f\u00FCr alle Texte in allen Seiten"));
    fenster_.Platzieren(label5_, 3780, 45, 1560, kZeile);
    // A sorted list; each item carries its Schriftfamilie code.
    listSchriftLosung_ = new QListWidget(seite);
    listSchriftLosung_->setObjectName(QStringLiteral("ListSchriftLosung"));
    listSchriftLosung_->setToolTip(QStringLiteral("Einsetzbare Schriftartfamilien"));
    listSchriftLosung_->setSortingEnabled(true);
    listSchriftLosung_->setSelectionMode(QAbstractItemView::SingleSelection);
    listSchriftLosung_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const std::array<QString, 4> schriften = {QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                              QStringLiteral("Courier New"), QStringLiteral("Verdana")};
    for (std::size_t code = 0; code < schriften.size(); ++code) {
        auto* eintrag = new QListWidgetItem(schriften[code]);
        eintrag->setData(Qt::UserRole, static_cast<int>(code));
        listSchriftLosung_->addItem(eintrag);
    }
    listSchriftLosung_->setCurrentRow(0);
    fenster_.Platzieren(listSchriftLosung_, 3780, kListeOben, 1560, 930);

    check6_ = Kasten(seite, QStringLiteral("Check6"), QStringLiteral("Schrift gro\u00DF"),
                     QStringLiteral("Schrift vergr\u00F6\u00DFern f\u00FCr alle Texte in allen Seiten"));
    fenster_.Platzieren(check6_, 3780, 1305, 1560, kKasten);

    label7_ = Beschriftung(seite, QStringLiteral("Label7"), QStringLiteral("Textausrichtung:"),
                           QStringLiteral("Textausrichtung f\u00FCr den Losungs- und Lehrtext"));
    fenster_.Platzieren(label7_, 3780, 1680, 1560, kZeile);
    option1_ = AusrichtungsknoepfeAnlegen(
        seite, QStringLiteral("Option1"),
        {QStringLiteral("Losungs- und Lehrtext linksb\u00FCndig"),
         QStringLiteral("Losungs- und Lehrtext zentriert"),
         QStringLiteral("Losungs- und Lehrtext rechtsb\u00FCndig")});
    for (int i = 0; i < 3; ++i) {
        fenster_.Platzieren(option1_->button(i), 3780 + i * kKnopfAbstand, 1920, kKnopf, kKnopf);
    }

    check4_ = Kasten(seite, QStringLiteral("Check4"), QStringLiteral("Mit Leerzeile vor Losung"),
                     QStringLiteral("Leerzeile vor dem Losungstext ein-/ausblenden"));
    fenster_.Platzieren(check4_, 5460, kListeOben, 2415, kKasten);
    check5_ = Kasten(seite, QStringLiteral("Check5"), QStringLiteral("Mit Leerzeile vor Lehrtext"),
                     QStringLiteral("Leerzeile vor dem Lehrtext ein-/ausblenden"));
    fenster_.Platzieren(check5_, 5460, kListeOben + 330, 2415, kKasten);
    check9_ = Kasten(seite, QStringLiteral("Check9"), QStringLiteral("Mit Leerzeile nach Lehrtext"),
                     QStringLiteral("Leerzeile nach dem Lehrtext ein-/ausblenden"));
    fenster_.Platzieren(check9_, 5460, kListeOben + 660, 2415, kKasten);
}

void Einstellungseditor::Seite2Aufbauen()
{
    QWidget* seite = fenster_.KarteE(2);

    // The long captions take two lines; all three stand on the lists.
    netFarben3_ = FarblisteMitBeschriftung(
        fenster_, seite, label3_, QStringLiteral("Label3"), QStringLiteral("NetFarben3"),
        QStringLiteral("Hintergrundfarbe 1. Zeile:"),
        QStringLiteral("Hintergrundfarbe f\u00FCr die 1. Titelzeile (f\u00FCr Losungs- und Kalenderseite)"),
        120, 1740, 2);
    netFarben4_ = FarblisteMitBeschriftung(
        fenster_, seite, label4_, QStringLiteral("Label4"), QStringLiteral("NetFarben4"),
        QStringLiteral("Hintergrundfarbe 2. Zeile:"),
        QStringLiteral("Hintergrundfarbe f\u00FCr die 2. Titelzeile (f\u00FCr Losungs- und Kalenderseite)"),
        1950, 1740, 2);
    netFarben7_ = FarblisteMitBeschriftung(
        fenster_, seite, label8_, QStringLiteral("Label8"), QStringLiteral("NetFarben7"),
        QStringLiteral("Schriftfarbe:"),
        QStringLiteral("Schriftfarbe f\u00FCr alle Titelzeilen (f\u00FCr Losungs- und Kalenderseite)"), 3780,
        1740, 2);

    constexpr int rechts = 5625;
    constexpr int breite = 7875 - rechts;
    label9_ = Beschriftung(seite, QStringLiteral("Label9"), QStringLiteral("Titelzeilen in Losungsseite:"),
                           QStringLiteral("Betrifft nur die Losungsseiten"));
    fenster_.Platzieren(label9_, rechts, 45, breite, kZeile);
    check7_ = Kasten(seite, QStringLiteral("Check7"), QStringLiteral("Mit Zeile \"Zum Kalender\""),
                     QStringLiteral("1.Titelzeile in der Losungsseite ein-/ausblenden"));
    fenster_.Platzieren(check7_, rechts, kListeOben, breite, kKasten);
    // Print pages need title line 1: enabled only while "Zum Kalender" is ticked.
    check1_ = Kasten(seite, QStringLiteral("Check1"), QStringLiteral("Mit Druckformatseiten"),
                     QStringLiteral("In die 1.Titelzeile Druckersymbol einf\u00FCgen und Zusatzseiten f\u00FCr "
                                    "Druckformatanzeige erstellen"));
    check1_->setEnabled(false);
    fenster_.Platzieren(check1_, rechts + 240, kListeOben + 255, breite - 240, kKasten);
    check8_ = Kasten(seite, QStringLiteral("Check8"), QStringLiteral("Mit Zeile \"Tag zur\u00FCck\""),
                     QStringLiteral("2.Titelzeile in der Losungsseite ein-/ausblenden"));
    fenster_.Platzieren(check8_, rechts, kListeOben + 510, breite, kKasten);

    label10_ = Beschriftung(seite, QStringLiteral("Label10"), QStringLiteral("Titelzeilen im Kalender:"),
                            QStringLiteral("Betrifft nur die Kalenderseite"));
    fenster_.Platzieren(label10_, rechts, 1125, breite, kZeile);
    check10_ = Kasten(seite, QStringLiteral("Check10"), QStringLiteral("Mit 1. Zeile"),
                      QStringLiteral("1. Titelzeile in der Kalenderseite ein-/ausblenden"));
    fenster_.Platzieren(check10_, rechts, 1365, breite, kKasten);
    check11_ = Kasten(seite, QStringLiteral("Check11"), QStringLiteral("Mit 2. Zeile"),
                      QStringLiteral("2. Titelzeile in der Kalenderseite ein-/ausblenden"));
    fenster_.Platzieren(check11_, rechts, 1620, breite, kKasten);

    option3_ = new QButtonGroup(seite);
    option3_->setExclusive(true);
    auto* schwarz = new QRadioButton(QStringLiteral("Pfeile schwarz"), seite);
    schwarz->setObjectName(QStringLiteral("Option3_0"));
    schwarz->setToolTip(QStringLiteral("Navigationspfeile in schwarzer Farbe (f\u00FCr Losungs- und Kalenderseite)"));
    option3_->addButton(schwarz, 0);
    fenster_.Platzieren(schwarz, rechts, 2010, 1440, kKasten);
    auto* weiss = new QRadioButton(QStringLiteral("wei\u00DF"), seite);
    weiss->setObjectName(QStringLiteral("Option3_1"));
    weiss->setToolTip(QStringLiteral("Navigationspfeile in wei\u00DFer Farbe (f\u00FCr Losungs- und Kalenderseite)"));
    option3_->addButton(weiss, 1);
    fenster_.Platzieren(weiss, rechts + 1500, 2010, breite - 1500, kKasten);
}

void Einstellungseditor::Seite3Aufbauen()
{
    QWidget* seite = fenster_.KarteE(3);

    netFarben1_ = FarblisteMitBeschriftung(
        fenster_, seite, label1_, QStringLiteral("Label1"), QStringLiteral("NetFarben1"),
        QStringLiteral("Hyperlinkfarbe:"),
        QStringLiteral("Schriftfarbe f\u00FCr die Hyperlinks auf allen Seiten"), 120, 1800);

    label21_ = Beschriftung(seite, QStringLiteral("Label21"), QStringLiteral("Textausrichtung:"),
                            QStringLiteral("Textausrichtung f\u00FCr die Zeile mit den Hyperlinks am unteren "
                                           "Rand der Losungsseite"));
    fenster_.Platzieren(label21_, 2040, 45, 1440, kZeile);
    option2_ = AusrichtungsknoepfeAnlegen(seite, QStringLiteral("Option2"),
                                          {QStringLiteral("Zeile linksb\u00FCndig"),
                                           QStringLiteral("Zeile zentriert"),
                                           QStringLiteral("Zeile rechtsb\u00FCndig")});
    for (int i = 0; i < 3; ++i) {
        fenster_.Platzieren(option2_->button(i), 2040 + i * kKnopfAbstand, kListeOben, kKnopf, kKnopf);
    }

    // Three switched links, one under the other: the switch, then the labels and below
    // them the file-name field and the target window.
    constexpr int links = 3600;
    constexpr int feldLinks = 3840;
    constexpr int feldBreite = 2640;
    constexpr int fensterLinks = 6600;
    constexpr int fensterBreite = 7875 - fensterLinks;
    const auto gruppe = [&](int oben, QCheckBox* schalter, QLabel* label, QLineEdit* text,
                            QLabel* fensterLabel, QComboBox* fenster) {
        fenster_.Platzieren(schalter, links, oben, 7875 - links, kKasten);
        fenster_.Platzieren(label, feldLinks, oben + 270, fenster ? feldBreite : 7875 - feldLinks, kZeile);
        fenster_.Platzieren(text, feldLinks, oben + 495, feldBreite, kFeld);
        label->setEnabled(false);
        text->setEnabled(false);
        if (fenster) {
            fenster_.Platzieren(fensterLabel, fensterLinks, oben + 270, fensterBreite, kZeile);
            fenster_.Platzieren(fenster, fensterLinks, oben + 495, fensterBreite, kFeld);
            fensterLabel->setEnabled(false);
            fenster->setEnabled(false);
        }
    };

    check12_ = Kasten(seite, QStringLiteral("Check12"), QStringLiteral("Hyperlink zur Datenschutzerkl\u00E4rung:"),
                      QStringLiteral("Hyperlink zur Seite mit der Datenschutzerkl\u00E4rung hinzuf\u00FCgen"));
    label24_ = Beschriftung(seite, QStringLiteral("Label24"), QStringLiteral("Dateiname der Seite:"),
                            Dateinamenhinweis(QStringLiteral("../../datenschutz.html")));
    textDatenschutz_ = Textfeld(seite, QStringLiteral("TextDatenschutz"));
    label19_[9] = Beschriftung(seite, QStringLiteral("Label19_9"), QStringLiteral("Fensterart:"),
                               QStringLiteral("Lesen Sie bitte in der Hilfe"));
    combo2_ = Zielfensterwahl(seite, QStringLiteral("Combo2"), 4);
    gruppe(0, check12_, label24_, textDatenschutz_, label19_[9], combo2_);

    check3_ = Kasten(seite, QStringLiteral("Check3"), QStringLiteral("Hyperlink zu meiner Startseite einrichten:"),
                     QStringLiteral("Hyperlink auf die eigene Startseite hinzuf\u00FCgen"));
    label23_ = Beschriftung(seite, QStringLiteral("Label23"), QStringLiteral("Dateiname der Startseite:"),
                            Dateinamenhinweis(QStringLiteral("../../index.html")));
    textStartseite_ = Textfeld(seite, QStringLiteral("TextStartseite"));
    label11_ = Beschriftung(seite, QStringLiteral("Label11"), QStringLiteral("Fensterart:"),
                            QStringLiteral("Lesen Sie bitte in der Hilfe"));
    combo1_ = Zielfensterwahl(seite, QStringLiteral("Combo1"), 4);
    gruppe(840, check3_, label23_, textStartseite_, label11_, combo1_);

    check2_ = Kasten(seite, QStringLiteral("Check2"), QStringLiteral("Mein Frameset ggf. nachladen:"),
                     QStringLiteral("(lesen Sie dazu die Hilfe)"));
    label22_ = Beschriftung(seite, QStringLiteral("Label22"), QStringLiteral("Dateiname der Seite mit dem Frameset:"),
                            Dateinamenhinweis(QStringLiteral("../../index.html")));
    textFrameset_ = Textfeld(seite, QStringLiteral("TextFrameset"));
    gruppe(1680, check2_, label22_, textFrameset_, nullptr, nullptr);
}

void Einstellungseditor::Seite4Aufbauen()
{
    QWidget* seite = fenster_.KarteE(4);

    struct Liste {
        int index;
        const char16_t* text;
        const char16_t* tooltip;
        int links;
    };
    // From left to right: base colour, arrow colour, (the button), track, 3D lines 1 to 4.
    // The face colour has a list of its own that never shows.
    const Liste listen[] = {
        {0, u"Grundfarbe:", u"Grundfarbe f\u00FCr die Scrollbar", 120},
        {1, u"Pfeilfarbe:", u"Pfeilfarbe f\u00FCr die Scrollbar", 1110},
        {3, u"Hintergrund:", u"Farbe unter dem Scrollbalken (nur wenn nicht gerastert werden soll)", 2985},
        {6, u"3D-Linie 1:", u"Farbe der linken 3D-Linie", 3975},
        {7, u"3D-Linie 2:", u"Farbe der zweiten 3D-Linie von Links", 4965},
        {4, u"3D-Linie 3:", u"Farbe der zweiten 3D-Linie von Rechts", 5955},
        {5, u"3D-Linie 4:", u"Farbe der rechten 3D-Linie", 6945},
        {2, u"Face:", u"", 2100},
    };
    for (const Liste& l : listen) {
        const auto i = static_cast<std::size_t>(l.index);
        label19_[i] = Beschriftung(seite, QStringLiteral("Label19_%1").arg(l.index),
                                   QString::fromUtf16(l.text), QString::fromUtf16(l.tooltip));
        fenster_.Platzieren(label19_[i], l.links, 45, 960, kZeile);
        sbFarben1_[i] = new SbFarben(seite);
        sbFarben1_[i]->setObjectName(QStringLiteral("SbFarben1_%1").arg(l.index));
        fenster_.Platzieren(sbFarben1_[i], l.links, kListeOben, 885, kListeHoehe);
    }
    label19_[2]->hide();
    sbFarben1_[2]->hide();

    befAlleStd_ = new QPushButton(QStringLiteral("Alle Std"), seite);
    befAlleStd_->setObjectName(QStringLiteral("BefAlleStd"));
    befAlleStd_->setToolTip(QStringLiteral("Alle Scrollbar-Farblisten auf Standardwerte setzen"));
    fenster_.Platzieren(befAlleStd_, 2100, kListeOben, 780, 375);
}

void Einstellungseditor::Seite5Aufbauen()
{
    QWidget* seite = fenster_.KarteE(5);

    baCheck1_ = Kasten(seite, QStringLiteral("baCheck1"), QStringLiteral("Mit Hyperlinks zur Bibeltextanzeige"),
                       QStringLiteral("Hyperlinks zur Bibeltextanzeige hinzuf\u00FCgen"));
    fenster_.Platzieren(baCheck1_, 120, 45, 4000, kKasten);

    baLabel1_ = Beschriftung(seite, QStringLiteral("baLabel1"), QStringLiteral("Textausrichtung:"),
                             QStringLiteral("Textausrichtung f\u00FCr die Zeile mit den Hyperlinks zur "
                                            "Bibeltextanzeige"));
    fenster_.Platzieren(baLabel1_, 360, 390, 1800, kZeile);
    baOption1_ = AusrichtungsknoepfeAnlegen(seite, QStringLiteral("baOption1"),
                                            {QStringLiteral("Zeile linksb\u00FCndig"),
                                             QStringLiteral("Zeile zentriert"),
                                             QStringLiteral("Zeile rechtsb\u00FCndig")});
    for (int i = 0; i < 3; ++i) {
        fenster_.Platzieren(baOption1_->button(i), 360 + i * kKnopfAbstand, 630, kKnopf, kKnopf);
    }

    baLabel2_ = Beschriftung(seite, QStringLiteral("baLabel2"), QStringLiteral("Quelle: (ohne Datenordner)"),
                             QStringLiteral("Lesen Sie bitte in der Hilfe"));
    fenster_.Platzieren(baLabel2_, 360, 1170, 3000, kZeile);
    baTextQuelle_ = Textfeld(seite, QStringLiteral("baTextQuelle"));
    fenster_.Platzieren(baTextQuelle_, 360, 1395, 3000, kFeld);

    baLabel3_ = Beschriftung(seite, QStringLiteral("baLabel3"), QStringLiteral("Fensterart:"),
                             QStringLiteral("Lesen Sie bitte in der Hilfe"));
    fenster_.Platzieren(baLabel3_, 360, 1800, 1500, kZeile);
    baCombo1_ = Zielfensterwahl(seite, QStringLiteral("baCombo1"), Zielfensterliste.size());
    fenster_.Platzieren(baCombo1_, 360, 2025, 1500, kFeld);

    baLabel4_ = Beschriftung(seite, QStringLiteral("baLabel4"), QStringLiteral("Angabe der Bibel\u00FCbersetzung:"),
                             QStringLiteral("Info zu verf\u00FCgbaren Bibeltexten bei ") +
                                 ZuQString(std::string(impressum::HerstellerWebadresse)));
    fenster_.Platzieren(baLabel4_, 3720, 390, 3000, kZeile);
    // Only the offered translations show, one under the other.
    int angeboten = 0;
    const auto& uebersetzungen = Bibeluebersetzungen();
    for (std::size_t i = 0; i < baCheckBibel_.size(); ++i) {
        const Bibeluebersetzung& u = uebersetzungen[i];
        auto* kasten = Kasten(seite, QStringLiteral("baCheckBibel_%1").arg(i),
                              ZuQString(std::string(u.Beschriftung)), ZuQString(std::string(u.Tooltip)));
        fenster_.Platzieren(kasten, 3960, 630 + angeboten * 300, 3000, kKasten);
        if (u.Angeboten()) {
            ++angeboten;
        } else {
            kasten->hide();
        }
        baCheckBibel_[i] = kasten;
    }
    BibelGruppeFreigeben(false);
}

} // namespace vespera
