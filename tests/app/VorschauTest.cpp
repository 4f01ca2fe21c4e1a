// The preview browser's in-place update: new pages show without a reload, both frames
// keep their scroll positions, and quick successive edits end with the last one shown.

#include "vorschau/Vorschauaktualisierung.h"

#include "preview/Beispielseiten.h"
#include "settings/Standardwerte.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

using namespace vespera;

namespace {

// A page of the given colour, long enough to scroll.
QString Seite(const QString& farbe)
{
    QString zeilen;
    for (int i = 0; i < 200; ++i) {
        zeilen += QStringLiteral("<p>Zeile %1</p>\n").arg(i);
    }
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
                          "<html><head><title>Vorschau</title></head>\n"
                          "<body bgcolor=\"%1\">\n%2</body></html>\n")
        .arg(farbe, zeilen);
}

void Schreiben(const QString& pfad, const QString& text)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(text.toLatin1());
}

} // namespace

class VorschauTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> ordner_;
    QTemporaryDir& Ordner() { return *ordner_; }
    QWebEngineView* ansicht_ = nullptr;
    Vorschauaktualisierung* vorschau_ = nullptr;

    QVariant Skript(const QString& skript)
    {
        QVariant ergebnis;
        bool fertig = false;
        ansicht_->page()->runJavaScript(skript, [&](const QVariant& wert) {
            ergebnis = wert;
            fertig = true;
        });
        if (!QTest::qWaitFor([&] { return fertig; }, 10000)) {
            return {};
        }
        return ergebnis;
    }
    QString Farbe(const char* rahmen)
    {
        return Skript(QStringLiteral("window.frames['%1'].document.body.getAttribute('bgcolor')")
                          .arg(QLatin1String(rahmen)))
            .toString();
    }
    int Rollstand(const char* rahmen)
    {
        return Skript(QStringLiteral("window.frames['%1'].scrollY").arg(QLatin1String(rahmen)))
            .toInt();
    }

private slots:
    void init()
    {
        ordner_ = std::make_unique<QTemporaryDir>();
        QVERIFY(Ordner().isValid());
        QVERIFY(QFile::copy(QStringLiteral(VESPERA_SYSTEM_QUELLE "/beisp.html"),
                            Ordner().filePath(QStringLiteral("beisp.html"))));
        Schreiben(Ordner().filePath(QStringLiteral("temp.html")), Seite(QStringLiteral("#111111")));
        Schreiben(Ordner().filePath(QStringLiteral("tempk.html")),
                  Seite(QStringLiteral("#222222")));
        ansicht_ = new QWebEngineView;
        ansicht_->resize(800, 400);
        ansicht_->show();
        vorschau_ = new Vorschauaktualisierung(
            ansicht_, QUrl::fromLocalFile(Ordner().filePath(QStringLiteral("beisp.html"))),
            ansicht_);
    }
    void cleanup()
    {
        delete ansicht_;
        ansicht_ = nullptr;
        ordner_.reset();
    }

    void ersteAnzeige_LaedtDieRahmenseiteAusDenDateien()
    {
        QSignalSpy gezeigt(vorschau_, &Vorschauaktualisierung::Gezeigt);
        vorschau_->Zeigen(Seite(QStringLiteral("#111111")), Seite(QStringLiteral("#222222")));
        QVERIFY(gezeigt.wait(20000));
        QCOMPARE(Farbe("Frame_Losung"), QStringLiteral("#111111"));
        QCOMPARE(Farbe("Frame_Kalender"), QStringLiteral("#222222"));
    }

    void aenderung_ErsetztAmOrt_RollstandBleibt()
    {
        QSignalSpy gezeigt(vorschau_, &Vorschauaktualisierung::Gezeigt);
        vorschau_->Neuladen();
        QVERIFY(gezeigt.wait(20000));
        Skript(QStringLiteral("window.frames['Frame_Losung'].scrollTo(0, 300);"
                              "window.frames['Frame_Kalender'].scrollTo(0, 500);"));
        QCOMPARE(Rollstand("Frame_Losung"), 300);
        QCOMPARE(Rollstand("Frame_Kalender"), 500);
        // A marker on the frame page's window survives only an update without reload.
        Skript(QStringLiteral("window.vespera_marke = 7;"));

        vorschau_->Zeigen(Seite(QStringLiteral("#333333")), Seite(QStringLiteral("#444444")));
        QVERIFY(gezeigt.wait(10000));
        QCOMPARE(Farbe("Frame_Losung"), QStringLiteral("#333333"));
        QCOMPARE(Farbe("Frame_Kalender"), QStringLiteral("#444444"));
        QCOMPARE(Rollstand("Frame_Losung"), 300);
        QCOMPARE(Rollstand("Frame_Kalender"), 500);
        QCOMPARE(Skript(QStringLiteral("window.vespera_marke")).toInt(), 7);
    }

    void schnelleFolge_DieLetzteAenderungBleibtStehen()
    {
        QSignalSpy gezeigt(vorschau_, &Vorschauaktualisierung::Gezeigt);
        vorschau_->Neuladen();
        QVERIFY(gezeigt.wait(20000));
        gezeigt.clear();
        for (int i = 0; i < 40; ++i) {
            const QString farbe = QStringLiteral("#%1").arg(i, 6, 10, QLatin1Char('0'));
            vorschau_->Zeigen(Seite(farbe), Seite(farbe));
        }
        QVERIFY(QTest::qWaitFor(
            [&] { return Farbe("Frame_Kalender") == QStringLiteral("#000039"); }, 10000));
        // Stale pages never arrive after the last one.
        QTest::qWait(300);
        QCOMPARE(Farbe("Frame_Losung"), QStringLiteral("#000039"));
        QCOMPARE(Farbe("Frame_Kalender"), QStringLiteral("#000039"));
        // The 40 edits were coalesced, not sent one by one.
        QVERIFY(gezeigt.count() < 40);
    }

    void rollbalkenfarben_WerdenInBeidenWegenAbgebildet()
    {
        // The pages name their colours in the old properties; the preview maps them.
        const QString alt =
            Seite(QStringLiteral("#111111"))
                .replace(
                    QStringLiteral("</head>"),
                    QStringLiteral(
                        "<style type=\"text/css\"><!--\nbody{scrollbar-face-color:\"#FF0000\";}\n--></style></head>"));
        Schreiben(Ordner().filePath(QStringLiteral("tempk.html")), alt);
        QSignalSpy gezeigt(vorschau_, &Vorschauaktualisierung::Gezeigt);
        vorschau_->Neuladen();
        QVERIFY(gezeigt.wait(20000));
        const QString abfrage = QStringLiteral(
            "(function(){var s=window.frames['%1'].document.getElementById('vespera-rollbalken');"
            "return s ? s.textContent : '';})()");
        QVERIFY(QTest::qWaitFor(
            [&] {
                return Skript(abfrage.arg(QLatin1String("Frame_Kalender")))
                    .toString()
                    .contains(QStringLiteral("#FF0000"));
            },
            5000));
        QCOMPARE(Skript(abfrage.arg(QLatin1String("Frame_Losung"))).toString(), QString());

        const QString neu =
            QString(alt).replace(QStringLiteral("#FF0000"), QStringLiteral("#00FF00"));
        vorschau_->Zeigen(neu, Seite(QStringLiteral("#222222")));
        QVERIFY(gezeigt.wait(10000));
        QVERIFY(Skript(abfrage.arg(QLatin1String("Frame_Losung")))
                    .toString()
                    .contains(QStringLiteral("#00FF00")));
        // A page without scroll-bar colours loses the mapped style again.
        QCOMPARE(Skript(abfrage.arg(QLatin1String("Frame_Kalender"))).toString(), QString());
    }

    // The scroll bar as the browser draws it in a frame: each part in the colour the
    // page names for it. The page gives every colour its own value; pixels are read from
    // a picture of the view inside the left frame's vertical scroll bar (16 pixels wide,
    // the up button on top, the thumb below it at the top of the page, the track below
    // the thumb). A part drawn in another colour, or a style the browser rejects (its
    // own grey scroll bar), fails.
    void rollbalkenfarben_JedesTeilImBrowser_data()
    {
        QTest::addColumn<QString>("stil");
        QTest::addColumn<QList<QPoint>>(
            "stellen"); // x in the bar, y from the top (< 0: from the bottom)
        QTest::addColumn<QStringList>("farben");
        const QString alle = QStringLiteral(
            "scrollbar-face-color:#C08040;scrollbar-track-color:#30A0F0;scrollbar-arrow-color:#102030;"
            "scrollbar-highlight-color:#F0F060;scrollbar-3dlight-color:#60F0F0;"
            "scrollbar-shadow-color:#904090;scrollbar-darkshadow-color:#208020;");
        // The up button: outer edge 3dlight (top, left) and darkshadow (bottom, right),
        // inside it highlight and shadow, the face, the arrow in its middle.
        const QList<QPoint> knopf{{0, 5},  {5, 0},  {1, 5},  {5, 1}, {15, 8},
                                  {8, 15}, {14, 8}, {3, 12}, {8, 9}};
        const QStringList knopfFarben{
            QStringLiteral("#60f0f0"), QStringLiteral("#60f0f0"), QStringLiteral("#f0f060"),
            QStringLiteral("#f0f060"), QStringLiteral("#208020"), QStringLiteral("#208020"),
            QStringLiteral("#904090"), QStringLiteral("#c08040"), QStringLiteral("#102030")};
        // The thumb's face just below the button and the track just above the down button.
        QTest::newRow("alle Teile")
            << alle << (QList<QPoint>(knopf) << QPoint(8, 24) << QPoint(8, -20))
            << (QStringList(knopfFarben) << QStringLiteral("#c08040") << QStringLiteral("#30a0f0"));
        // Only the base colour: face and track from it, the track half way to white.
        QTest::newRow("nur Grundfarbe")
            << QStringLiteral("scrollbar-base-color:#204060;")
            << QList<QPoint>{{3, 12}, {8, 24}, {8, -20}}
            << QStringList{QStringLiteral("#204060"), QStringLiteral("#204060"),
                           QStringLiteral("#90a0b0")};
    }

    void rollbalkenfarben_JedesTeilImBrowser()
    {
        QFETCH(QString, stil);
        QFETCH(QList<QPoint>, stellen);
        QFETCH(QStringList, farben);
        const QString seite =
            Seite(QStringLiteral("#FFFFFF"))
                .replace(
                    QStringLiteral("</head>"),
                    QStringLiteral("<style type=\"text/css\"><!--\nbody{%1}\n--></style></head>")
                        .arg(stil));
        Schreiben(Ordner().filePath(QStringLiteral("temp.html")), seite);
        QSignalSpy gezeigt(vorschau_, &Vorschauaktualisierung::Gezeigt);
        vorschau_->Neuladen();
        QVERIFY(gezeigt.wait(20000));
        // The frame's place in the view and its width without the scroll bar.
        QVariantList mass;
        QVERIFY(QTest::qWaitFor(
            [&] {
                mass =
                    Skript(
                        QStringLiteral(
                            "(function(){var f=window.frames['Frame_Losung'];"
                            "if(!f.document.getElementById('vespera-rollbalken'))return null;"
                            "var r=f.frameElement.getBoundingClientRect();"
                            "return [r.left+f.frameElement.clientLeft,r.top+f.frameElement.clientTop,"
                            "f.document.documentElement.clientWidth,f.innerWidth,f.innerHeight];})()"))
                        .toList();
                return mass.size() == 5;
            },
            10000));
        const int links = mass[0].toInt(), oben = mass[1].toInt(), innen = mass[2].toInt();
        const int breite = mass[3].toInt(), hoehe = mass[4].toInt();
        QCOMPARE(breite - innen, 16); // the bar's width as the style sets it
        // The compositor may show the new style a frame later.
        QImage bild;
        QStringList gelesen;
        const auto lesen = [&] {
            bild = ansicht_->grab().toImage();
            gelesen.clear();
            for (const QPoint& p : std::as_const(stellen)) {
                const QPoint ort(links + innen + p.x(), oben + (p.y() < 0 ? hoehe + p.y() : p.y()));
                gelesen << bild.pixelColor(ort).name();
            }
            return gelesen == farben;
        };
        (void)QTest::qWaitFor(lesen, 5000); // each part is checked below, with what was read
        for (int i = 0; i < stellen.size(); ++i) {
            QVERIFY2(gelesen[i] == farben[i],
                     qPrintable(QStringLiteral("(%1,%2): %3 statt %4; alle: %5")
                                    .arg(stellen[i].x())
                                    .arg(stellen[i].y())
                                    .arg(gelesen[i], farben[i], gelesen.join(QLatin1Char(' ')))));
        }
    }

    void moderneBeispiele_WerdenAmOrtErsetzt()
    {
        // The modern samples carry their style inline: an in-place update brings the new
        // look without a reload, and their scroll-bar colours are mapped as well.
        Einstellung e = Standardeinstellung();
        Schreiben(Ordner().filePath(QStringLiteral("temp.html")),
                  QString::fromLatin1(ModerneBeispielLosungBauen(e)));
        Schreiben(Ordner().filePath(QStringLiteral("tempk.html")),
                  QString::fromLatin1(ModerneBeispielKalenderBauen(e)));
        QSignalSpy gezeigt(vorschau_, &Vorschauaktualisierung::Gezeigt);
        vorschau_->Neuladen();
        QVERIFY(gezeigt.wait(20000));
        const QString hintergrund =
            QStringLiteral("getComputedStyle(window.frames['%1'].document.body).backgroundColor");
        QCOMPARE(Skript(hintergrund.arg(QLatin1String("Frame_Losung"))).toString(),
                 QStringLiteral("rgb(255, 255, 255)"));
        Skript(QStringLiteral("window.vespera_marke = 8;"));

        e.Hintergrundfarbe = 59; // Ivory
        e.SbGrundfarbe = 92;     // Navy
        vorschau_->Zeigen(QString::fromLatin1(ModerneBeispielLosungBauen(e)),
                          QString::fromLatin1(ModerneBeispielKalenderBauen(e)));
        QVERIFY(gezeigt.wait(10000));
        for (const char* rahmen : {"Frame_Losung", "Frame_Kalender"}) {
            QCOMPARE(Skript(hintergrund.arg(QLatin1String(rahmen))).toString(),
                     QStringLiteral("rgb(255, 255, 240)"));
        }
        QCOMPARE(
            Skript(QStringLiteral(
                       "window.frames['Frame_Losung'].document.querySelector('h1').textContent"))
                .toString(),
            QStringLiteral("Mittwoch, 2. Januar 2002"));
        QCOMPARE(Skript(QStringLiteral("window.vespera_marke")).toInt(), 8);
        QVERIFY(Skript(QStringLiteral("window.frames['Frame_Losung'].document."
                                      "getElementById('vespera-rollbalken').textContent"))
                    .toString()
                    .contains(QStringLiteral("#000080")));
    }

    void ohneRahmen_FaelltAufNeuladenZurueck()
    {
        // A frame page without the two frames: the in-place update cannot work.
        Schreiben(Ordner().filePath(QStringLiteral("beisp.html")),
                  QStringLiteral("<html><body>leer</body></html>"));
        QSignalSpy gezeigt(vorschau_, &Vorschauaktualisierung::Gezeigt);
        vorschau_->Neuladen();
        QVERIFY(gezeigt.wait(20000));
        QSignalSpy geladen(ansicht_, &QWebEngineView::loadFinished);
        vorschau_->Zeigen(Seite(QStringLiteral("#555555")), Seite(QStringLiteral("#666666")));
        QVERIFY(geladen.wait(20000));
    }
};

QTEST_MAIN(VorschauTest)
#include "VorschauTest.moc"
