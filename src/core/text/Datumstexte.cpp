/*
 * Builds the German date texts of the page writers from std::chrono dates. Weekday and month names
 * come from fixed tables, numbers from Zweistellig, and the day pages' file name and long and
 * short titles combine these helpers.
 */
#include "text/Datumstexte.h"

#include <array>

namespace vespera {

namespace {

// The year in plain decimal with no padding, so year 987 gives "987".
std::string Jahreszahl(const std::chrono::year_month_day& datum)
{
    return std::to_string(static_cast<int>(datum.year()));
}

} // namespace

std::string Zweistellig(unsigned zahl)
{
    // Takes only the tens and units digits, so 7 gives "07" and 42 gives "42".
    return {static_cast<char>('0' + zahl / 10 % 10), static_cast<char>('0' + zahl % 10)};
}

const std::string& Wochentagname(int wochentag)
{
    static const std::array<std::string, 7> namen = {
        "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    // Wraps any int into 0..6, negatives included: 1 gives index 0 ("Sonntag"), 8 gives 0 again,
    // and 0 gives ((-1 % 7) + 7) % 7 = 6 ("Samstag").
    return namen[static_cast<std::size_t>((wochentag - 1) % 7 + 7) % 7];
}

const std::string& Monatsname(int monat)
{
    static const std::array<std::string, 12> namen = {
        "Januar", "Februar", "M\xE4rz",   "April",   "Mai",      "Juni",
        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // Wraps months the same way: 13 gives "Januar" and 0 gives "Dezember".
    return namen[static_cast<std::size_t>((monat - 1) % 12 + 12) % 12];
}

std::string HtmlDateiName(const std::chrono::year_month_day& datum)
{
    // The name holds no year, so 5 December of any year gives "1205.html".
    return Zweistellig(static_cast<unsigned>(datum.month())) +
           Zweistellig(static_cast<unsigned>(datum.day())) + ".html";
}

std::string DatumstitelLang(const std::chrono::year_month_day& datum)
{
    const std::chrono::weekday tag{std::chrono::sys_days{datum}};
    // c_encoding(): 0 = Sunday; the names count from 1 = Sunday.
    return Wochentagname(static_cast<int>(tag.c_encoding()) + 1) + ", " +
           std::to_string(static_cast<unsigned>(datum.day())) + ". " +
           Monatsname(static_cast<int>(static_cast<unsigned>(datum.month()))) + " " +
           Jahreszahl(datum);
}

std::string DatumstitelKurz(const std::chrono::year_month_day& datum)
{
    return Zweistellig(static_cast<unsigned>(datum.day())) + "." +
           Zweistellig(static_cast<unsigned>(datum.month())) + "." + Jahreszahl(datum);
}

} // namespace vespera
