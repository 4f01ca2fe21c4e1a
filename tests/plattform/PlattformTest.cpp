/*
 * Checks how the platform layer picks the program and working folders, seeds the user's System
 * folder, locks a folder, and builds the window title and translations, all against scratch trees
 * under a temporary root. Each Ordnerfall test gets its own fresh root from the fixture, builds
 * files with Schreiben, calls the function under test, then inspects the disk with Lesen and
 * filesystem queries. The seeding tests call BenutzerSystemEinrichten several times on the same
 * folders, so each step depends on the copies and the hidden delivery list left by the one before.
 */
#include "plattform/Anwendung.h"
#include "plattform/Arbeitsordner.h"
#include "plattform/Sperre.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace vespera::plattform;

namespace {

// Creates missing parent folders first, because an ofstream cannot create directories; binary mode
// keeps the bytes exactly as Lesen will read them back, and an existing file is truncated.
void Schreiben(const fs::path& datei, const std::string& inhalt)
{
    fs::create_directories(datei.parent_path());
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the test goes on.
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// Returns the whole file as raw bytes; a file that does not exist yields an empty string, because
// nothing is inserted into the stringstream.
std::string Lesen(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// QTemporaryDir makes a unique folder per test and removes it with its contents when the fixture
// is destroyed, so no test sees another's files.
class Ordnerfall : public ::testing::Test {
protected:
    QTemporaryDir tmp_;
    // Every path in these tests is built under this root.
    fs::path Wurzel() const { return ZuPfad(tmp_.path()); }
};

} // namespace

// A folder holding System is its own program folder; a bin folder under a prefix resolves to
// prefix/share/vespera where System lives; a folder with neither comes back unchanged.
TEST_F(Ordnerfall, ProgrammOrdner_BauordnerInstallationUndUnbekannt)
{
    const fs::path bau = Wurzel() / "build" / "bin";
    fs::create_directories(bau / "System");
    const fs::path prefix = Wurzel() / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "vespera" / "System");
    const fs::path leer = Wurzel() / "leer";
    fs::create_directories(leer);

    EXPECT_EQ(ProgrammOrdnerFinden(bau), bau);
    EXPECT_EQ(ProgrammOrdnerFinden(prefix / "bin"), prefix / "share" / "vespera");
    EXPECT_EQ(ProgrammOrdnerFinden(leer), leer);
}

// A program folder that is not an installation stays the working place: System is used where it
// is, and only the output path is placed under the data root.
TEST_F(Ordnerfall, BeschreibbarerProgrammordner_BleibtDerArbeitsort)
{
    const fs::path programm = Wurzel() / "programm";
    Schreiben(programm / "System" / "beisp.html", "x");
    const auto wahl = ArbeitsordnerEinrichten(programm, Wurzel() / "daten");
    ASSERT_TRUE(wahl.ergebnis) << wahl.fehler.toStdString();
    EXPECT_FALSE(wahl.ergebnis->imBenutzerordner);
    EXPECT_EQ(wahl.ergebnis->ordner.SystemPfad, programm / "System");
    EXPECT_EQ(wahl.ergebnis->ordner.LosungPfad,
              Wurzel() / "daten" / "Lumbra" / "Vespera" / "Internet" / "losung");
    // No System copy may appear in the data root when the program folder itself is used.
    EXPECT_FALSE(fs::exists(Wurzel() / "daten" / "Lumbra" / "Vespera" / "System"));
}

TEST_F(Ordnerfall, Installation_WirdNieBeschrieben_AuchWennSieEsKoennte)
{
    // Root could write into <prefix>/share/vespera; the program still works from the
    // user folder there.
    const fs::path programm = Wurzel() / "prefix" / "share" / "vespera";
    Schreiben(programm / "System" / "beisp.html", "x");
    const auto wahl = ArbeitsordnerEinrichten(programm, Wurzel() / "daten");
    ASSERT_TRUE(wahl.ergebnis) << wahl.fehler.toStdString();
    EXPECT_TRUE(wahl.ergebnis->imBenutzerordner);
    EXPECT_EQ(wahl.ergebnis->ordner.SystemPfad,
              Wurzel() / "daten" / "Lumbra" / "Vespera" / "System");
    EXPECT_TRUE(fs::exists(wahl.ergebnis->ordner.SystemPfad / "beisp.html"));
    // The empty last component leaves a trailing separator, so Installiert must also recognise the
    // share path in that form, while a build folder is not an installation.
    EXPECT_TRUE(Installiert(Wurzel() / "prefix" / "share" / "vespera" / ""));
    EXPECT_FALSE(Installiert(Wurzel() / "build" / "bin"));
}

// The settings file and an already present yearly file are kept even though they are older, the
// missing yearly file is copied, and temp.html and the lock file are never copied.
TEST_F(Ordnerfall, Benutzerordner_KopiertFehlendes_NieEinstellungenOderJahre)
{
    const fs::path system = Wurzel() / "programm" / "System";
    const fs::path benutzer = Wurzel() / "benutzer";
    const fs::path ziel = benutzer / "System";
    Schreiben(system / "beisp.html", "neu");
    Schreiben(system / "oben.html", "oben");
    Schreiben(system / "ilOptions4.dat", "mitgeliefert");
    Schreiben(system / "T\xC3\xA4gliche Losungen 2026 00.wwo", "mitgeliefert 2026");
    Schreiben(system / "T\xC3\xA4gliche Losungen 2027 00.wwo", "mitgeliefert 2027");
    Schreiben(system / "temp.html", "vorschau");
    Schreiben(system / "vespera.lock", "1");

    Schreiben(ziel / "ilOptions4.dat", "meine Einstellungen");
    Schreiben(ziel / "T\xC3\xA4gliche Losungen 2026 00.wwo", "eingelesen 2026");
    // The user's copies are older than the program's files: time decides nothing.
    const auto frueher = fs::last_write_time(system / "beisp.html") - std::chrono::hours(1);
    fs::last_write_time(ziel / "ilOptions4.dat", frueher);
    fs::last_write_time(ziel / "T\xC3\xA4gliche Losungen 2026 00.wwo", frueher);

    QStringList hinweise;
    // An empty returned string means the folder was set up; notices go to the list passed in.
    ASSERT_TRUE(BenutzerSystemEinrichten(system, benutzer, &hinweise).isEmpty());
    EXPECT_TRUE(hinweise.isEmpty()) << hinweise.join('\n').toStdString();

    EXPECT_EQ(Lesen(ziel / "beisp.html"), "neu");
    EXPECT_EQ(Lesen(ziel / "oben.html"), "oben");
    EXPECT_EQ(Lesen(ziel / "ilOptions4.dat"), "meine Einstellungen");
    EXPECT_EQ(Lesen(ziel / "T\xC3\xA4gliche Losungen 2026 00.wwo"), "eingelesen 2026");
    EXPECT_EQ(Lesen(ziel / "T\xC3\xA4gliche Losungen 2027 00.wwo"), "mitgeliefert 2027");
    EXPECT_FALSE(fs::exists(ziel / "temp.html"));
    EXPECT_FALSE(fs::exists(ziel / "vespera.lock"));
    // No temporary files are left beside the copies; the list of deliveries is hidden.
    int dateien = 0;
    for (const auto& eintrag : fs::directory_iterator(ziel)) {
        dateien += eintrag.path().filename() != ".vespera-lieferung";
    }
    // Five files: beisp.html, oben.html, the settings file and both yearly files.
    EXPECT_EQ(dateien, 5);
}

// A later program version with a changed shipped file, whatever the files' times say:
// a copy still as delivered is replaced; a copy the user changed is kept, the new version
// goes beside it, and the user is told once per new version.
TEST_F(Ordnerfall, Benutzerordner_NeueFassungNachInhalt)
{
    const fs::path system = Wurzel() / "programm" / "System";
    const fs::path benutzer = Wurzel() / "benutzer";
    const fs::path ziel = benutzer / "System";
    Schreiben(system / "beisp.html", "Fassung 1");
    Schreiben(system / "oben.html", "oben 1");
    // The first run copies version 1 and records what was delivered, which the later runs compare
    // against.
    ASSERT_TRUE(BenutzerSystemEinrichten(system, benutzer).isEmpty());

    // The user edits oben.html, backdated; the program ships version 2 of both files,
    // also backdated below the user's copies.
    Schreiben(ziel / "oben.html", "meine Seite");
    // Two hours before the delivered copy, so the user's edited file looks older than anything the
    // program copied.
    const auto frueher = fs::last_write_time(ziel / "beisp.html") - std::chrono::hours(2);
    fs::last_write_time(ziel / "oben.html", frueher);
    Schreiben(system / "beisp.html", "Fassung 2");
    Schreiben(system / "oben.html", "oben 2");
    for (const char* name : {"beisp.html", "oben.html"}) {
        // The shipped files are older still; since beisp.html is replaced anyway, contents and the
        // delivery list decide, not times.
        fs::last_write_time(system / name, frueher - std::chrono::hours(1));
    }

    QStringList hinweise;
    ASSERT_TRUE(BenutzerSystemEinrichten(system, benutzer, &hinweise).isEmpty());
    EXPECT_EQ(Lesen(ziel / "beisp.html"), "Fassung 2");
    EXPECT_EQ(Lesen(ziel / "oben.html"), "meine Seite");
    // The new version goes beside the user's file, with neu inserted before the extension.
    EXPECT_EQ(Lesen(ziel / "oben.neu.html"), "oben 2");
    ASSERT_EQ(hinweise.size(), 1);
    EXPECT_TRUE(hinweise[0].contains(
        QStringLiteral("oben.html\u201C in Ihrem Ordner wurde ge\u00E4ndert")));
    EXPECT_TRUE(hinweise[0].contains(QStringLiteral("oben.neu.html")));

    // Until it is said, it is given again; once said, not again for this version.
    hinweise.clear();
    ASSERT_TRUE(BenutzerSystemEinrichten(system, benutzer, &hinweise).isEmpty());
    EXPECT_EQ(hinweise.size(), 1);
    // Marks the notices for the current shipped contents as told; the next run with unchanged
    // files must report nothing.
    LieferhinweiseGesagt(system, ziel);
    hinweise.clear();
    ASSERT_TRUE(BenutzerSystemEinrichten(system, benutzer, &hinweise).isEmpty());
    EXPECT_TRUE(hinweise.isEmpty());
    EXPECT_EQ(Lesen(ziel / "oben.html"), "meine Seite");

    // Version 3: told again, the file beside it updated; the user's copy still kept.
    Schreiben(system / "oben.html", "oben 3");
    // The list is still empty from the run before, so a size of 1 means exactly one new notice for
    // version 3.
    ASSERT_TRUE(BenutzerSystemEinrichten(system, benutzer, &hinweise).isEmpty());
    EXPECT_EQ(hinweise.size(), 1);
    EXPECT_EQ(Lesen(ziel / "oben.neu.html"), "oben 3");
    EXPECT_EQ(Lesen(ziel / "oben.html"), "meine Seite");

    // A user folder from before the list (no record of what was delivered): a copy that
    // differs is kept, never overwritten unseen.
    fs::remove(ziel / ".vespera-lieferung");
    Schreiben(system / "beisp.html", "Fassung 4");
    hinweise.clear();
    ASSERT_TRUE(BenutzerSystemEinrichten(system, benutzer, &hinweise).isEmpty());
    // Without the list, the copy still holding version 2 can no longer be recognised as delivered,
    // so it is treated like a user's change and kept.
    EXPECT_EQ(Lesen(ziel / "beisp.html"), "Fassung 2");
    EXPECT_EQ(Lesen(ziel / "beisp.neu.html"), "Fassung 4");
    // Two notices, one for each user copy that now differs from the shipped file.
    EXPECT_EQ(hinweise.size(), 2);
}

// A file where the user folder should be makes creating it fail; the message must start with a
// fixed phrase and name the path.
TEST_F(Ordnerfall, Benutzerordner_NichtAnlegbar_MeldungNenntIhn)
{
    const fs::path system = Wurzel() / "programm" / "System";
    Schreiben(system / "beisp.html", "x");
    const fs::path benutzer = Wurzel() / "belegt";
    Schreiben(benutzer, "eine Datei, kein Ordner");

    const QString fehler = BenutzerSystemEinrichten(system, benutzer);
    EXPECT_TRUE(fehler.contains(QString::fromStdString(benutzer.string()))) << fehler.toStdString();
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Der Benutzerordner")));
}

TEST_F(Ordnerfall, Sperre_SchliesstAufEinemOrdnerAus_NieAufZweien)
{
    const fs::path a = Wurzel() / "a";
    const fs::path b = Wurzel() / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    // Taking the lock creates vespera.lock in the locked folder.
    Sperre erste(a);
    ASSERT_TRUE(erste.Nehmen());
    EXPECT_TRUE(fs::exists(a / "vespera.lock"));
    Sperre zweite(a);
    // A second lock object on the same folder is refused while the first holds it.
    EXPECT_FALSE(zweite.Nehmen());
    Sperre andere(b);
    // Locks on different folders do not affect each other.
    EXPECT_TRUE(andere.Nehmen());
    erste.Freigeben();
    // After Freigeben the same folder can be taken again by the object refused before.
    EXPECT_TRUE(zweite.Nehmen());
}

TEST(Anwendung, FenstertitelTraegtDieVersion)
{
    // The exact spacing between the words is part of the expected title.
    EXPECT_EQ(Fenstertitel(),
              QStringLiteral("Vespera    Version  ") + QString::fromLatin1(Version));
    EXPECT_STREQ(Version, "3.8.0");
}

TEST(Anwendung, DeutscheUebersetzungenSindGeladen)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // A QCoreApplication must exist while the translations are loaded and looked up.
    QCoreApplication anwendung(argc, argv);
    EXPECT_EQ(DeutschLaden(), 2);
    // A string from Qt's own platform context proves that Qt's translations were loaded, not only
    // the program's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST_F(Ordnerfall, Ausgabeordner_GewaehlterOderStandard)
{
    // Test mode keeps the per-user settings away from the real ones.
    QStandardPaths::setTestModeEnabled(true);
    const fs::path daten = Wurzel() / "daten";
    // An empty path clears the remembered folder, so the default under the data root applies.
    AusgabeOrdnerMerken({});
    EXPECT_EQ(AusgabeOrdnerStandard(daten), daten / "Lumbra" / "Vespera" / "Internet" / "losung");
    AusgabeOrdnerMerken(Wurzel() / "web");
    EXPECT_EQ(AusgabeOrdnerStandard(daten), Wurzel() / "web");
    AusgabeOrdnerMerken({});
    // Clearing again after a folder was remembered must bring the default back.
    EXPECT_EQ(AusgabeOrdnerStandard(daten), daten / "Lumbra" / "Vespera" / "Internet" / "losung");
}
