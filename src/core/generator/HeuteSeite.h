#pragma once

// The today page "heute.html" in the output root and the frameset reload script
// "framesetnachladen.js" in a year folder.

#include "settings/Einstellung.h"

#include <filesystem>
#include <string>

namespace vespera {

// The today page: the same bytes for every look and year. Its script forwards to
// "20" + the last two digits of the year + "/" + MMDD + ".html".
const std::string& HeuteSeiteText();

// Writes LosungPfad/"heute.html". File errors are ignored.
void hHeuteSeiteErstellen(const std::filesystem::path& LosungPfad);

// The three lines of the script for FramesetDatei (trimmed); "" when FramesetNachladen
// is 0 or the trimmed file name is empty, i.e. when no script is written.
std::string FramesetScriptText(const Einstellung& e);

// Deletes "framesetnachladen.js" and "framesetnachladenx.js" from `Pfad`, then writes
// "framesetnachladen.js" when the look asks for it. File errors are ignored.
void hScriptFramesetNachladen(const std::filesystem::path& Pfad, const Einstellung& e);

} // namespace vespera
