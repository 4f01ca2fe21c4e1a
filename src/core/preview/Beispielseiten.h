#pragma once

// The two sample pages of the settings page's preview: a day page with fixed texts
// ("temp.html") and the calendar cut down to January and February ("tempk.html"), both
// built from the look being edited. Every link that would leave the page leads back to
// it; only the privacy link keeps its real target. The window shows both through the
// shipped page "beisp.html".

#include "generator/Ausgabeform.h"
#include "settings/Einstellung.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vespera {

inline constexpr const char* BeispielLosungDatei = "temp.html";
inline constexpr const char* BeispielKalenderDatei = "tempk.html";
inline constexpr const char* BeispielRahmenDatei = "beisp.html";

// The sample day page, complete (Windows-1252, CR LF, final CR LF).
std::string BeispielLosungBauen(const Einstellung& e);

// The sample calendar, complete (Windows-1252, CR LF, ends in CR LF CR LF).
std::string BeispielKalenderBauen(const Einstellung& e);

// The modern samples: the same fixed day and January and February 2002, built by the
// modern pages with their style inline and every link back to the page (the privacy
// link keeps its target). Plain ASCII (characters above 127 as references), so the
// window, which reads the samples as Windows-1252 for its in-place update, shows them
// right; the style inline, so an in-place update needs no file beside them.
// `gemeinde`, the congregation's name (UTF-8, "" none), heads them as on the year's pages.
std::string ModerneBeispielLosungBauen(const Einstellung& e, std::string_view gemeinde = {});
std::string ModerneBeispielKalenderBauen(const Einstellung& e, std::string_view gemeinde = {});

// What the preview writers need of the window.
struct Vorschau {
    std::filesystem::path SystemPfad;
    // Set while the editor fills its controls from a record: the writers do nothing.
    bool AktualisierungGesperrt = false;
    // The congregation's name over the modern samples (UTF-8); "" none.
    std::string Gemeinde{};
};

// Writes SystemPfad/"temp.html" from `AktEinstellung` (old file deleted first, then the
// page in one piece). Does nothing while AktualisierungGesperrt is set. File errors are
// not reported; the return value says whether the file was written.
bool hBeispielLosungAktualisieren(const Vorschau& vorschau, const Einstellung& AktEinstellung);

// The same for SystemPfad/"tempk.html" and the sample calendar.
bool hBeispielKalenderAktualisieren(const Vorschau& vorschau, const Einstellung& AktEinstellung);

// The two samples as built and written: the texts go to the window's preview in place,
// the files serve the frame page "beisp.html" when it loads afresh.
struct Beispieltexte {
    std::string Losung;   // the day page, the bytes of "temp.html"
    std::string Kalender; // the calendar, the bytes of "tempk.html"
    // True when both files were written.
    bool Geschrieben = false;
};

// Both samples, the calendar first, built and written into SystemPfad. `form` chooses
// classic or modern samples. While AktualisierungGesperrt is set nothing is built or
// written: both texts stay empty.
Beispieltexte BeispieleAktualisieren(const Vorschau& vorschau, const Einstellung& AktEinstellung,
                                     Ausgabeform form = Ausgabeform::Klassisch);

} // namespace vespera
