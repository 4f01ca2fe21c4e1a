#pragma once

// Text inside the core is Windows-1252, one byte per character, held in std::string.
// These helpers convert at the edges (file names, terminal output, importers).

#include <filesystem>
#include <string>
#include <string_view>

namespace vespera {

inline constexpr std::string_view Zeilenende = "\r\n";
inline constexpr std::string_view Absatzende = "\r\n\r\n";

// Windows-1252 -> UTF-8. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number.
std::string Cp1252ZuUtf8(std::string_view text);

// UTF-8 -> Windows-1252. A character that Windows-1252 cannot hold, and every byte of
// malformed UTF-8, becomes "?".
std::string Utf8ZuCp1252(std::string_view text);

// Unicode code point -> Windows-1252 byte; returns false when it has none.
bool CodepointZuCp1252(char32_t codepoint, char& ergebnis);

// Windows-1252 byte -> Unicode code point.
char32_t Cp1252ZuCodepoint(unsigned char byte);

// Removes blanks (only the space character) at both ends, as the settings rules ask.
std::string BlankTrimmen(std::string_view text);

// A file-system path from a Windows-1252 file name (UTF-8 on disk).
std::filesystem::path PfadAusCp1252(std::string_view name);

// Windows-1252 text of a path (for messages); characters it cannot hold become "?".
std::string PfadZuCp1252(const std::filesystem::path& pfad);

} // namespace vespera
