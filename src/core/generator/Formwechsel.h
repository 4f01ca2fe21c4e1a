#pragma once

// The change between the two forms of the web edition: a run of one form removes from
// the year folder every file that only the other form writes.

#include "generator/Ausgabeform.h"

#include <filesystem>
#include <string_view>

namespace vespera {

// True for an entry (file name, no path) of a year folder that only the classic form
// writes: the print pages "dMMDD.html", the arrow images of both sets, the print button
// image and the frameset reload scripts.
bool NurKlassischeDatei(std::string_view name);

// Removes from `jahresordner` every entry that only the form other than `form` writes
// (a folder with what it holds). Errors are ignored, as for any old file a run replaces.
void AndereFormEntfernen(const std::filesystem::path& jahresordner, Ausgabeform form);

} // namespace vespera
