// The list of a year's files for the upload and the ZIP: which files of a small output
// root go, in which order, and which entries are left out.

#include "Testordner.h"

#include "einbettung/Versand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace vespera {
namespace {

namespace fs = std::filesystem;

enum class Art {
    Datei,   // a regular file holding its own path below the output root
    Ordner,  // an empty folder
    Verweis, // a symbolic link to `ziel` below the test folder, outside the output root
    Rohr,    // a named pipe
};

struct Eintrag {
    const char* pfad; // below the output root
    Art art = Art::Datei;
    const char* ziel = nullptr;
};

struct Fall {
    const char* name;
    std::vector<Eintrag> baum;
    const char* jahr;
    bool jahrVorhanden;
    std::vector<std::string> dateien;
    std::vector<std::string> ausgelassen;
};

// Builds `baum` below `wurzel`/losung beside a folder "draussen" with a file and a folder
// that links may point to; returns the output root.
fs::path Aufbauen(const fs::path& wurzel, const std::vector<Eintrag>& baum)
{
    const fs::path losung = wurzel / "losung";
    fs::create_directories(losung);
    fs::create_directories(wurzel / "draussen" / "ordner");
    test::DateiSchreiben(wurzel / "draussen" / "geheim.txt", "GEHEIM");
    test::DateiSchreiben(wurzel / "draussen" / "ordner" / "0101.html", "GEHEIM");
    for (const Eintrag& e : baum) {
        const fs::path pfad = losung / e.pfad;
        fs::create_directories(pfad.parent_path());
        switch (e.art) {
        case Art::Datei:
            test::DateiSchreiben(pfad, e.pfad);
            break;
        case Art::Ordner:
            fs::create_directories(pfad);
            break;
        case Art::Verweis:
            fs::create_symlink(wurzel / "draussen" / e.ziel, pfad);
            break;
        case Art::Rohr:
            EXPECT_EQ(mkfifo(pfad.c_str(), 0600), 0) << e.pfad;
            break;
        }
    }
    return losung;
}

TEST(Versandliste, JahrDannKalenderDannDieDateienDerWurzelHeuteZuletzt)
{
    const std::vector<Eintrag> klassisch = {
        {"2026/0102.html"},     {"2026/0101.html"},     {"2026/d0101.html"},
        {"2026/kalender.html"}, {"2026/xgnext001.gif"}, {"2026/framesetnachladen.js"},
        {"2025/1231.html"},     {"2027/kalender.html"}, {"anderes.html"},
        {"heute.html"},
    };
    auto mit = [](std::vector<Eintrag> baum, const std::vector<Eintrag>& dazu) {
        baum.insert(baum.end(), dazu.begin(), dazu.end());
        return baum;
    };
    const Fall faelle[] = {
        {"klassisches Jahr: nur heute.html in der Wurzel",
         klassisch,
         "2026",
         true,
         {"2026/0101.html", "2026/0102.html", "2026/d0101.html", "2026/framesetnachladen.js",
          "2026/xgnext001.gif", "2026/kalender.html", "heute.html"},
         {}},
        {"modernes Jahr mit Skript, Stil und Gesamtkalender in der Wurzel",
         {{"2026/0101.html"},
          {"2026/kalender.html"},
          {"2026/losung-0101.js"},
          {"2026/losungen-2026.ics"},
          {"2026/losungen.css"},
          {"2026/favicon.svg"},
          {"heute.html"},
          {"losungen.ics"},
          {"losung-heute.css"},
          {"losung-heute.js"},
          {"2027/0101.html"}},
         "2026",
         true,
         {"2026/0101.html", "2026/favicon.svg", "2026/losung-0101.js", "2026/losungen-2026.ics",
          "2026/losungen.css", "2026/kalender.html", "losung-heute.js", "losung-heute.css",
          "losungen.ics", "heute.html"},
         {}},
        // A classic year in a root where a modern year left the script and the calendar
        // of all years: they go with it, as they serve every year.
        {"klassisches Jahr neben einem modernen",
         mit(klassisch, {{"losung-heute.js"}, {"losungen.ics"}}),
         "2026",
         true,
         {"2026/0101.html", "2026/0102.html", "2026/d0101.html", "2026/framesetnachladen.js",
          "2026/xgnext001.gif", "2026/kalender.html", "losung-heute.js", "losungen.ics",
          "heute.html"},
         {}},
        // Sub-folders are walked (only the year's own kalender.html goes after the days);
        // links are named, never followed, neither to a file nor into a folder; the
        // writers' temporary files stay at home, a user's file that merely begins alike
        // goes.
        {"Unterordner, Verweise, Zwischendateien",
         {{"2026/0101.html"},
          {"2026/kalender.html"},
          {"2026/bilder/pfeil.gif"},
          {"2026/bilder/kalender.html"},
          {"2026/leer", Art::Ordner},
          {"2026/.vespera-neu.0102.html.a1B2c3"},
          {"2026/bilder/.vespera-neu.pfeil.gif.Zz9900"},
          {"2026/.vespera-neu.notizen.txt"},
          {"2026/.vespera-hoch.0103.html"},
          {"2026/0104.html", Art::Verweis, "geheim.txt"},
          {"2026/fremd", Art::Verweis, "ordner"},
          {"2026/rohr", Art::Rohr},
          {"losungen.ics", Art::Ordner},
          {"losung-heute.js", Art::Verweis, "geheim.txt"},
          {"losung-heute.css"},
          {"heute.html", Art::Verweis, "geheim.txt"}},
         "2026",
         true,
         {"2026/.vespera-neu.notizen.txt", "2026/0101.html", "2026/bilder/kalender.html",
          "2026/bilder/pfeil.gif", "2026/kalender.html", "losung-heute.css"},
         {"2026/0104.html", "2026/fremd", "2026/rohr", "losung-heute.js", "losungen.ics",
          "heute.html"}},
        {"fehlendes Jahr: nichts, auch nicht die Dateien der Wurzel",
         mit(klassisch, {{"losungen.ics"}}),
         "2030",
         false,
         {},
         {}},
        {"eine Datei statt des Jahresordners", {{"2026"}, {"heute.html"}}, "2026", false, {}, {}},
        {"leerer Jahresordner",
         {{"2026", Art::Ordner}, {"heute.html"}},
         "2026",
         true,
         {"heute.html"},
         {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        test::Testordner ordner;
        const fs::path losung = Aufbauen(ordner.Pfad(), fall.baum);
        const Versandliste liste = VersandlisteLesen(losung, fall.jahr);
        EXPECT_EQ(liste.JahrVorhanden, fall.jahrVorhanden);
        EXPECT_TRUE(liste.Unlesbar.empty()) << liste.Unlesbar;
        EXPECT_EQ(liste.Vollstaendig(), fall.jahrVorhanden);
        std::vector<std::string> namen;
        for (const auto& [relativ, datei] : liste.Dateien) {
            namen.push_back(relativ);
            // The local file is the one the relative path names.
            EXPECT_EQ(test::DateiLesen(datei), relativ);
        }
        EXPECT_EQ(namen, fall.dateien);
        EXPECT_EQ(liste.Ausgelassen, fall.ausgelassen);
    }
}

// A folder of the year that cannot be listed: nothing goes, and the list names it, so
// that part of a year never goes as the whole, heute.html after it.
TEST(Versandliste, UnlesbarerOrdnerLiefertNichts)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every folder";
    }
    test::Testordner ordner;
    const fs::path losung = Aufbauen(ordner.Pfad(), {{"2026/0101.html"},
                                                     {"2026/kalender.html"},
                                                     {"2026/bilder/pfeil.gif"},
                                                     {"2026/fremd", Art::Verweis, "geheim.txt"},
                                                     {"heute.html"}});
    for (const fs::path& gesperrt : {losung / "2026" / "bilder", losung / "2026"}) {
        SCOPED_TRACE(gesperrt.string());
        ASSERT_EQ(chmod(gesperrt.c_str(), 0), 0);
        const Versandliste liste = VersandlisteLesen(losung, "2026");
        ASSERT_EQ(chmod(gesperrt.c_str(), 0700), 0);
        EXPECT_TRUE(liste.JahrVorhanden);
        EXPECT_EQ(liste.Unlesbar.string(), gesperrt.string());
        EXPECT_FALSE(liste.Vollstaendig());
        EXPECT_TRUE(liste.Dateien.empty());
        EXPECT_TRUE(liste.Ausgelassen.empty());
    }
}

} // namespace
} // namespace vespera
