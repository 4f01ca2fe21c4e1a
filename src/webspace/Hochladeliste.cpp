// Which files of a year go to the web space, and in which order.
#include "webspace/Webspace.h"

#include "einbettung/Versand.h"

namespace vespera::webspace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, fs::path>> Hochladeliste(const fs::path& losungPfad,
                                                            const std::string& jahr)
{
    // The core's list of a year's files, the same the ZIP for uploading packs. A year
    // folder that cannot be listed whole sends nothing: part of a year, with heute.html
    // after it, would go as if it were the whole.
    Versandliste liste = VersandlisteLesen(losungPfad, jahr);
    if (!liste.Vollstaendig()) {
        return {};
    }
    return std::move(liste.Dateien);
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
