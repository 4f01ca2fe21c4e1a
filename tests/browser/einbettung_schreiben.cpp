// Writes the embed files of two synthetic years with the core, for the browser check of
// losung-heute.js and the calendar check of the .ics files:
//   <ordner>/losung/losung-heute.js
//   <ordner>/losung/2027/losung-MMDD.js, losungen-2027.ics   a common year
//   <ordner>/losung/2028/losung-MMDD.js, losungen-2028.ics   a leap year, in which
//       15 June has no data file, 1 July's data hold the Losung only and 2 July's data
//       are those of 3 July
//   <ordner>/erwartet-JJJJ.tsv   per day, UTF-8: date, Losung, its reference, Lehrtext,
//                                its reference (as a reader sees them)
// Every day's texts name the day, and carry quotes, markup, a backslash, a semicolon, the
// publisher's quotation marks and dash, and the character references the importer stores
// ("Brot &amp; Wein &lt;3&gt;" for "Brot & Wein <3>"), so that the decoding and the
// escapes are checked end to end. The expectations are written out by hand, not decoded
// by the code under test.

#include "einbettung/Einbettung.h"
#include "system/Dateien.h"
#include "text/Text.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace vespera;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

// A day's texts as the year file holds them, and as a reader must see them.
struct Tagesfall {
    Tageslosung Tag;                     // texts in Windows-1252 with character references
    std::array<std::string, 4> Erwartet; // UTF-8: Losung, its reference, Lehrtext, its reference
};

Tagesfall Texte(const year_month_day& d)
{
    const std::string tag = std::to_string(static_cast<unsigned>(d.day())) + "." +
                            std::to_string(static_cast<unsigned>(d.month())) + "." +
                            std::to_string(static_cast<int>(d.year()));
    const std::string losungStelle = "Jesaja 66," + std::to_string(static_cast<unsigned>(d.day()));
    const std::string monat = std::to_string(static_cast<unsigned>(d.month()));
    Tagesfall f;
    f.Tag.Datum = d;
    f.Tag.Teile.Losung =
        "Der HERR spricht: \x84Ich will euch tr\xF6sten\x93 am " + tag +
        " \x96 Brot &amp; Wein &lt;3&gt; &bdquo;x&ldquo; \"</script><b>nicht fett</b>\"";
    f.Tag.Teile.LosungStelle = losungStelle;
    f.Tag.Teile.Lehrtext = "Seid fr\xF6hlich in Hoffnung; geduldig in Tr\xFC"
                           "bsal \\ am " +
                           tag + " <!-- <script>alert(1)</script> &lt;script&gt;";
    f.Tag.Teile.LehrtextStelle = "R&ouml;mer 12," + monat;
    f.Erwartet = {
        "Der HERR spricht: \xE2\x80\x9EIch will euch tr\xC3\xB6sten\xE2\x80\x9C am " + tag +
            " \xE2\x80\x93 Brot & Wein <3> \xE2\x80\x9Ex\xE2\x80\x9C \"</script><b>nicht fett</b>\"",
        losungStelle,
        "Seid fr\xC3\xB6hlich in Hoffnung; geduldig in Tr\xC3\xBC"
        "bsal \\ am " +
            tag + " <!-- <script>alert(1)</script> <script>",
        "R\xC3\xB6mer 12," + monat,
    };
    return f;
}

std::vector<Tagesfall> Jahr(int jahr)
{
    std::vector<Tagesfall> tage;
    for (sys_days t = sys_days{year{jahr} / January / 1}; t <= sys_days{year{jahr} / December / 31};
         t += days{1}) {
        tage.push_back(Texte(year_month_day{t}));
    }
    return tage;
}

bool ErwartungSchreiben(const fs::path& datei, const std::vector<Tagesfall>& faelle)
{
    std::string text;
    for (const auto& fall : faelle) {
        const auto zwei = [](unsigned n) {
            return std::string(n < 10 ? "0" : "") + std::to_string(n);
        };
        const year_month_day& d = fall.Tag.Datum;
        text += std::to_string(static_cast<int>(d.year())) + "-" +
                zwei(static_cast<unsigned>(d.month())) + "-" + zwei(static_cast<unsigned>(d.day()));
        for (const auto& teil : fall.Erwartet) {
            text += "\t" + teil;
        }
        text += "\n";
    }
    return DateiErsetzen(datei, text).Ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: einbettung_schreiben <ordner>\n";
        return 2;
    }
    const fs::path wurzel = argv[1];
    const fs::path losung = wurzel / "losung";
    Schreibbilanz bilanz;
    for (const int jahr : {2027, 2028}) {
        const fs::path jahresordner = losung / std::to_string(jahr);
        fs::create_directories(jahresordner);
        const auto faelle = Jahr(jahr);
        std::vector<Tageslosung> tage;
        for (const auto& fall : faelle) {
            tage.push_back(fall.Tag);
        }
        EinbettungSchreiben(losung, jahresordner, jahr, tage, bilanz);
        if (!ErwartungSchreiben(wurzel / ("erwartet-" + std::to_string(jahr) + ".tsv"), faelle)) {
            std::cerr << "cannot write the expectations\n";
            return 1;
        }
    }
    if (bilanz.Fehlgeschlagen > 0) {
        std::cerr << Cp1252ZuUtf8(bilanz.ErsterFehler) << "\n";
        return 1;
    }

    // Damaged data, as a cut upload or a stray copy would leave them.
    const fs::path j2028 = losung / "2028";
    fs::remove(j2028 / "losung-0615.js");
    const std::string halb =
        "typeof losungHeuteDaten===\"function\"&&losungHeuteDaten({\"datum\":\"2028-07-01\","
        "\"titel\":\"Samstag, 1. Juli 2028\",\"losung\":{\"einleitung\":\"\",\"text\":"
        "\"Nur die Losung am 1.7.2028\",\"stelle\":\"Psalm 1,1\"}});\n";
    const Tagesfall dritter = Texte(year_month_day{year{2028}, July, day{3}});
    if (!DateiErsetzen(j2028 / "losung-0701.js", halb).Ok ||
        !DateiErsetzen(j2028 / "losung-0702.js", TagesdatenBauen(dritter.Tag)).Ok) {
        std::cerr << "cannot write the damaged data\n";
        return 1;
    }
    return 0;
}
