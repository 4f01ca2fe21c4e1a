// The year list follows the System folder: a data file written or removed by another
// process shows without a restart, and a burst of changes is reported once.

#include "gemeinsam/Jahresbeobachter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace vespera;

namespace {

fs::path Jahresdatei(const fs::path& ordner, const char* jahr)
{
    return ordner / (std::string("T\xC3\xA4gliche Losungen ") + jahr + " 00.wwo");
}

} // namespace

class JahresbeobachterTest : public QObject {
    Q_OBJECT
private slots:
    void neueUndEntfernteJahre_WerdenGemeldet()
    {
        QTemporaryDir tmp;
        const fs::path ordner = tmp.path().toStdString();
        std::ofstream(Jahresdatei(ordner, "2026")) << "x";
        Jahresbeobachter beobachter(ordner);
        QCOMPARE(beobachter.Jahre(), std::vector<std::string>{"2026"});
        QSignalSpy geaendert(&beobachter, &Jahresbeobachter::JahreGeaendert);

        // Written the way the importer writes: a temporary file, then renamed.
        std::ofstream(ordner / "neu.tmp") << "x";
        fs::rename(ordner / "neu.tmp", Jahresdatei(ordner, "2031"));
        QVERIFY(geaendert.wait(5000));
        QCOMPARE(geaendert.count(), 1);
        QCOMPARE(beobachter.Jahre(), (std::vector<std::string>{"2026", "2031"}));

        fs::remove(Jahresdatei(ordner, "2026"));
        QVERIFY(geaendert.wait(5000));
        QCOMPARE(beobachter.Jahre(), std::vector<std::string>{"2031"});
    }

    void andereDateien_MeldenNichts()
    {
        QTemporaryDir tmp;
        const fs::path ordner = tmp.path().toStdString();
        Jahresbeobachter beobachter(ordner);
        QSignalSpy geaendert(&beobachter, &Jahresbeobachter::JahreGeaendert);
        std::ofstream(ordner / "temp.html") << "<html>";
        QVERIFY(!geaendert.wait(800));
    }
};

QTEST_GUILESS_MAIN(JahresbeobachterTest)
#include "JahresbeobachterTest.moc"
