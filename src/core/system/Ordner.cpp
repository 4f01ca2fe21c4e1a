/*
 * Creates the program's folders, checks the shipped files and builds the year list from the data
 * files in the System folder. OrdnerEinrichten takes the output root, which
 * LosungPfadZuDatenordner can supply. Its SystemPfad feeds Startpruefung and JahreslisteAufbauen,
 * and that year list together with LosungPfad feeds StartjahrWaehlen. File system errors are
 * swallowed, so a failed step just leaves a folder missing or a name off the list.
 */
#include "system/Ordner.h"

#include "text/Text.h"

#include <algorithm>
#include <system_error>

namespace vespera {

namespace fs = std::filesystem;

namespace {

void OrdnerAnlegen(const fs::path& pfad)
{
    std::error_code fehler;
    fs::create_directory(pfad, fehler); // existing or impossible: skipped silently
}

// "?" in the pattern stands for exactly one character; everything else must match.
bool PasstZuMuster(std::string_view name, std::string_view muster)
{
    // '?' replaces exactly one character, so a name of any other length never matches.
    if (name.size() != muster.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (muster[i] != '?' && muster[i] != name[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

fs::path LosungPfadZuDatenordner(const fs::path& datenOrdner)
{
    // Without a per-user data folder the output root lies below the file system's
    // root, never below whatever the current folder happens to be.
    const fs::path basis = datenOrdner.empty() ? fs::path("/") : datenOrdner;
    // An empty data folder gives /Lumbra/Vespera/Internet/losung.
    return basis / "Lumbra" / "Vespera" / "Internet" / "losung";
}

Ordner OrdnerEinrichten(const fs::path& programmOrdner, const fs::path& losungPfad)
{
    Ordner ordner;
    ordner.ProgPfad = programmOrdner;
    OrdnerAnlegen(ordner.ProgPfad / "Hilfe");
    ordner.SystemPfad = ordner.ProgPfad / "System";
    OrdnerAnlegen(ordner.SystemPfad);
    // Create the output root one level after another, as far as it goes.
    fs::path teil;
    // Iterating a path yields its elements, the root first for an absolute path, so each prefix is
    // created in turn. A parent that cannot be made silently makes its children fail too.
    for (const auto& stueck : losungPfad) {
        teil /= stueck;
        OrdnerAnlegen(teil);
    }
    ordner.LosungPfad = losungPfad;
    return ordner;
}

const std::vector<std::string>& ProgrammDateien()
{
    static const std::vector<std::string> dateien = {
        "xgdown001.gif",   "xgnext001.gif", "xgoup001.gif", "xgprev001.gif", "xdruckformat.gif",
        "xgdown009.gif",   "xgnext009.gif", "xgoup009.gif", "xgprev009.gif", "beisp.html",
        "frameindex.html", "oben.html",     "unten.html",
    };
    return dateien;
}

std::optional<std::string> Startpruefung(const fs::path& systemPfad)
{
    for (const auto& datei : ProgrammDateien()) {
        std::error_code fehler;
        // On an error exists returns false with the error set, so a file that cannot be checked
        // counts as missing.
        if (!fs::exists(systemPfad / datei, fehler)) {
            return datei;
        }
    }
    return std::nullopt;
}

std::string StartpruefungsMeldung(const std::string& dateiname, char trenner)
{
    std::string text = "[Programmpfad]";
    text += trenner;
    text += "System";
    text += trenner;
    text += dateiname;
    text += Zeilenende;
    text += "Die Datei ist besch\xE4"
            "digt oder nicht vorhanden!";
    text += Absatzende;
    text += "Sie k\xF6nnen das Problem nur durch eine Neuinstallation des Programms beheben.";
    return text;
}

std::string JahresdateiName(const std::string& jahr)
{
    return "T\xE4gliche Losungen " + jahr + " 00.wwo";
}

std::vector<std::string> JahreslisteAufbauen(const fs::path& systemPfad)
{
    // The data file name with four '?' in place of the year.
    const std::string muster = JahresdateiName("????");
    std::vector<std::string> namen;
    std::error_code fehler;
    for (fs::directory_iterator it(systemPfad, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        std::error_code artFehler;
        if (!it->is_regular_file(artFehler)) {
            continue;
        }
        const std::string name = PfadZuCp1252(it->path().filename());
        if (PasstZuMuster(name, muster)) {
            namen.push_back(name);
        }
    }
    std::sort(namen.begin(), namen.end());
    std::vector<std::string> jahre;
    for (const auto& name : namen) {
        // Characters 18 to 21 hold the year, so "Tägliche Losungen 2024 00.wwo" gives "2024" (the
        // ä is one Windows-1252 byte). A year with blanks at either end shrinks when trimmed and
        // is dropped.
        std::string jahr = BlankTrimmen(name.substr(18, 4));
        if (jahr.size() == 4) {
            jahre.push_back(jahr);
        }
    }
    return jahre;
}

std::string StartjahrWaehlen(const std::vector<std::string>& jahre,
                             const std::filesystem::path& losungPfad)
{
    if (jahre.empty()) {
        return {};
    }
    std::string zuletztGemacht;
    std::filesystem::file_time_type zuletzt{};
    // Walks back from the newest year, so the first year without a readable calendar page wins.
    // Any error reading its time counts as not made, not only a missing file.
    for (auto jahr = jahre.rbegin(); jahr != jahre.rend(); ++jahr) {
        std::error_code fehler;
        const auto zeit = std::filesystem::last_write_time(
            losungPfad / PfadAusCp1252(*jahr) / KalenderseitenDatei, fehler);
        if (fehler) {
            // The newest year still to be made.
            return *jahr;
        }
        // Among made years the latest write time wins. On a tie the later year, which is seen
        // first, is kept.
        if (zuletztGemacht.empty() || zeit > zuletzt) {
            zuletztGemacht = *jahr;
            zuletzt = zeit;
        }
    }
    return zuletztGemacht;
}

} // namespace vespera
