// The two colour list widgets on the offscreen platform: presses, tooltips, the scroll
// bar and the "<" button, the marker's inversion on screen, the layout, the keyboard and
// the wheel, long names, and what a screen reader gets.

#include "Fensterhilfen.h"
#include "farbliste/Farbliste.h"

#include "colours/Farbtabelle.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using namespace vespera;

namespace {

void Rad(QWidget* ziel, int schritte)
{
    const QPointF ort(10, 10);
    QWheelEvent rad(ort, ziel->mapToGlobal(ort), QPoint(), QPoint(0, 120 * schritte), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ziel, &rad);
}

// Wide enough for every name: no horizontal bar, the layout of a list whose rows fit.
constexpr int kBreit = 400;

// A control that shows ten whole rows and three pixels of the eleventh, whatever the
// font makes of the row height h (at h = 15 this is 153 pixels).
constexpr int kZehnZeilenUndDrei = 3;

template <class Liste>
std::unique_ptr<Liste> Gezeigt(int breite, int zeilen, int rest = 0)
{
    auto liste = std::make_unique<Liste>();
    liste->resize(breite, zeilen * liste->Zeilenhoehe() + rest);
    liste->show();
    if (!QTest::qWaitForWindowExposed(liste.get())) {
        return nullptr;
    }
    return liste;
}

void Druecken(Farbliste& liste, int y, Qt::MouseButton knopf = Qt::LeftButton)
{
    QTest::mousePress(liste.BildP2(), knopf, Qt::NoModifier, QPoint(40, y));
    QTest::mouseRelease(liste.BildP2(), knopf, Qt::NoModifier, QPoint(40, y));
}

QString TooltipBei(Farbliste& liste, int y)
{
    const QPointF ort(40, y);
    QMouseEvent bewegung(QEvent::MouseMove, ort, liste.BildP2()->mapToGlobal(ort), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(liste.BildP2(), &bewegung);
    return liste.BildP2()->toolTip();
}

QImage Aufnahme(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Selects `index`, scrolls the bar to `wert` and takes a shot, without the focus frame.
QImage AufnahmeBei(Farbliste& liste, int index, int wert)
{
    liste.BildP2()->clearFocus();
    liste.SetColorindex(index);
    liste.BLf()->setValue(wert);
    return Aufnahme(liste);
}

QRgb Invertiert(QRgb farbe)
{
    return qRgb(255 - qRed(farbe), 255 - qGreen(farbe), 255 - qBlue(farbe));
}

// Compares the pixels of `rechteck` in two shots of the same list: inverted inside
// `invertiert`, equal elsewhere. Returns the first pixel that breaks this, or an empty
// string.
QString Vergleichen(const QImage& gewaehlt, const QImage& nicht, const QRect& rechteck,
                    const QRect& invertiert)
{
    for (int y = rechteck.top(); y <= rechteck.bottom(); ++y) {
        for (int x = rechteck.left(); x <= rechteck.right(); ++x) {
            const QRgb erwartet =
                invertiert.contains(x, y) ? Invertiert(nicht.pixel(x, y)) : nicht.pixel(x, y);
            if ((gewaehlt.pixel(x, y) & 0xFFFFFF) != (erwartet & 0xFFFFFF)) {
                return QStringLiteral("pixel (%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(gewaehlt.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(erwartet & 0xFFFFFF, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

} // namespace

class FarblisteTest : public QObject {
    Q_OBJECT

private slots:
    void druck_waehltZeileUndMeldetEinmal();
    void druck_unterDerLetztenZeile_nichts();
    void schreiben_meldetAuchUnveraendertenIndex();
    void tooltip_nenntFarbeUnterDemZeiger();
    void bildlauf_zehnZeilen_auswahlWirdSichtbar();
    void bildlauf_vorDemZeigenAngeordnet();
    void bildlaufleiste_verschiebtListe();
    void zurueckKnopf_holtAuswahlOhneEreignis();
    void markierung_invertiertTextteil();
    void markierung_invertiertGanzeStdZeile();
    void anordnung_leisteUndKnopfInDerEcke();
    void sbFarben_stdZeileUndVerschiebung();
    void farbwertAlsHex();
    void tasten_waehlenWieEinKlick();
    void tasten_sbFarbenUndRaender();
    void tippen_springtZurFarbe();
    void rad_verschiebtOhneZuWaehlen();
    void tab_undBeschriftung_gebenDerListeDenFokus();
    void langeNamen_ganzLesbar();
    void zugang_nameEintraegeUndGewaehlteFarbe();
    void fenster_pfeiltasteWaehltUndErneuertVorschau();
};

void FarblisteTest::druck_waehltZeileUndMeldetEinmal()
{
    const auto liste = Gezeigt<NetFarben>(kBreit, 12);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    QSignalSpy klicks(liste.get(), &NetFarben::ListClick);

    Druecken(*liste, 4 * h + h / 2); // row 5
    QCOMPARE(liste->Colorindex(), 5);
    QCOMPARE(klicks.size(), 1);
    QCOMPARE(klicks.at(0).at(0).toInt(), 5);

    // Any button selects; the last pixel line of a row still belongs to it.
    Druecken(*liste, 8 * h - 1, Qt::RightButton);
    QCOMPARE(liste->Colorindex(), 8);
    QCOMPARE(klicks.size(), 2);
    QCOMPARE(klicks.at(1).at(0).toInt(), 8);

    // The press counts in the picture's own pixels, wherever it is scrolled to.
    liste->BLf()->setValue(50);
    Druecken(*liste, 55 * h + 1);
    QCOMPARE(liste->Colorindex(), 56);
}

void FarblisteTest::druck_unterDerLetztenZeile_nichts()
{
    const auto liste = Gezeigt<NetFarben>(kBreit, 12);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    liste->SetColorindex(7);
    liste->BLf()->setValue(liste->BLf()->maximum()); // the bottom of the list in view
    QSignalSpy klicks(liste.get(), &NetFarben::ListClick);

    Druecken(*liste, 140 * h);     // the empty 141st row
    Druecken(*liste, 141 * h - 1); // its last pixel line
    QCOMPARE(klicks.size(), 0);
    QCOMPARE(liste->Colorindex(), 7);

    Druecken(*liste, 140 * h - 1); // row 140 itself
    QCOMPARE(liste->Colorindex(), 140);
    QCOMPARE(klicks.size(), 1);
}

void FarblisteTest::schreiben_meldetAuchUnveraendertenIndex()
{
    const auto liste = Gezeigt<NetFarben>(kBreit, 12);
    QVERIFY(liste);
    QSignalSpy klicks(liste.get(), &NetFarben::ListClick);

    liste->SetColorindex(2.5);
    liste->SetColorindex(2);
    liste->SetColorindex(1000);
    QCOMPARE(klicks.size(), 3);
    QCOMPARE(klicks.at(0).at(0).toInt(), 2);
    QCOMPARE(klicks.at(1).at(0).toInt(), 2);
    QCOMPARE(klicks.at(2).at(0).toInt(), 140);
    QCOMPARE(liste->Colorindex(), 140);
}

void FarblisteTest::tooltip_nenntFarbeUnterDemZeiger()
{
    const auto net = Gezeigt<NetFarben>(kBreit, 12);
    QVERIFY(net);
    const int h = net->Zeilenhoehe();
    net->SetColorindex(3);
    QCOMPARE(TooltipBei(*net, 37 * h + 1), QStringLiteral("38 Khaki - #F0E68C"));
    QCOMPARE(TooltipBei(*net, 0), QStringLiteral("1 Black - #000000"));
    QCOMPARE(TooltipBei(*net, 140 * h + 1), QString()); // the empty last row
    QCOMPARE(TooltipBei(*net, 37 * h + 1), QStringLiteral("38 Khaki - #F0E68C"));
    QCOMPARE(net->Colorindex(), 3); // hovering selects nothing

    const auto sb = Gezeigt<SbFarben>(60, 12);
    QVERIFY(sb);
    QCOMPARE(TooltipBei(*sb, 1), QStringLiteral("Windows-Standardfarben verwenden"));
    QCOMPARE(TooltipBei(*sb, 2 * h + 1), QStringLiteral("2 DimGray - #696969"));
    QCOMPARE(TooltipBei(*sb, 141 * h + 1), QString());

    QCOMPARE(net->BefListe()->toolTip(), QStringLiteral("Zur aktuellen Auswahl"));
    QCOMPARE(sb->BefListe()->toolTip(), QStringLiteral("Zur aktuellen Auswahl"));
    QCOMPARE(sb->BefListe()->text(), QStringLiteral("<"));
}

void FarblisteTest::bildlauf_zehnZeilen_auswahlWirdSichtbar()
{
    const auto liste = Gezeigt<NetFarben>(kBreit, 10, kZehnZeilenUndDrei);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    QCOMPARE(liste->BLf()->minimum(), 0);
    QCOMPARE(liste->BLf()->maximum(), 130); // list values 0 .. -130
    QCOMPARE(liste->BLf()->pageStep(), 9);

    liste->SetColorindex(100);
    QCOMPARE(liste->Bildlaufwert(), -90); // row 100 is the tenth visible row
    QCOMPARE(liste->BildP2()->y(), -90 * h);
    liste->SetColorindex(5);
    QCOMPARE(liste->Bildlaufwert(), -4); // row 5 is the top row
    QCOMPARE(liste->BildP2()->y(), -4 * h);
    liste->SetColorindex(14);
    QCOMPARE(liste->Bildlaufwert(), -4); // visible already
}

void FarblisteTest::bildlauf_vorDemZeigenAngeordnet()
{
    // The editor sizes its lists and writes their indices before its window shows.
    NetFarben liste;
    liste.resize(kBreit, 10 * liste.Zeilenhoehe() + kZehnZeilenUndDrei);
    liste.SetColorindex(100);
    QCOMPARE(liste.Bildlaufwert(), -90);
    QCOMPARE(liste.BLf()->maximum(), 130);
}

void FarblisteTest::bildlaufleiste_verschiebtListe()
{
    const auto liste = Gezeigt<NetFarben>(kBreit, 10, kZehnZeilenUndDrei);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    QSignalSpy klicks(liste.get(), &NetFarben::ListClick);

    liste->BLf()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(liste->BildP2()->y(), -9 * h);
    liste->BLf()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(liste->BildP2()->y(), -10 * h);
    liste->BLf()->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(liste->BildP2()->y(), -130 * h);
    QCOMPARE(klicks.size(), 0);
    QCOMPARE(liste->Colorindex(), 1);
}

void FarblisteTest::zurueckKnopf_holtAuswahlOhneEreignis()
{
    const auto liste = Gezeigt<NetFarben>(kBreit, 10, kZehnZeilenUndDrei);
    QVERIFY(liste);
    liste->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(liste.get()));
    liste->SetColorindex(100);
    liste->BLf()->setValue(0); // the user scrolls back to the top
    QCOMPARE(liste->BildP2()->y(), 0);
    QSignalSpy klicks(liste.get(), &NetFarben::ListClick);

    QTest::mouseClick(liste->BefListe(), Qt::LeftButton);
    QCOMPARE(liste->Bildlaufwert(), -90);
    QCOMPARE(liste->Colorindex(), 100);
    QCOMPARE(klicks.size(), 0);
    QVERIFY(liste->BildP2()->hasFocus());

    // Writes after the button raise the event again.
    liste->SetColorindex(100);
    QCOMPARE(klicks.size(), 1);

    // SbFarben's button behaves the same.
    const auto sb = Gezeigt<SbFarben>(60, 10, kZehnZeilenUndDrei);
    QVERIFY(sb);
    sb->SetColorindex(100);
    sb->BLf()->setValue(0);
    QSignalSpy sbKlicks(sb.get(), &SbFarben::ListClick);
    QTest::mouseClick(sb->BefListe(), Qt::LeftButton);
    QCOMPARE(sb->Bildlaufwert(), -91);
    QCOMPARE(sbKlicks.size(), 0);
}

void FarblisteTest::markierung_invertiertTextteil()
{
    const auto liste = Gezeigt<NetFarben>(kBreit, 12);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    const int bildbreite = liste->BildP2()->width();
    QCOMPARE(bildbreite, kBreit - liste->BLf()->width());

    // Row 38 (Khaki) in view, once selected and once not: inverted from x = 27 over the
    // picture's width in the row's top h - 1 pixel lines; the swatch, the gap beside it
    // and the rows around stay as they are.
    const QImage mit = AufnahmeBei(*liste, 38, 30);
    const QImage ohne = AufnahmeBei(*liste, 1, 30);
    const int oben = 37 * h - 30 * h;
    QCOMPARE(Vergleichen(mit, ohne, QRect(0, oben - h, bildbreite, 3 * h),
                         QRect(27, oben, bildbreite - 27, h - 1)),
             QString());
    const int mitte = oben + h / 2;
    QCOMPARE(mit.pixel(bildbreite - 2, mitte) & 0xFFFFFF, 0x000000u); // white shows black
    QCOMPARE(ohne.pixel(bildbreite - 2, mitte) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(mit.pixel(10, mitte) & 0xFFFFFF, 0xF0E68Cu); // the swatch keeps its colour
    QCOMPARE(mit.pixel(26, mitte) & 0xFFFFFF, 0xFFFFFFu); // so does the gap

    // Row 1 at the top position (row 2, marked in the second shot, left out).
    const QImage eins = AufnahmeBei(*liste, 1, 0);
    const QImage zwei = AufnahmeBei(*liste, 2, 0);
    QCOMPARE(
        Vergleichen(eins, zwei, QRect(0, 0, bildbreite, h), QRect(27, 0, bildbreite - 27, h - 1)),
        QString());
    QCOMPARE(eins.pixel(5, h / 2) & 0xFFFFFF, 0x000000u); // Black's swatch
}

void FarblisteTest::markierung_invertiertGanzeStdZeile()
{
    const auto liste = Gezeigt<SbFarben>(60, 12);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    const int bildbreite = liste->BildP2()->width();
    QCOMPARE(liste->Colorindex(), 0);

    // "[Std]" selected: its whole row from x = 0; colour 1 selected: from x = 17.
    const QImage std_ = AufnahmeBei(*liste, 0, 0);
    const QImage eins = AufnahmeBei(*liste, 1, 0);
    QCOMPARE(Vergleichen(std_, eins, QRect(0, 0, bildbreite, h), QRect(0, 0, bildbreite, h - 1)),
             QString());
    QCOMPARE(Vergleichen(eins, std_, QRect(0, h, bildbreite, 2 * h),
                         QRect(17, h, bildbreite - 17, h - 1)),
             QString());
    QCOMPARE(std_.pixel(bildbreite - 2, h / 2) & 0xFFFFFF, 0x000000u);
    QCOMPARE(eins.pixel(bildbreite - 2, h / 2) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(eins.pixel(5, h + h / 2) & 0xFFFFFF, 0x000000u); // Black's swatch
}

void FarblisteTest::anordnung_leisteUndKnopfInDerEcke()
{
    const auto liste = Gezeigt<NetFarben>(kBreit - 20, 10, kZehnZeilenUndDrei);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    const int w = liste->BLf()->width();
    QVERIFY(w > 0);
    const int hoehe = liste->height();
    const int breite = kBreit - 20;
    QCOMPARE(liste->BLf()->geometry(), QRect(breite - w, 0, w, hoehe - w));
    QCOMPARE(liste->BefListe()->geometry(), QRect(breite - w + 1, hoehe - w, w - 1, w));
    QCOMPARE(liste->BildP2()->geometry(), QRect(0, 0, breite - w, 141 * h));

    // A taller control: fewer values to scroll, a larger step; the list keeps its place
    // within the new range.
    liste->SetColorindex(140);
    QCOMPARE(liste->Bildlaufwert(), -130);
    liste->resize(kBreit + 40, 20 * h + kZehnZeilenUndDrei); // a shown control is laid out at once
    QCOMPARE(liste->BLf()->maximum(), 120);
    QCOMPARE(liste->BLf()->pageStep(), 19);
    QCOMPARE(liste->Bildlaufwert(), -120);
    QCOMPARE(liste->BildP2()->y(), -120 * h);
    QCOMPARE(liste->BildP2()->width(), kBreit + 40 - w);
    QCOMPARE(liste->BefListe()->geometry(),
             QRect(kBreit + 40 - w + 1, liste->height() - w, w - 1, w));

    // SbFarben's list is one row longer.
    const auto sb = Gezeigt<SbFarben>(60, 10, kZehnZeilenUndDrei);
    QVERIFY(sb);
    QCOMPARE(sb->BildP2()->height(), 142 * h);
    QCOMPARE(sb->BLf()->maximum(), 131);
}

void FarblisteTest::sbFarben_stdZeileUndVerschiebung()
{
    const auto liste = Gezeigt<SbFarben>(60, 12);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    QCOMPARE(liste->Colorindex(), 0);
    QCOMPARE(liste->ColorValueHex(), 0u);
    QSignalSpy klicks(liste.get(), &SbFarben::ListClick);

    Druecken(*liste, h + 1); // row 1 lies one row below "[Std]"
    QCOMPARE(liste->Colorindex(), 1);
    Druecken(*liste, h - 1); // the "[Std]" row
    QCOMPARE(liste->Colorindex(), 0);
    liste->BLf()->setValue(liste->BLf()->maximum());
    Druecken(*liste, 140 * h + 1);
    QCOMPARE(liste->Colorindex(), 140);
    Druecken(*liste, 141 * h + 1); // the empty last row
    QCOMPARE(liste->Colorindex(), 140);
    QCOMPARE(klicks.size(), 3);
    QCOMPARE(klicks.at(0).at(0).toInt(), 1);
    QCOMPARE(klicks.at(1).at(0).toInt(), 0);
    QCOMPARE(klicks.at(2).at(0).toInt(), 140);

    liste->SetColorindex(-1);
    QCOMPARE(liste->Colorindex(), 0);
    QCOMPARE(klicks.size(), 4);
    QCOMPARE(klicks.at(3).at(0).toInt(), 0);
    QCOMPARE(liste->Bildlaufwert(), 0); // "[Std]" back on top
}

void FarblisteTest::farbwertAlsHex()
{
    NetFarben net;
    QCOMPARE(net.Colorindex(), 1);
    QCOMPARE(net.ColorValueHex(), 0u);
    net.SetColorindex(9);
    QCOMPARE(net.ColorValueHex(), 16777215u);
    net.SetColorindex(38);
    QCOMPARE(net.ColorValueHex(), 9234160u);
    net.SetColorindex(1);
    QCOMPARE(net.ColorValueHex(), 0u);

    SbFarben sb;
    QCOMPARE(sb.ColorValueHex(), 0u);
    sb.SetColorindex(9);
    QCOMPARE(sb.ColorValueHex(), 16777215u);
    sb.SetColorindex(0);
    QCOMPARE(sb.ColorValueHex(), 0u);
}

void FarblisteTest::tasten_waehlenWieEinKlick()
{
    const auto liste = Gezeigt<NetFarben>(kBreit, 10, kZehnZeilenUndDrei);
    QVERIFY(liste);
    QCOMPARE(liste->SichtbareHoehe(), liste->height());
    QSignalSpy klicks(liste.get(), &NetFarben::ListClick);
    struct Schritt {
        Qt::Key taste;
        int index;
        int bildlauf; // the selected row in view
    };
    // Ten whole rows show: a page moves by nine.
    const Schritt schritte[] = {
        {Qt::Key_Down, 2, 0},       {Qt::Key_Up, 1, 0},       {Qt::Key_PageDown, 10, 0},
        {Qt::Key_PageDown, 19, -9}, {Qt::Key_End, 140, -130}, {Qt::Key_PageUp, 131, -130},
        {Qt::Key_Up, 130, -129},    {Qt::Key_Home, 1, 0},
    };
    for (const Schritt& s : schritte) {
        const auto vorher = klicks.size();
        QTest::keyClick(liste->BildP2(), s.taste);
        QCOMPARE(liste->Colorindex(), s.index);
        QCOMPARE(klicks.size(), vorher + 1); // each move is one pick
        QCOMPARE(klicks.last().at(0).toInt(), s.index);
        QCOMPARE(liste->Bildlaufwert(), s.bildlauf);
        QCOMPARE(liste->BildP2()->y(), s.bildlauf * liste->Zeilenhoehe());
    }
}

void FarblisteTest::tasten_sbFarbenUndRaender()
{
    const auto sb = Gezeigt<SbFarben>(60, 10, kZehnZeilenUndDrei);
    QVERIFY(sb);
    sb->SetColorindex(1);
    QSignalSpy klicks(sb.get(), &SbFarben::ListClick);
    QTest::keyClick(sb->BildP2(), Qt::Key_Up);
    QCOMPARE(sb->Colorindex(), 0); // "[Std]"
    QCOMPARE(klicks.size(), 1);
    // At the edge nothing is picked, but a selection scrolled away comes back.
    sb->BLf()->setValue(50);
    QTest::keyClick(sb->BildP2(), Qt::Key_Up);
    QTest::keyClick(sb->BildP2(), Qt::Key_Home);
    QCOMPARE(klicks.size(), 1);
    QCOMPARE(sb->Colorindex(), 0);
    QCOMPARE(sb->Bildlaufwert(), 0);
    QTest::keyClick(sb->BildP2(), Qt::Key_End);
    QCOMPARE(sb->Colorindex(), 140);
    QTest::keyClick(sb->BildP2(), Qt::Key_Down);
    QCOMPARE(klicks.size(), 2);
}

void FarblisteTest::tippen_springtZurFarbe()
{
    const auto liste = Gezeigt<NetFarben>(kBreit, 12);
    QVERIFY(liste);
    QSignalSpy klicks(liste.get(), &NetFarben::ListClick);
    QTest::keyClicks(liste->BildP2(), QStringLiteral("kh"));
    QCOMPARE(liste->Colorindex(), 38); // Khaki, and "kh" still is
    QCOMPARE(klicks.size(), 1);
    QCOMPARE(liste->Bildlaufwert(), 12 - 38); // row 38 the last whole row in view
    QTest::qWait(QApplication::keyboardInputInterval() + 200);
    QTest::keyClicks(liste->BildP2(), QStringLiteral("B"));
    QCOMPARE(liste->Colorindex(), 45); // Bisque, the next "B" after Khaki
    QTest::keyClicks(liste->BildP2(), QStringLiteral("b"));
    QCOMPARE(liste->Colorindex(), 46); // BlanchedAlmond: the same letter steps on
    QTest::keyClicks(liste->BildP2(), QStringLiteral("q"));
    QCOMPARE(liste->Colorindex(), 46); // "bbq" matches nothing
    QCOMPARE(klicks.size(), 3);
}

void FarblisteTest::rad_verschiebtOhneZuWaehlen()
{
    const auto liste = Gezeigt<NetFarben>(kBreit, 10, kZehnZeilenUndDrei);
    QVERIFY(liste);
    QSignalSpy klicks(liste.get(), &NetFarben::ListClick);
    const int zeilen = QApplication::wheelScrollLines();
    Rad(liste->BildP2(), -1); // one notch towards the user: down the list
    QCOMPARE(liste->Bildlaufwert(), -zeilen);
    QCOMPARE(liste->BildP2()->y(), -zeilen * liste->Zeilenhoehe());
    Rad(liste->BildP2(), 2);
    QCOMPARE(liste->Bildlaufwert(), 0);
    QCOMPARE(liste->Colorindex(), 1);
    QCOMPARE(klicks.size(), 0);
}

void FarblisteTest::tab_undBeschriftung_gebenDerListeDenFokus()
{
    QWidget fenster;
    auto* davor = new QLineEdit(&fenster);
    auto* label = new QLabel(QStringLiteral("&Hintergrundfarbe:"), &fenster);
    auto* liste = new NetFarben(&fenster);
    label->setBuddy(liste);
    auto* danach = new QLineEdit(&fenster);
    auto* anordnung = new QVBoxLayout(&fenster);
    for (QWidget* w : {static_cast<QWidget*>(davor), static_cast<QWidget*>(label),
                       static_cast<QWidget*>(liste), static_cast<QWidget*>(danach)}) {
        anordnung->addWidget(w);
    }
    liste->setMinimumHeight(10 * liste->Zeilenhoehe());
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));

    davor->setFocus();
    QTest::keyClick(davor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), liste->BildP2());
    QVERIFY(liste->hasFocus());
    // The "<" button and the scroll bars are no Tab stops: the next Tab leaves the list.
    QTest::keyClick(liste->BildP2(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(danach));
    // A label's mnemonic focuses its buddy, the list, which hands the focus on.
    QCOMPARE(label->buddy(), static_cast<QWidget*>(liste));
    label->buddy()->setFocus(Qt::ShortcutFocusReason);
    QCOMPARE(QApplication::focusWidget(), liste->BildP2());
    QSignalSpy klicks(liste, &NetFarben::ListClick);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(liste->Colorindex(), 2);
    QCOMPARE(klicks.size(), 1);
}

void FarblisteTest::langeNamen_ganzLesbar()
{
    // The width the editor gives its colour lists (1740 twips), too narrow for
    // "048 LightGoldenrodYellow".
    const auto liste = Gezeigt<NetFarben>(116, 12);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    const int w = liste->BLf()->width();
    const QFontMetrics masse(liste->font());
    const int sichtbar = 116 - w;
    QWidget* bild = liste->BildP2();
    for (int index = 1; index <= 140; ++index) {
        const QString text = QStringLiteral("%1 %2")
                                 .arg(index, 3, 10, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(std::string(Farbname(index)).c_str()));
        QVERIFY2(27 + masse.horizontalAdvance(text) <= bild->width(), qPrintable(text));
        // The full name is in the tooltip too.
        QVERIFY2(TooltipBei(*liste, (index - 1) * h + 1).contains(text.mid(4)), qPrintable(text));
    }
    QVERIFY(27 + masse.horizontalAdvance(QStringLiteral("048 LightGoldenrodYellow")) > sichtbar);

    // A horizontal bar below the list, beside the "<" button, reaches the row's end.
    QScrollBar* quer = liste->Quer();
    QVERIFY(quer->isVisible());
    QCOMPARE(quer->geometry(), QRect(0, liste->height() - w, sichtbar, w));
    QCOMPARE(quer->maximum(), bild->width() - sichtbar);
    quer->setValue(quer->maximum());
    QCOMPARE(bild->x(), -(bild->width() - sichtbar));
    QCOMPARE(bild->x() + bild->width(), sichtbar); // the right end of the widest row shows
    QTest::keyClick(bild, Qt::Key_Left);
    QCOMPARE(bild->x(), -(bild->width() - sichtbar) + h);
    // The rows show above the bar: the last whole row is the one above it.
    QCOMPARE(liste->SichtbareHoehe(), liste->height() - w);
    liste->SetColorindex(100);
    const int zeilen = liste->SichtbareHoehe() / h;
    QCOMPARE(liste->Bildlaufwert(), zeilen - 100);

    // Wide enough: no bar, the whole height for rows.
    liste->resize(kBreit, liste->height());
    QVERIFY(!quer->isVisible());
    QCOMPARE(bild->x(), 0);
    QCOMPARE(liste->SichtbareHoehe(), liste->height());
    // The narrow scroll-bar lists fit their numbers.
    const auto sb = Gezeigt<SbFarben>(59, 12);
    QVERIFY(sb);
    QVERIFY(!sb->Quer()->isVisible());
}

void FarblisteTest::zugang_nameEintraegeUndGewaehlteFarbe()
{
    QWidget seite;
    auto* label = new QLabel(QStringLiteral("Schriftfarbe:"), &seite);
    auto* liste = new NetFarben(&seite);
    label->setBuddy(liste);
    auto* ohneLabel = new SbFarben(&seite);
    liste->setGeometry(0, 20, 200, 150);
    ohneLabel->setGeometry(210, 20, 60, 150);
    seite.show();
    seite.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&seite));

    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(liste->BildP2());
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::List);
    QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Schriftfarbe"));
    QCOMPARE(zugang->childCount(), 140);
    QAccessibleInterface* khaki = zugang->child(37);
    QVERIFY(khaki);
    QCOMPARE(khaki->role(), QAccessible::ListItem);
    QCOMPARE(khaki->text(QAccessible::Name), QStringLiteral("038 Khaki"));
    QCOMPARE(khaki->text(QAccessible::Description), QStringLiteral("38 Khaki - #F0E68C"));
    QCOMPARE(zugang->indexOfChild(khaki), 37);
    QVERIFY(!khaki->state().selected);
    QVERIFY(khaki->state().offscreen);

    // A pick by key: the chosen colour is selected and, with the focus, focused. (The
    // events that tell a screen reader so reach only an active accessibility bridge,
    // which the offscreen platform does not have.)
    liste->BildP2()->setFocus();
    liste->SetColorindex(37);
    QTest::keyClick(liste->BildP2(), Qt::Key_Down);
    QVERIFY(khaki->state().selected);
    QVERIFY(!khaki->state().offscreen);
    QCOMPARE(zugang->text(QAccessible::Value), QStringLiteral("038 Khaki"));
    QVERIFY(!zugang->child(36)->state().selected);
    QVERIFY(liste->BildP2()->hasFocus());
    QVERIFY(khaki->state().focused);
    QCOMPARE(zugang->focusChild(), khaki);
    liste->BildP2()->clearFocus();
    QVERIFY(!khaki->state().focused);
    QCOMPARE(zugang->focusChild(), nullptr);

    // A list without a label still has a name; "[Std]" is its first entry; the "<"
    // button says what it does.
    QAccessibleInterface* sb = QAccessible::queryAccessibleInterface(ohneLabel->BildP2());
    QCOMPARE(sb->text(QAccessible::Name), QStringLiteral("Farbliste"));
    QCOMPARE(sb->childCount(), 141);
    QCOMPARE(sb->child(0)->text(QAccessible::Name), QStringLiteral("[Std]"));
    QCOMPARE(sb->child(48)->text(QAccessible::Name), QStringLiteral("048 LightGoldenrodYellow"));
    QVERIFY(sb->child(0)->state().selected);
    ohneLabel->setAccessibleName(QStringLiteral("Grundfarbe"));
    QCOMPARE(sb->text(QAccessible::Name), QStringLiteral("Grundfarbe"));
    QCOMPARE(QAccessible::queryAccessibleInterface(ohneLabel->BefListe())->text(QAccessible::Name),
             QStringLiteral("Zur aktuellen Auswahl"));
}

void FarblisteTest::fenster_pfeiltasteWaehltUndErneuertVorschau()
{
    test::Testumgebung umgebung;
    QVERIFY(umgebung.Gueltig());
    const auto fenster =
        test::Gestartet(umgebung, [](QWidget*, const MeldungsAnfrage&) { return QMessageBox::Ok; });
    QVERIFY(fenster);
    int neubauten = 0;
    QObject::connect(fenster.get(), &Hauptfenster::BeispieleErneuert,
                     [&neubauten] { ++neubauten; });
    auto* liste = test::Finden<NetFarben>(*fenster, "NetFarben5"); // "Hintergrundfarbe:"
    QVERIFY(liste);
    liste->SetColorindex(20);
    neubauten = 0;
    QTest::keyClick(liste->BildP2(), Qt::Key_Down);
    QCOMPARE(fenster->Einstellungen().AktEinstellung().Hintergrundfarbe, std::int16_t{21});
    QCOMPARE(neubauten, 1);
    QTest::keyClick(liste->BildP2(), Qt::Key_Up);
    QTest::keyClick(liste->BildP2(), Qt::Key_Up);
    QCOMPARE(fenster->Einstellungen().AktEinstellung().Hintergrundfarbe, std::int16_t{19});
    QCOMPARE(neubauten, 3);
}

int main(int argc, char** argv)
{
    return vespera::test::TestsAusfuehren<FarblisteTest>(argc, argv, vespera::test::Browser::Mit);
}

#include "FarblisteTest.moc"
