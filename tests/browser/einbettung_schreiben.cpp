// Writes the embed files of two synthetic years with the core, for the browser check of
// losung-heute.js and the calendar check of the .ics files:
//   <ordner>/losung/losung-heute.js
//   <ordner>/losung/2027/losung-MMDD.js, losungen-2027.ics   a common year
//   <ordner>/losung/2028/losung-MMDD.js, losungen-2028.ics   a leap year, in which
//       15 June has no data file, 1 July's data hold the Losung only and 2 July's data
//       are those of 3 July
//   <ordner>/erwartet-JJJJ.tsv   per day, UTF-8: date, Losung, its reference, Lehrtext,
//                                its reference (as a reader sees them)
// Every day's texts name the day, and carry quotes, markup, a backslash, a semicolon and
// the publisher's quotation marks and dash, so that the escapes are checked end to end.

#include "einbettung/Einbettung.h"
#include "system/Dateien.h"
#include "text/Text.h"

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

TagestextTeile Texte(const year_month_day& d)
{
    const std::string tag = std::to_string(static_cast<unsigned>(d.day())) + "." +
                            std::to_string(static_cast<unsigned>(d.month())) + "." +
                            std::to_string(static_cast<int>(d.year()));
    TagestextTeile t;
    t.Losung = "Der HERR spricht: \x84Ich will euch tr\xF6sten\x93 am " + tag +
               " \x96 \"</script><b>nicht fett</b>\"";
    t.LosungStelle = "Jesaja 66," + std::to_string(static_cast<unsigned>(d.day()));
    t.Lehrtext = "Seid fr\xF6hlich in Hoffnung; geduldig in Tr\xFC"
                 "bsal \\ am " +
                 tag + " <!--";
    t.LehrtextStelle = "R\xF6mer 12," + std::to_string(static_cast<unsigned>(d.month()));
    return t;
}

std::vector<Tageslosung> Jahr(int jahr)
{
    std::vector<Tageslosung> tage;
    for (sys_days t = sys_days{year{jahr} / January / 1}; t <= sys_days{year{jahr} / December / 31};
         t += days{1}) {
        const year_month_day d{t};
        tage.push_back({d, Texte(d)});
    }
    return tage;
}

bool ErwartungSchreiben(const fs::path& datei, const std::vector<Tageslosung>& tage)
{
    std::string text;
    for (const auto& tag : tage) {
        const auto zwei = [](unsigned n) {
            return std::string(n < 10 ? "0" : "") + std::to_string(n);
        };
        const std::string datum = std::to_string(static_cast<int>(tag.Datum.year())) + "-" +
                                  zwei(static_cast<unsigned>(tag.Datum.month())) + "-" +
                                  zwei(static_cast<unsigned>(tag.Datum.day()));
        text += datum + "\t" + Cp1252ZuUtf8(tag.Teile.Losung) + "\t" +
                Cp1252ZuUtf8(tag.Teile.LosungStelle) + "\t" + Cp1252ZuUtf8(tag.Teile.Lehrtext) +
                "\t" + Cp1252ZuUtf8(tag.Teile.LehrtextStelle) + "\n";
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
        const auto tage = Jahr(jahr);
        EinbettungSchreiben(losung, jahresordner, jahr, tage, bilanz);
        if (!ErwartungSchreiben(wurzel / ("erwartet-" + std::to_string(jahr) + ".tsv"), tage)) {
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
    const Tageslosung dritter{year_month_day{year{2028}, July, day{3}},
                              Texte(year_month_day{year{2028}, July, day{3}})};
    if (!DateiErsetzen(j2028 / "losung-0701.js", halb).Ok ||
        !DateiErsetzen(j2028 / "losung-0702.js", TagesdatenBauen(dritter)).Ok) {
        std::cerr << "cannot write the damaged data\n";
        return 1;
    }
    return 0;
}
