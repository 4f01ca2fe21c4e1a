#pragma once

// The three folders of the program, the check of the shipped files and the year list.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vespera {

struct Ordner {
    std::filesystem::path ProgPfad;   // the program's folder
    std::filesystem::path SystemPfad; // ProgPfad/System: data files, settings, shipped files
    std::filesystem::path LosungPfad; // output root of the web edition
};

// The output root below a per-user data folder: <daten>/Lumbra/Vespera/Internet/losung.
std::filesystem::path LosungPfadZuDatenordner(const std::filesystem::path& datenOrdner);

// Determines and creates the folders: ProgPfad/Hilfe, ProgPfad/System and the output
// root with all its parents. Folders that exist or cannot be created are skipped.
Ordner OrdnerEinrichten(const std::filesystem::path& programmOrdner,
                        const std::filesystem::path& losungPfad);

// The files that must lie in SystemPfad, in the order they are checked.
const std::vector<std::string>& ProgrammDateien();

// Name of the first missing shipped file, or nothing when all are present.
std::optional<std::string> Startpruefung(const std::filesystem::path& systemPfad);

// Windows-1252 text of the message for a missing shipped file; `trenner` is the
// platform's path separator.
std::string StartpruefungsMeldung(const std::string& dateiname, char trenner);

// File name of a year's data file, Windows-1252: "Tägliche Losungen 2024 00.wwo".
std::string JahresdateiName(const std::string& jahr);

// The years with a data file in SystemPfad, in ascending order of file name.
std::vector<std::string> JahreslisteAufbauen(const std::filesystem::path& systemPfad);

// The calendar page in a year's folder; its presence means the year has been made.
inline constexpr const char* KalenderseitenDatei = "kalender.html";

// The year the year list selects at start: the newest year of `jahre` whose pages have
// not been made yet below `losungPfad` (no calendar page), else the year made last (the
// newest calendar page), else the first year; empty for an empty list.
std::string StartjahrWaehlen(const std::vector<std::string>& jahre,
                             const std::filesystem::path& losungPfad);

} // namespace vespera
