/*
 * Builds the list of files that go to the web space for one year. OrdnerAufnehmen walks the year
 * folder depth-first and collects regular files, sub-folders and other entries. VersandlisteLesen
 * then empties both lists if any folder fails, sorts them, moves the year's calendar page behind
 * the other year files, and appends the root files that are present.
 */
#include "einbettung/Versand.h"

#include "system/Dateien.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <algorithm>
#include <system_error>

namespace vespera {

namespace fs = std::filesystem;

namespace {

// Adds the entries of `ordner`, named `relativ` below the output root, and of its
// sub-folders to `liste`. False, with the folder in `liste.Unlesbar`, when one cannot be
// listed.
bool OrdnerAufnehmen(const fs::path& ordner, const std::string& relativ, Versandliste& liste)
{
    // Sub-folders are walked only after this folder's iterator has finished, so each of its files
    // comes before any file deeper down.
    std::vector<std::pair<fs::path, std::string>> unterordner;
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler); !fehler && it != fs::directory_iterator();
         it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (IstTemporaerdateiName(name) || name.starts_with(HochladePraefix)) {
            continue;
        }
        const std::string eintrag = relativ + "/" + name;
        // The entry itself, never what a link points to.
        const fs::file_type art = it->symlink_status(fehler).type();
        // A failed status read ends the loop with `fehler` set, so the folder is reported as
        // unreadable below, just as a failed increment would be.
        if (fehler) {
            break;
        }
        if (art == fs::file_type::regular) {
            liste.Dateien.emplace_back(eintrag, it->path());
        } else if (art == fs::file_type::directory) {
            unterordner.emplace_back(it->path(), eintrag);
        } else {
            liste.Ausgelassen.push_back(eintrag);
        }
    }
    if (fehler) {
        liste.Unlesbar = ordner;
        return false;
    }
    for (const auto& [pfad, name] : unterordner) {
        if (!OrdnerAufnehmen(pfad, name, liste)) {
            return false;
        }
    }
    return true;
}

} // namespace

Versandliste VersandlisteLesen(const fs::path& losungPfad, const std::string& jahr)
{
    Versandliste liste;
    const fs::path jahresname = PfadAusCp1252(jahr);
    const fs::path jahresordner = losungPfad / jahresname;
    std::error_code fehler;
    // A missing path and a failed check both give false here, so JahrVorhanden stays false.
    if (!fs::is_directory(jahresordner, fehler)) {
        return liste;
    }
    liste.JahrVorhanden = true;
    if (!OrdnerAufnehmen(jahresordner, jahresname.generic_string(), liste)) {
        liste.Dateien.clear();
        liste.Ausgelassen.clear();
        return liste;
    }
    // Pairs sort by relative path first; each path occurs once, so the local path never decides
    // the order.
    std::sort(liste.Dateien.begin(), liste.Dateien.end());
    std::sort(liste.Ausgelassen.begin(), liste.Ausgelassen.end());
    // The calendar links every day: it goes once the days are there.
    const std::string kalender = jahresname.generic_string() + "/" + KalenderseitenDatei;
    // The sort above stays intact: "2028/kalender.html" moves behind "2028/losung-0101.js" and the
    // other year files.
    std::stable_partition(liste.Dateien.begin(), liste.Dateien.end(),
                          [&](const Versanddatei& datei) { return datei.first != kalender; });
    for (const std::string_view name : Wurzeldateien) {
        const fs::path datei = losungPfad / name;
        const fs::file_type art = fs::symlink_status(datei, fehler).type();
        // A failed status read gives type none, so that file is neither delivered nor listed as
        // left out.
        if (art == fs::file_type::regular) {
            liste.Dateien.emplace_back(std::string(name), datei);
        } else if (art != fs::file_type::not_found && art != fs::file_type::none) {
            liste.Ausgelassen.emplace_back(name);
        }
    }
    return liste;
}

} // namespace vespera
