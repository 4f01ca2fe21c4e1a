#pragma once

// The two documents that come with the program, in the folder "Hilfe" beside it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vespera {

inline constexpr std::string_view HilfeOrdner = "Hilfe";
inline constexpr std::string_view HilfeDatei = "Hilfe zum Vespera.rtf";
inline constexpr std::string_view NutzungDatei = "Nutzungsbedingungen.rtf";

// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> RtfDateiLesen(const std::filesystem::path& pfad);

} // namespace vespera
