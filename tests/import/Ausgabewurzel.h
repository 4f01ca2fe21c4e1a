#pragma once

// A small output root for the tests of the ZIP for uploading: the modern year 2026 with
// the output root's files, the classic year 2025 beside it, and what must never be
// packed (a link, a writer's temporary file, a name of the upload's). Each file holds
// its own path below the output root.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vespera::testimport {

// The files of 2026 in the order the upload sends them.
inline const std::vector<std::string> ModernesJahr2026 = {
    "2026/0101.html",      "2026/0102.html",         "2026/bilder/pfeil.gif", "2026/favicon.svg",
    "2026/losung-0101.js", "2026/losungen-2026.ics", "2026/losungen.css",     "2026/kalender.html",
    "losung-heute.js",     "losung-heute.css",       "losungen.ics",          "heute.html",
};

inline void AusgabewurzelAnlegen(const std::filesystem::path& losung)
{
    namespace fs = std::filesystem;
    std::vector<std::string> namen = ModernesJahr2026;
    namen.insert(namen.end(),
                 {"2025/0101.html", "2025/kalender.html", "2025/xgnext001.gif",
                  "2026/.vespera-neu.0103.html.a1B2c3", "2026/.vespera-hoch.0104.html"});
    for (const std::string& name : namen) {
        fs::create_directories((losung / name).parent_path());
        std::ofstream(losung / name, std::ios::binary) << name;
    }
    fs::create_symlink(losung / "2025" / "0101.html", losung / "2026" / "verweis.html");
}

} // namespace vespera::testimport
