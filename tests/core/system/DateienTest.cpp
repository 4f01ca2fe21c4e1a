// The bounded reader and the atomic replace: limits, failures that keep the old file,
// temporary files that never follow a link and never stay behind, and a writer killed
// at random points that leaves the old file or the new one, whole.

#include "system/Dateien.h"

#include "../Testordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vespera {
namespace {

namespace fs = std::filesystem;
using test::Testordner;

std::size_t Eintraege(const fs::path& ordner)
{
    std::size_t anzahl = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner)) {
        ++anzahl;
    }
    return anzahl;
}

// ---- Reading --------------------------------------------------------------------------

TEST(DateiLesen, liestBisZurGrenzeUndWeistGroessereUngelesenAb)
{
    Testordner ordner;
    const fs::path datei = ordner.Pfad() / "d.bin";
    struct Fall {
        std::size_t groesse;
        std::uint64_t grenze;
        Lesestatus erwartet;
    };
    const Fall faelle[] = {
        {0, 0, Lesestatus::Gelesen},
        {0, 10, Lesestatus::Gelesen},
        {10, 10, Lesestatus::Gelesen},
        {11, 10, Lesestatus::ZuGross},
        {200'000, 1'000'000, Lesestatus::Gelesen},
        {200'001, 200'000, Lesestatus::ZuGross},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.groesse) + "/" + std::to_string(f.grenze));
        std::string bytes(f.groesse, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(i * 7);
        }
        test::DateiSchreiben(datei, bytes);
        const Dateiinhalt inhalt = DateiLesen(datei, f.grenze);
        EXPECT_EQ(inhalt.Status, f.erwartet);
        if (f.erwartet == Lesestatus::Gelesen) {
            EXPECT_EQ(inhalt.Bytes, bytes);
            EXPECT_TRUE(inhalt.Fehler.empty());
        } else {
            EXPECT_TRUE(inhalt.Bytes.empty());
            EXPECT_NE(inhalt.Fehler.find("zu gro\xDF"), std::string::npos) << inhalt.Fehler;
        }
    }
}

// A sparse file of 3 GB is refused by its size: reading it would take seconds and memory.
TEST(DateiLesen, riesigeDateiWirdNichtGelesen)
{
    Testordner ordner;
    const fs::path datei = ordner.Pfad() / "riesig.dat";
    test::DateiSchreiben(datei, "x");
    fs::resize_file(datei, 3ull * 1024 * 1024 * 1024);
    struct rusage vorher {};
    getrusage(RUSAGE_SELF, &vorher);
    const Dateiinhalt inhalt = DateiLesen(datei, 16u * 1024u * 1024u);
    struct rusage nachher {};
    getrusage(RUSAGE_SELF, &nachher);
    EXPECT_EQ(inhalt.Status, Lesestatus::ZuGross);
    EXPECT_LT(nachher.ru_maxrss - vorher.ru_maxrss, 64 * 1024) << "kilobytes";
}

TEST(DateiLesen, fehlendeOrdnerUndFifoWerdenBenannt)
{
    Testordner ordner;
    const fs::path fifo = ordner.Pfad() / "rohr";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Fall {
        fs::path pfad;
        Lesestatus status;
        const char* text;
    };
    const Fall faelle[] = {
        {ordner.Pfad() / "fehlt", Lesestatus::Fehlt, "gibt es nicht"},
        {ordner.Pfad(), Lesestatus::KeineDatei, "keine gew\xF6hnliche Datei"},
        {fifo, Lesestatus::KeineDatei, "keine gew\xF6hnliche Datei"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.string());
        const Dateiinhalt inhalt = DateiLesen(f.pfad, 1000);
        EXPECT_EQ(inhalt.Status, f.status);
        EXPECT_NE(inhalt.Fehler.find(f.text), std::string::npos) << inhalt.Fehler;
        EXPECT_NE(inhalt.Fehler.find(f.pfad.filename().string()), std::string::npos);
    }
}

// ---- Writing --------------------------------------------------------------------------

TEST(DateiErsetzen, ersetztUndLaesstNichtsZurueck)
{
    for (const Sicherung sicherung : {Sicherung::Ohne, Sicherung::AufPlatte}) {
        Testordner ordner;
        const fs::path ziel = ordner.Pfad() / "seite.html";
        ASSERT_TRUE(DateiErsetzen(ziel, "alt", sicherung));
        EXPECT_EQ(test::DateiLesen(ziel), "alt");
        const Schreibergebnis e = DateiErsetzen(ziel, "neu und l\xE4nger", sicherung);
        EXPECT_TRUE(e.Ok);
        EXPECT_TRUE(e.Fehler.empty());
        EXPECT_EQ(test::DateiLesen(ziel), "neu und l\xE4nger");
        EXPECT_EQ(Eintraege(ordner.Pfad()), 1u);
        // An ordinary file of the user, not the temporary file's owner-only rights.
        struct stat info {};
        ASSERT_EQ(stat(ziel.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0044, 0044u & ~static_cast<unsigned>(umask(umask(0))));
    }
}

TEST(DateiErsetzen, unmoeglicheZieleMeldenFehler)
{
    Testordner ordner;
    test::DateiSchreiben(ordner.Pfad() / "datei", "x");
    fs::create_directories(ordner.Pfad() / "ordner" / "voll");
    test::DateiSchreiben(ordner.Pfad() / "ordner" / "voll" / "inhalt", "x");
    const fs::path ziele[] = {
        ordner.Pfad() / "fehlt" / "seite.html", // no such folder
        ordner.Pfad() / "datei" / "seite.html", // a file where the folder should be
        ordner.Pfad() / "ordner" / "voll",      // a folder where the file should be
    };
    for (const auto& ziel : ziele) {
        SCOPED_TRACE(ziel.string());
        const Schreibergebnis e = DateiErsetzen(ziel, "neu");
        EXPECT_FALSE(e.Ok);
        EXPECT_FALSE(e.Fehler.empty());
    }
    EXPECT_EQ(test::DateiLesen(ordner.Pfad() / "datei"), "x");
    EXPECT_EQ(Eintraege(ordner.Pfad() / "ordner"), 1u);
    EXPECT_EQ(Eintraege(ordner.Pfad()), 2u);
}

// A link planted where a temporary file might be created is never written through, and
// a link at the target is replaced, not followed; also when a stale listing calls the
// target missing.
TEST(DateiErsetzen, folgtKeinerVerknuepfung)
{
    for (const Zielstand stand : {Zielstand::Unbekannt, Zielstand::Fehlt}) {
        Testordner ordner;
        const fs::path fremd = ordner.Pfad() / "fremd.txt";
        test::DateiSchreiben(fremd, "fremd");
        const fs::path ziel = ordner.Pfad() / "ilOptions4.dat";
        for (const char* name : {"ilOptions4.dat.neu", ".vespera-neu.ilOptions4.dat.XXXXXX"}) {
            fs::create_symlink(fremd, ordner.Pfad() / name);
        }
        fs::create_symlink(fremd, ziel);
        ASSERT_TRUE(DateiErsetzen(ziel, "neu", Sicherung::AufPlatte, stand));
        EXPECT_EQ(test::DateiLesen(fremd), "fremd");
        EXPECT_FALSE(fs::is_symlink(ziel));
        EXPECT_EQ(test::DateiLesen(ziel), "neu");
    }
}

// Sets the process's umask for one test and restores it.
class Umask {
public:
    explicit Umask(mode_t maske) : alt_(umask(maske)) {}
    ~Umask() { umask(alt_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t alt_;
};

// Records the name of the temporary file the bytes go to.
class NamensSenke : public Schreibsenke {
public:
    bool Schreiben(int datei, std::string_view bytes) override
    {
        Namen.push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(datei)).filename());
        return senke_.Schreiben(datei, bytes);
    }
    std::vector<std::string> Namen;

private:
    Dateisenke senke_;
};

// An existing file's rights go to the new one, also those the umask would take away; a
// new file gets the rights of any new file, whether its absence is known or asked for. A
// file that a stale listing calls missing is replaced all the same, with a new file's
// rights.
TEST(DateiErsetzen, rechteDerAltenOderEinerNeuenDatei)
{
    const Umask maske(022);
    struct Fall {
        const char* name;
        int alteRechte; // -1: no old file
        Zielstand stand;
        unsigned rechte;
    };
    const Fall faelle[] = {
        {"gruppe.html", 0664, Zielstand::Unbekannt, 0664},
        {"privat.html", 0600, Zielstand::Unbekannt, 0600},
        {"neu.html", -1, Zielstand::Unbekannt, 0644},
        {"bekannt-neu.html", -1, Zielstand::Fehlt, 0644},
        {"veraltet.html", 0600, Zielstand::Fehlt, 0644},
    };
    Testordner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path ziel = ordner.Pfad() / f.name;
        if (f.alteRechte >= 0) {
            test::DateiSchreiben(ziel, "alt");
            ASSERT_EQ(chmod(ziel.c_str(), static_cast<mode_t>(f.alteRechte)), 0);
        }
        ASSERT_TRUE(DateiErsetzen(ziel, "neu", Sicherung::Ohne, f.stand));
        EXPECT_EQ(test::DateiLesen(ziel), "neu");
        struct stat info {};
        ASSERT_EQ(stat(ziel.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, f.rechte);
    }
    EXPECT_EQ(Eintraege(ordner.Pfad()), std::size(faelle));
}

// The temporary files have the form the clean-up looks for, each a fresh name.
TEST(DateiErsetzen, temporaerdateienHabenDieFormDerAufraeumung)
{
    Testordner ordner;
    NamensSenke senke;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(DateiErsetzen(ordner.Pfad() / "0101.html", "x", Sicherung::Ohne, senke));
    }
    ASSERT_EQ(senke.Namen.size(), 20u);
    for (const auto& name : senke.Namen) {
        EXPECT_TRUE(IstTemporaerdateiName(name)) << name;
        EXPECT_EQ(name.rfind(".vespera-neu.0101.html.", 0), 0u) << name;
    }
    std::sort(senke.Namen.begin(), senke.Namen.end());
    EXPECT_EQ(std::unique(senke.Namen.begin(), senke.Namen.end()), senke.Namen.end());
    EXPECT_EQ(Eintraege(ordner.Pfad()), 1u);
}

// A listing knows a name as missing only in its own folder, and only when it could list
// the folder whole; the clean-up's listing leaves out what it removed.
TEST(Ordnerbestand, kenntFehlendeNamenNurImEigenenOrdner)
{
    Testordner ordner;
    const fs::path p = ordner.Pfad();
    test::DateiSchreiben(p / "0101.html", "seite");
    fs::create_directory(p / "unter");
    test::DateiSchreiben(p / ".vespera-neu.0102.html.a1B2c3", "halb");
    fs::last_write_time(p / ".vespera-neu.0102.html.a1B2c3",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    test::DateiSchreiben(p / ".vespera-neu.0103.html.a1B2c3", "halb, frisch");

    Ordnerbestand aufgeraeumt;
    EXPECT_EQ(VerwaisteTemporaerdateienEntfernen(p, aufgeraeumt), 1u);
    const Ordnerbestand gelistet(p);
    struct Fall {
        fs::path ziel;
        Zielstand stand;
        Zielstand nachAufraeumen;
    };
    const Fall faelle[] = {
        {p / "0101.html", Zielstand::Unbekannt, Zielstand::Unbekannt},
        {p / "unter", Zielstand::Unbekannt, Zielstand::Unbekannt},
        {p / "0104.html", Zielstand::Fehlt, Zielstand::Fehlt},
        {p / ".vespera-neu.0102.html.a1B2c3", Zielstand::Fehlt, Zielstand::Fehlt},
        {p / ".vespera-neu.0103.html.a1B2c3", Zielstand::Unbekannt, Zielstand::Unbekannt},
        {p / "unter" / "0104.html", Zielstand::Unbekannt, Zielstand::Unbekannt}, // another folder
        {fs::path("0104.html"), Zielstand::Unbekannt, Zielstand::Unbekannt},
        {p / "..", Zielstand::Unbekannt, Zielstand::Unbekannt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ziel.string());
        EXPECT_EQ(gelistet.Stand(f.ziel), f.stand);
        EXPECT_EQ(aufgeraeumt.Stand(f.ziel), f.nachAufraeumen);
        EXPECT_EQ(Ordnerbestand().Stand(f.ziel), Zielstand::Unbekannt);
    }
    // A folder that cannot be listed tells nothing.
    Ordnerbestand fehlt;
    EXPECT_EQ(VerwaisteTemporaerdateienEntfernen(p / "fehlt", fehlt), 0u);
    for (const Ordnerbestand& b :
         {fehlt, Ordnerbestand(p / "fehlt"), Ordnerbestand(p / "0101.html")}) {
        EXPECT_EQ(b.Stand(p / "fehlt" / "0101.html"), Zielstand::Unbekannt);
        EXPECT_EQ(b.Stand(p / "0101.html" / "x"), Zielstand::Unbekannt);
    }
}

TEST(VerwaisteTemporaerdateien, nurDieEigenenGewoehnlichenDateienVerschwinden)
{
    Testordner ordner;
    const fs::path p = ordner.Pfad();
    test::DateiSchreiben(p / ".vespera-neu.0101.html.a1B2c3", "halb");
    test::DateiSchreiben(p / ".vespera-neu.ilOptions4.dat.Zz9yY8", "halb");
    test::DateiSchreiben(p / "0101.html", "seite");
    test::DateiSchreiben(p / "vespera-neu.x", "fremd");
    fs::create_directory(p / ".vespera-neu.ordner.a1B2c3");
    fs::create_symlink(p / "0101.html", p / ".vespera-neu.link.a1B2c3");
    // Left by a killed writer long ago.
    for (const auto& eintrag : fs::directory_iterator(p)) {
        std::error_code e;
        fs::last_write_time(eintrag.path(),
                            fs::file_time_type::clock::now() - std::chrono::hours(1), e);
    }
    EXPECT_EQ(VerwaisteTemporaerdateienEntfernen(p), 2u);
    EXPECT_FALSE(fs::exists(p / ".vespera-neu.0101.html.a1B2c3"));
    EXPECT_FALSE(fs::exists(p / ".vespera-neu.ilOptions4.dat.Zz9yY8"));
    EXPECT_EQ(test::DateiLesen(p / "0101.html"), "seite");
    EXPECT_TRUE(fs::exists(p / "vespera-neu.x"));
    EXPECT_TRUE(fs::is_directory(p / ".vespera-neu.ordner.a1B2c3"));
    EXPECT_TRUE(fs::is_symlink(p / ".vespera-neu.link.a1B2c3"));
    EXPECT_EQ(VerwaisteTemporaerdateienEntfernen(p / "fehlt"), 0u);
}

// A living writer's file is never taken, nor a user's file that only begins like ours.
TEST(VerwaisteTemporaerdateien, frischeUndFremdeDateienBleiben)
{
    Testordner ordner;
    const fs::path p = ordner.Pfad();
    const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(1);
    struct Fall {
        const char* name;
        bool alt;
        bool entfernt;
    };
    const Fall faelle[] = {
        {".vespera-neu.0101.html.a1B2c3", true, true},
        {".vespera-neu.0102.html.a1B2c3", false, false}, // a writer is still at it
        {".vespera-neu.notizen.txt", true, false},       // the user's own file
        {".vespera-neu.notizen.abcde", true, false},     // five letters: not mkstemp's
        {".vespera-neu.notizen.abc-ef", true, false},
        {".vespera-neu..a1B2c3", true, false}, // no target name
        {".vespera-neu.a1B2c3", true, false},
    };
    for (const Fall& fall : faelle) {
        test::DateiSchreiben(p / fall.name, "x");
        if (fall.alt) {
            fs::last_write_time(p / fall.name, alt);
        }
    }
    EXPECT_EQ(VerwaisteTemporaerdateienEntfernen(p), 1u);
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fs::exists(p / fall.name), !fall.entfernt) << fall.name;
    }
}

// Only a name of exactly the writer's form is taken: prefix, target name, ".", six
// letters or digits. Each part of the form wrong once, beside names of the right form
// at their shortest and with odd target names; every file left long ago.
TEST(VerwaisteTemporaerdateien, nurDerGenaueNameDesSchreibers)
{
    Testordner ordner;
    const fs::path p = ordner.Pfad();
    const std::pair<std::string, bool> faelle[] = {
        // The writer's form.
        {".vespera-neu.0101.html.a1B2c3", true},
        {".vespera-neu.x.000000", true},
        {".vespera-neu.ilOptions4.dat.ZZZZZZ", true},
        {".vespera-neu.T\xC3\xA4gliche Losungen 2026 00.wwo.zzzzzz", true},
        {".vespera-neu.a.b.c.Q9q9Q9", true},
        // The prefix.
        {"vespera-neu.0101.html.a1B2c3", false},
        {"..vespera-neu.0101.html.a1B2c3", false},
        {"x.vespera-neu.0101.html.a1B2c3", false},
        {".Vespera-neu.0101.html.a1B2c3", false},
        {".vespera_neu.0101.html.a1B2c3", false},
        {".vespera-alt.0101.html.a1B2c3", false},
        {".vespera-ne.0101.html.a1B2c3", false},
        {".vespera-neu0101.html.a1B2c3", false},
        {".vespera-neu-0101.html.a1B2c3", false},
        // The target name.
        {".vespera-neu..a1B2c3", false},
        {".vespera-neu.a1B2c3", false},
        // The "." before the six characters.
        {".vespera-neu.notizen", false},
        {".vespera-neu.notizena1B2c3", false},
        {".vespera-neu.0101.htmla1B2c3", false},
        {".vespera-neu.0101.html-a1B2c3", false},
        {".vespera-neu.0101.html_a1B2c3", false},
        // The six letters or digits.
        {".vespera-neu.0101.html.a1B2c", false},
        {".vespera-neu.0101.html.a1B2c3d", false},
        {".vespera-neu.0101.html.", false},
        {".vespera-neu.0101.html.-1B2c3", false},
        {".vespera-neu.0101.html.a1B-c3", false},
        {".vespera-neu.0101.html.a1B2c-", false},
        {".vespera-neu.0101.html.a1 2c3", false},
        {".vespera-neu.0101.html.a1B2\xC3\xA4", false},
        // Something after them.
        {".vespera-neu.0101.html.a1B2c3~", false},
        {".vespera-neu.0101.html.a1B2c3.bak", false},
    };
    const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::size_t eigene = 0;
    for (const auto& [name, eigen] : faelle) {
        test::DateiSchreiben(p / name, "x");
        fs::last_write_time(p / name, alt);
        eigene += eigen ? 1 : 0;
    }
    EXPECT_EQ(VerwaisteTemporaerdateienEntfernen(p), eigene);
    for (const auto& [name, eigen] : faelle) {
        EXPECT_EQ(fs::exists(p / name), !eigen) << name;
        EXPECT_EQ(IstTemporaerdateiName(name), eigen) << name;
    }
}

// A temporary file goes once it is 15 minutes old, not before: a file a living writer
// fills never counts as left behind, and one from a clock set ahead waits.
TEST(VerwaisteTemporaerdateien, erstNachFuenfzehnMinuten)
{
    Testordner ordner;
    const fs::path p = ordner.Pfad();
    const auto jetzt = fs::file_time_type::clock::now();
    using std::chrono::minutes;
    const std::tuple<const char*, fs::file_time_type, bool> faelle[] = {
        {".vespera-neu.jetzt.a1B2c3", jetzt, false},
        {".vespera-neu.zukunft.a1B2c3", jetzt + minutes(60), false},
        {".vespera-neu.vor14.a1B2c3", jetzt - minutes(14), false},
        {".vespera-neu.vor16.a1B2c3", jetzt - minutes(16), true},
        {".vespera-neu.gestern.a1B2c3", jetzt - minutes(24 * 60), true},
    };
    for (const auto& [name, zeit, entfernt] : faelle) {
        test::DateiSchreiben(p / name, "x");
        fs::last_write_time(p / name, zeit);
    }
    EXPECT_EQ(VerwaisteTemporaerdateienEntfernen(p), 2u);
    for (const auto& [name, zeit, entfernt] : faelle) {
        EXPECT_EQ(fs::exists(p / name), !entfernt) << name;
    }
}

} // namespace
} // namespace vespera
