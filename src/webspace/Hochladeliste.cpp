// Which files of a year go to the web space, and in which order.
#include "webspace/Webspace.h"

#include "einbettung/Einbettung.h"
#include "system/Dateien.h"

#include <algorithm>

namespace vespera::webspace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, fs::path>> Hochladeliste(const fs::path& losungPfad,
                                                            const std::string& jahr)
{
    std::vector<std::pair<std::string, fs::path>> seiten, kalender, zuletzt;
    std::error_code fehler;
    const fs::path jahresordner = losungPfad / jahr;
    if (!fs::is_directory(jahresordner, fehler)) {
        return {};
    }
    // Regular files only: links are never followed out of the output, and the temporary
    // files of a run still writing stay at home.
    for (fs::recursive_directory_iterator it(jahresordner, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(fehler) || it->is_symlink(fehler) ||
            name.starts_with(TemporaerPraefix)) {
            continue;
        }
        const std::string relativ =
            jahr + "/" + it->path().lexically_relative(jahresordner).generic_string();
        // The calendar links every day: it goes once the days are there.
        (relativ == jahr + "/kalender.html" ? kalender : seiten).emplace_back(relativ, it->path());
    }
    std::sort(seiten.begin(), seiten.end());
    // At the output root: the script other sites include, its optional style sheet and
    // the calendar of every year (modern form), then the page that forwards to today's
    // page, which is the first a visitor opens.
    for (const std::string_view name :
         {HeuteSkriptDatei, HeuteStilDatei, GesamtkalenderDatei, std::string_view("heute.html")}) {
        const fs::path datei = losungPfad / name;
        if (fs::is_regular_file(fs::symlink_status(datei, fehler))) {
            zuletzt.emplace_back(std::string(name), datei);
        }
    }
    seiten.insert(seiten.end(), kalender.begin(), kalender.end());
    seiten.insert(seiten.end(), zuletzt.begin(), zuletzt.end());
    return seiten;
}

std::vector<std::pair<std::string, fs::path>> Nachbarseiten(const fs::path& losungPfad,
                                                            const std::string& jahr)
{
    std::vector<std::pair<std::string, fs::path>> seiten;
    int zahl = 0;
    if (jahr.size() != 4 || jahr.find_first_not_of("0123456789") != std::string::npos) {
        return seiten;
    }
    zahl = std::stoi(jahr);
    const std::pair<int, std::string_view> kanten[] = {{zahl - 1, "1231.html"},
                                                       {zahl - 1, "kalender.html"},
                                                       {zahl + 1, "0101.html"},
                                                       {zahl + 1, "kalender.html"}};
    for (const auto& [nachbar, name] : kanten) {
        const std::string relativ = std::to_string(nachbar) + "/" + std::string(name);
        const fs::path datei = losungPfad / relativ;
        std::error_code fehler;
        if (fs::is_regular_file(fs::symlink_status(datei, fehler))) {
            seiten.emplace_back(relativ, datei);
        }
    }
    return seiten;
}

} // namespace vespera::webspace
