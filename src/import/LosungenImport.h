#pragma once

// Import of the publisher's yearly download into the days of one year. Two formats:
// - XML: root "FreeXml", one "Losungen" element per day with "Datum", "Wtag", "Sonntag",
//   "Losungstext", "Losungsvers", "Lehrtext", "Lehrtextvers";
// - tab-separated text: a header line naming those columns, one line per day, UTF-8 or
//   ISO-8859-15.
// The result is either a complete, sound year or a list of German messages; nothing in
// between, so that no data file is ever written from a broken download.

#include "data/JahresdateiSchreiber.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

// Larger files are refused before they are read: a year's download is far below 1 MB.
inline constexpr std::uintmax_t LosungenImportHoechstgroesse = 20u * 1024u * 1024u;

// A text of a day may have at most this many characters: real ones are under 1,000.
inline constexpr std::ptrdiff_t LosungenImportHoechstTextlaenge = 4096;

// At most this many errors are listed; a last message counts the rest.
inline constexpr std::size_t LosungenImportHoechstMeldungen = 20;

struct LosungenImport {
    int Jahr = 0;                      // the year of the days, 0 when none was read
    std::vector<Tagesdatensatz> Tage;  // 1 January first; complete, or empty on errors
    std::vector<std::string> Fehler;   // Windows-1252; empty when the year is sound
    std::vector<std::string> Hinweise; // Windows-1252; things the user may want to check

    bool Gueltig() const { return Fehler.empty() && !Tage.empty(); }
};

// Reads a download from `bytes`: a ZIP archive (see LosungenAusZipLesen); XML when its
// first character (after a byte-order mark and white space) is "<"; tab-separated text
// otherwise.
LosungenImport LosungenLesen(std::string_view bytes);

LosungenImport LosungenAusXmlLesen(std::string_view bytes);
LosungenImport LosungenAusTextLesen(std::string_view bytes);

// Reads the file `datei`; refuses a file above LosungenImportHoechstgroesse before
// reading it.
LosungenImport LosungenAusDateiLesen(const std::filesystem::path& datei);

} // namespace vespera
