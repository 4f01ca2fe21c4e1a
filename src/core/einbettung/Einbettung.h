#pragma once

// Today's watchword in any web page, and the year as a calendar to subscribe to.
//
// Beside the modern pages a run writes:
//   <Ausgabewurzel>/losung-heute.js      the script a web master includes in another site;
//                                        it fills every element with the attribute
//                                        data-losung with today's Losung and Lehrtext
//   <Ausgabewurzel>/losung-heute.css     an optional, plain look for what the script
//                                        shows; every rule of the host site wins over it
//   <Jahresordner>/losung-MMDD.js        one small data script per day, loaded by the one
//                                        above through a script element (so it works from
//                                        any other domain, without CORS headers)
//   <Jahresordner>/losungen-JJJJ.ics     the year as an iCalendar file, one all-day event
//                                        per day
//   <Ausgabewurzel>/losungen.ics         the events of every year in the output root, so
//                                        that members subscribe once for all years
// Scripts and data are plain ASCII (every other character as a JavaScript escape), so
// they read the same whatever charset the host page or the server announces. The texts
// are decoded once (ReferenzenAufloesen: "Brot &amp; Wein" shows as "Brot & Wein"), then
// escaped for the data script or the calendar; the script sets them as text, never as
// markup.
// A day is written only with all four of its parts: never one verse without the other.

#include "data/Tagestext.h"
#include "system/Dateien.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

// One day of the year: its date and its texts (Windows-1252, as read from the year file).
struct Tageslosung {
    std::chrono::year_month_day Datum;
    TagestextTeile Teile;
};

// The script in the output root.
inline constexpr std::string_view HeuteSkriptDatei = "losung-heute.js";

// The optional style sheet for the script's elements in the output root, beside it.
inline constexpr std::string_view HeuteStilDatei = "losung-heute.css";

// The calendar of all years in the output root.
inline constexpr std::string_view GesamtkalenderDatei = "losungen.ics";

// "losung-0229.js": the day's data script in the year folder.
std::string TagesdatenDateiName(const std::chrono::year_month_day& datum);

// "losungen-2028.ics": the year's calendar file in the year folder.
std::string KalenderdateiName(int jahr);

// True for every name EinbettungSchreiben writes into a year folder (the day data
// scripts and the calendar file), so that a run of the classic form can remove them.
// The classic pages' names (MMDD.html, dMMDD.html, kalender.html, *.gif,
// framesetnachladen.js) are never among them.
bool IstEinbettungsdatei(std::string_view dateinameImJahresordner);

// True when the Losung, the Lehrtext and both references are there (not only blanks,
// also once their character references are decoded).
bool TagVollstaendig(const TagestextTeile& teile);

// ---- The pure builders ------------------------------------------------------------

// The text of losung-heute.js; the same for every year and every look. Plain ASCII. It
// sets the texts as text nodes and loads the day's data through a Trusted Types policy
// ("vespera-losung") where the browser has them, so a host page that enforces Trusted
// Types gets no error: the watchword, or the element as the page wrote it.
std::string HeuteSkriptBauen();

// The text of losung-heute.css; the same for every year and every look. Plain ASCII,
// every selector inside ":where(...)", so its rules have no specificity and any rule of
// the host site's own style sheets wins, whatever their order.
std::string HeuteStilBauen();

// The data script of one day: one call of the function that losung-heute.js defines,
// with the date, the date's title, and both verses as plain text (references decoded,
// the introduction before the first colon apart, as the day page sets it apart), ASCII
// only.
std::string TagesdatenBauen(const Tageslosung& tag);

// The iCalendar file of year `jahr`: one all-day event for each complete day of `tage`
// that falls in that year (a date given twice counts once). The same days give the same
// bytes: the UIDs come from the date, the time stamp is fixed per year. With the
// edition's public address (`internetadresse`, "https://www.gemeinde.de/losung/") each
// event carries the URL of its day page; without it none.
std::string KalenderBauen(int jahr, const std::vector<Tageslosung>& tage,
                          std::string_view internetadresse = {});

// One calendar with the events of the year calendars `jahreskalender` (files as
// KalenderBauen writes them, in the order given). Each event is taken over unchanged,
// with its UID, so a subscriber sees the same events as in the year's file; anything in
// a file that is no complete event is left out.
std::string GesamtkalenderBauen(const std::vector<std::string>& jahreskalender);

// `text` (UTF-8) as a JavaScript string literal in double quotes, ASCII only: quotes,
// backslashes, "<" and ">" (so that "</script>" and "<!--" never appear), controls,
// U+2028/U+2029 and every other non-ASCII character as \uXXXX (surrogate pairs above
// U+FFFF). Malformed UTF-8 becomes U+FFFD.
std::string JsZeichenkette(std::string_view text);

// `text` (UTF-8) escaped as an iCalendar TEXT value: backslash, semicolon, comma and
// newline get a backslash; other controls are dropped.
std::string IcsText(std::string_view text);

// Appends one content line (UTF-8, without line end) to `ausgabe`, folded so that no
// line exceeds 75 octets (continuations begin with one space), never inside a UTF-8
// sequence, each line ended with CR LF.
void IcsZeileAnhaengen(std::string& ausgabe, std::string_view zeile);

// ---- Writing ----------------------------------------------------------------------

// Writes losung-heute.js and losung-heute.css into `ausgabeWurzel`, and into
// `jahresordner` (which must exist) the data script of each complete day of `tage` in
// year `jahr` and the year's calendar file. Data scripts of days not written now are
// removed, so no stale day stays. Every file goes through DateiErsetzen; each failed
// write is counted in `bilanz`.
void EinbettungSchreiben(const std::filesystem::path& ausgabeWurzel,
                         const std::filesystem::path& jahresordner, int jahr,
                         const std::vector<Tageslosung>& tage, Schreibbilanz& bilanz,
                         std::string_view internetadresse = {});

// Writes GesamtkalenderDatei into `ausgabeWurzel` from the year calendars of its year
// folders (four digits), ascending. A failed write is counted in `bilanz`.
void GesamtkalenderSchreiben(const std::filesystem::path& ausgabeWurzel, Schreibbilanz& bilanz);

} // namespace vespera
