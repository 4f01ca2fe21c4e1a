#pragma once

// Writing year data files in the format the reader takes (header, index, RTF records).
// Used by the tests for fixtures, by the sample-data tool and by the importer.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vespera {

// One verse with its reference, Windows-1252. `Einleitung` is an optional plain
// introduction that ends with a colon ("Jesus spricht:"); the verse follows in bold.
struct TagesVers {
    std::string Einleitung;
    std::string Vers;
    std::string Stelle;

    bool operator==(const TagesVers&) const = default;
};

struct Tagesdatensatz {
    TagesVers Losung;
    TagesVers Lehrtext;

    bool operator==(const Tagesdatensatz&) const = default;
};

// The complete bytes of a data file for `jahr` with one record per day (365 or 366).
std::string JahresdateiBauen(int jahr, const std::vector<Tagesdatensatz>& tage);

// As above, padded with zero bytes after the records to at least `mindestLaenge`
// bytes (the plain form pads to the 200,000 bytes the year run asks for).
std::string JahresdateiBauen(int jahr, const std::vector<Tagesdatensatz>& tage,
                             std::size_t mindestLaenge);

// One day's record as a word processor writes it: RTF with a font table, the verses
// bold, an introduction plain, every line closed by \par.
std::string DatensatzRtf(const Tagesdatensatz& tag);

// Writes the file through the atomic replace, flushed to disk. Returns false (and
// leaves an old file untouched) on failure; `fehler` then gets the German message.
bool JahresdateiSchreiben(const std::filesystem::path& datei, int jahr,
                          const std::vector<Tagesdatensatz>& tage);
bool JahresdateiSchreiben(const std::filesystem::path& datei, int jahr,
                          const std::vector<Tagesdatensatz>& tage, std::string* fehler);

} // namespace vespera
