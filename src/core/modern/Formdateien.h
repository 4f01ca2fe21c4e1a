#pragma once

// Which entries of a year folder belong to the modern form only. A run of the classic
// form removes them (generator/Formwechsel.h), so that no file of the other form is
// left behind; the day pages, the calendar and the today page have the same names in
// both forms and are simply written over.

#include <string_view>

namespace vespera::modern {

// True for an entry (file or folder name, no path) of a year folder that only the modern
// form writes: the style sheet, the icon, the embed data scripts and the year's calendar file.
bool NurModerneDatei(std::string_view name);

} // namespace vespera::modern
