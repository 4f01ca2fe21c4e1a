#pragma once

// What of the output root goes to the web space with one year, and in which order. The
// one list behind the upload and behind the ZIP for uploading, so that both carry the
// same files: the year's folder, then the files of the output root that serve every
// year (the embedding script, its style sheet, the calendar of all years, heute.html).

#include "einbettung/Einbettung.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vespera {

// The page in the output root that forwards to today's page.
inline constexpr std::string_view HeuteSeiteDatei = "heute.html";

// The files of the output root that go with every year, in delivery order: the script
// other sites include, its optional style sheet and the calendar of all years (written
// with the modern form, kept by the classic one), then heute.html, the page a visitor
// opens first, last of all.
inline constexpr std::array<std::string_view, 4> Wurzeldateien = {
    HeuteSkriptDatei, HeuteStilDatei, GesamtkalenderDatei, HeuteSeiteDatei};

// The upload sends each file under this prefix and renames it over its place; such a
// name in the output root came from a server, never from a run.
inline constexpr std::string_view HochladePraefix = ".vespera-hoch.";

// One file to deliver: its path relative to the output root ('/'-separated, as it lies
// on the server and in the ZIP) and the local file.
using Versanddatei = std::pair<std::string, std::filesystem::path>;

struct Versandliste {
    // False when the year's folder does not exist or is no folder; the lists are empty.
    bool JahrVorhanden = false;
    // The first folder that could not be listed, empty when every one could. The lists
    // are then empty: part of a year never goes as if it were the whole.
    std::filesystem::path Unlesbar;
    // In delivery order: the year's files by relative path (day pages, images, scripts,
    // also those of sub-folders), then "JAHR/kalender.html", which links every day, then
    // the files of the output root in the order of Wurzeldateien, those present.
    std::vector<Versanddatei> Dateien;
    // Entries left out because they are no regular files (symbolic links, also to files
    // or folders, devices, pipes), relative like the files: the year's by path, then the
    // output root's.
    std::vector<std::string> Ausgelassen;

    bool Vollstaendig() const { return JahrVorhanden && Unlesbar.empty(); }
};

// Lists the year `jahr` (its folder's name, Windows-1252) below the output root
// `losungPfad`: its folder walked with its sub-folders and the files of the output root.
// Regular files only: a link is never followed, neither to a file nor into a folder. The
// writers' temporary files (IstTemporaerdateiName) and names beginning with
// HochladePraefix are neither delivered nor named.
Versandliste VersandlisteLesen(const std::filesystem::path& losungPfad, const std::string& jahr);

} // namespace vespera
