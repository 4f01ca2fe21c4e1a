// The two colour list widgets on the offscreen platform: presses, tooltips, the scroll
// bar and the "<" button, the marker's inversion on screen, and the layout.

#include "Fensterhilfen.h"
#include "farbliste/NetFarben.h"
#include "farbliste/SbFarben.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace vespera;

namespace {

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

// Selects `index`, scrolls the bar to `wert` and takes a shot.
QImage AufnahmeBei(Farbliste& liste, int index, int wert)
{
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
            const QRgb erwartet = invertiert.contains(x, y) ? Invertiert(nicht.pixel(x, y))
                                                            : nicht.pixel(x, y);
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
};

void FarblisteTest::druck_waehltZeileUndMeldetEinmal()
{
    const auto liste = Gezeigt<NetFarben>(200, 12);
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
    const auto liste = Gezeigt<NetFarben>(200, 12);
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
    const auto liste = Gezeigt<NetFarben>(200, 12);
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
    const auto net = Gezeigt<NetFarben>(200, 12);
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
    const auto liste = Gezeigt<NetFarben>(200, 10, kZehnZeilenUndDrei);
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
    liste.resize(200, 10 * liste.Zeilenhoehe() + kZehnZeilenUndDrei);
    liste.SetColorindex(100);
    QCOMPARE(liste.Bildlaufwert(), -90);
    QCOMPARE(liste.BLf()->maximum(), 130);
}

void FarblisteTest::bildlaufleiste_verschiebtListe()
{
    const auto liste = Gezeigt<NetFarben>(200, 10, kZehnZeilenUndDrei);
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
    const auto liste = Gezeigt<NetFarben>(200, 10, kZehnZeilenUndDrei);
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
    QSignalSpy sbKlicks(sb.get(), &SbFarben::SbListClick);
    QTest::mouseClick(sb->BefListe(), Qt::LeftButton);
    QCOMPARE(sb->Bildlaufwert(), -91);
    QCOMPARE(sbKlicks.size(), 0);
}

void FarblisteTest::markierung_invertiertTextteil()
{
    const auto liste = Gezeigt<NetFarben>(200, 12);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    const int bildbreite = liste->BildP2()->width();
    QCOMPARE(bildbreite, 200 - liste->BLf()->width());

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
    QCOMPARE(mit.pixel(10, mitte) & 0xFFFFFF, 0xF0E68Cu);  // the swatch keeps its colour
    QCOMPARE(mit.pixel(26, mitte) & 0xFFFFFF, 0xFFFFFFu);  // so does the gap

    // Row 1 at the top position (row 2, marked in the second shot, left out).
    const QImage eins = AufnahmeBei(*liste, 1, 0);
    const QImage zwei = AufnahmeBei(*liste, 2, 0);
    QCOMPARE(Vergleichen(eins, zwei, QRect(0, 0, bildbreite, h),
                         QRect(27, 0, bildbreite - 27, h - 1)),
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
    const auto liste = Gezeigt<NetFarben>(180, 10, kZehnZeilenUndDrei);
    QVERIFY(liste);
    const int h = liste->Zeilenhoehe();
    const int w = liste->BLf()->width();
    QVERIFY(w > 0);
    const int hoehe = liste->height();
    QCOMPARE(liste->BLf()->geometry(), QRect(180 - w, 0, w, hoehe - w));
    QCOMPARE(liste->BefListe()->geometry(), QRect(180 - w + 1, hoehe - w, w - 1, w));
    QCOMPARE(liste->BildP2()->geometry(), QRect(0, 0, 180 - w, 141 * h));

    // A taller control: fewer values to scroll, a larger step; the list keeps its place
    // within the new range.
    liste->SetColorindex(140);
    QCOMPARE(liste->Bildlaufwert(), -130);
    liste->resize(240, 20 * h + kZehnZeilenUndDrei); // a shown control is laid out at once
    QCOMPARE(liste->BLf()->maximum(), 120);
    QCOMPARE(liste->BLf()->pageStep(), 19);
    QCOMPARE(liste->Bildlaufwert(), -120);
    QCOMPARE(liste->BildP2()->y(), -120 * h);
    QCOMPARE(liste->BildP2()->width(), 240 - w);
    QCOMPARE(liste->BefListe()->geometry(), QRect(240 - w + 1, liste->height() - w, w - 1, w));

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
    QSignalSpy klicks(liste.get(), &SbFarben::SbListClick);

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

int main(int argc, char** argv)
{
    return vespera::test::TestsAusfuehren<FarblisteTest>(argc, argv, vespera::test::Browser::Ohne);
}

#include "FarblisteTest.moc"
