#pragma once

// Which entries of a year folder belong to the modern form only. A run of the classic
// form removes them (generator/Formwechsel.h), so that no file of the other form is
// left behind; the day pages, the calendar and the today page have the same names in
// both forms and are simply written over.

#include <string_view>

namespace vespera::modern {

// True for an entry (file or folder name, no path) of a year folder that only the modern
// form writes: the style sheet. Whatever else the modern run comes to write into a year
// folder is added here.
bool NurModerneDatei(std::string_view name);

} // namespace vespera::modern
