#pragma once

// The date texts of every page writer (Windows-1252): names of weekdays and months, the
// day pages' file names and titles, two-digit numbers.

#include <chrono>
#include <string>

namespace vespera {

// "Sonntag" .. "Samstag" for 1 (Sunday) .. 7; "Januar" .. "Dezember" for 1 .. 12.
const std::string& Wochentagname(int wochentag);
const std::string& Monatsname(int monat);

// "05" for 5: a day, month or time of day in two digits (0 .. 99).
std::string Zweistellig(unsigned zahl);

// "0301.html"
std::string HtmlDateiName(const std::chrono::year_month_day& datum);
// "Freitag, 1. M\xE4rz 2024"
std::string DatumstitelLang(const std::chrono::year_month_day& datum);
// "01.03.2024"
std::string DatumstitelKurz(const std::chrono::year_month_day& datum);

} // namespace vespera
