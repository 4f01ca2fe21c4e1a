#pragma once

// The today page "heute.html" in the output root and the frameset reload script
// "framesetnachladen.js" in a year folder.

#include "generator/Seitenbausteine.h"
#include "settings/Einstellung.h"

#include <filesystem>
#include <string>

namespace vespera {

// The today page: the same bytes for every look and year. Its script forwards to
// "20" + the last two digits of the year + "/" + MMDD + ".html".
const std::string& HeuteSeiteText();

// Writes LosungPfad/"heute.html"; a failed write is counted in `bilanz`.
void hHeuteSeiteErstellen(const std::filesystem::path& LosungPfad, Schreibbilanz* bilanz = nullptr);

// The three lines of the script for FramesetDatei (trimmed); "" when FramesetNachladen
// is 0 or the trimmed file name is empty, i.e. when no script is written.
std::string FramesetScriptText(const Einstellung& e);

// Deletes "framesetnachladen.js" and "framesetnachladenx.js" from `Pfad`, then writes
// "framesetnachladen.js" when the look asks for it; a failed write is counted in `bilanz`.
void hScriptFramesetNachladen(const std::filesystem::path& Pfad, const Einstellung& e,
                              Schreibbilanz* bilanz = nullptr);

} // namespace vespera
