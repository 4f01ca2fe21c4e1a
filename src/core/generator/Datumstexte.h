#pragma once

// The date texts of the year run: file names and titles of the day pages.

#include <chrono>
#include <string>

namespace vespera {

// "Sonntag" .. "Samstag" for 1 (Sunday) .. 7; "Januar" .. "Dezember" for 1 .. 12.
const std::string& Wochentagname(int wochentag);
const std::string& Monatsname(int monat);

// "0301.html"
std::string HtmlDateiName(const std::chrono::year_month_day& datum);
// "Freitag, 1. M\xE4rz 2024"
std::string DatumstitelLang(const std::chrono::year_month_day& datum);
// "01.03.2024"
std::string DatumstitelKurz(const std::chrono::year_month_day& datum);

} // namespace vespera
