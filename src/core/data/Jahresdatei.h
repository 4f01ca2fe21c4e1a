#pragma once

// Reading the year data file "Tägliche Losungen JJJJ 00.wwo" in SystemPfad.

#include "data/JahresdateiQuelle.h"
#include "data/RtfDokument.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vespera {

// Reads record `DatensatzID` (1 = 1 January) of the year `Jahr` (four characters) into
// `dokument` and cleans it up. Returns false on any failure (missing or damaged file,
// bad header, bad index entry); the file is opened and closed for every call.
bool xLosungErmitteln(const std::filesystem::path& systemPfad, std::int32_t DatensatzID,
                      const std::string& Jahr, RtfDokument& dokument);

// The run's check of a year's file: exists, at least 200,000 bytes, right length word,
// format 6666 and year. Yields `Tage` (the day count) when it passes.
std::optional<std::int32_t> JahresdateiPruefen(const std::filesystem::path& systemPfad,
                                               const std::string& Jahr);

// A year file is read whole at the start of a run, so that a file replaced during the
// run cannot mix two editions. Real ones are about 250 KB; 366 records of the longest
// readable length fit far below this limit.
inline constexpr std::uint64_t JahresdateiHoechstgroesse = 32u * 1024u * 1024u;

// A year file in memory, checked as JahresdateiPruefen checks it.
struct GeladeneJahresdatei {
    std::string Bytes;
    std::int32_t Tage = 0;
};

// Reads the year's file whole (at most JahresdateiHoechstgroesse bytes) and checks it as
// JahresdateiPruefen does. Nothing when it is missing, too large or fails the checks.
std::optional<GeladeneJahresdatei> JahresdateiLaden(const std::filesystem::path& systemPfad,
                                                    const std::string& Jahr);

} // namespace vespera
