/*
 * Decides which entries of a year folder only one form writes and deletes them when the other form
 * runs. NurKlassischeDatei matches a fixed list of names plus the print-page pattern.
 * AndereFormEntfernen picks that test or modern::NurModerneDatei, the opposite of the form being
 * written, gathers the matches while listing the folder, then removes them.
 */
#include "generator/Formwechsel.h"

#include "modern/Formdateien.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <vector>

namespace vespera {

namespace fs = std::filesystem;

bool NurKlassischeDatei(std::string_view name)
{
    static constexpr std::array<std::string_view, 11> kNamen = {
        "xgdown001.gif",    "xgnext001.gif",        "xgoup001.gif",         "xgprev001.gif",
        "xgdown009.gif",    "xgnext009.gif",        "xgoup009.gif",         "xgprev009.gif",
        "xdruckformat.gif", "framesetnachladen.js", "framesetnachladenx.js"};
    if (std::find(kNamen.begin(), kNamen.end(), name) != kNamen.end()) {
        return true;
    }
    // A print page: "d" + four digits + ".html".
    const auto ziffer = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // The size check comes first, so the indexing and substr never run on short names.
    // "d0301.html" is 10 characters with four digits and passes; "d301.html" is 9 and fails.
    return name.size() == 10 && name[0] == 'd' &&
           std::all_of(name.begin() + 1, name.begin() + 5, ziffer) && name.substr(5) == ".html";
}

void AndereFormEntfernen(const fs::path& jahresordner, Ausgabeform form)
{
    const auto fremd = form == Ausgabeform::Modern ? NurKlassischeDatei : modern::NurModerneDatei;
    std::error_code fehler;
    // Matches are removed only after the listing ends, so the folder does not change while the
    // iterator walks it. A listing error simply ends the loop, and removal errors are dropped.
    std::vector<fs::path> weg;
    for (fs::directory_iterator it(jahresordner, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (fremd(name)) {
            weg.push_back(it->path());
        }
    }
    for (const auto& pfad : weg) {
        fs::remove_all(pfad, fehler);
    }
}

} // namespace vespera
