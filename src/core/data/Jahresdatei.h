#pragma once

// Reading the year data file "Tägliche Losungen JJJJ 00.wwo" in SystemPfad.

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

} // namespace vespera
