#include "data/Hochladevermerk.h"

#include "system/Dateien.h"
#include "system/Ordner.h"

#include <sstream>
#include <string_view>

namespace vespera {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kZielHoechstgroesse = 16u << 20;
constexpr std::uint64_t kListeHoechstgroesse = 256u << 20;
// The first line of a list, followed by the target's address (UTF-8).
constexpr std::string_view kListenKopf =
    "# Vespera: hochgeladene Dateien (SHA-256 Pfad) f\xC3\xBCr ";

// A list line records the path when it is 64 hex digits, a blank and the path.
bool Eingetragen(std::string_view zeile, std::string_view pfad)
{
    return zeile.size() == 65 + pfad.size() && zeile[64] == ' ' &&
           zeile.find_first_not_of("0123456789abcdef") == 64 && zeile.substr(65) == pfad;
}

// The value of the line `schluessel` of the target's settings in `ordner`, "" when there
// is none.
std::string Zielangabe(const fs::path& ordner, std::string_view schluessel)
{
    const Dateiinhalt ziel = DateiLesen(ordner / "ziel.txt", kZielHoechstgroesse);
    std::istringstream zeilen(ziel.Bytes);
    std::string zeile, wert;
    while (std::getline(zeilen, zeile)) {
        if (zeile.starts_with(schluessel)) {
            wert = zeile.substr(schluessel.size());
        }
    }
    return wert;
}

} // namespace

std::string Internetadresse(const fs::path& benutzerOrdner)
{
    return Zielangabe(benutzerOrdner / "Webspace", "internetadresse=");
}

std::optional<bool> JahrHochgeladen(const fs::path& benutzerOrdner, const std::string& jahr)
{
    const fs::path ordner = benutzerOrdner / "Webspace";
    const std::string adresse = Zielangabe(ordner, "adresse=");
    if (adresse.empty()) {
        return std::nullopt;
    }
    const std::string kopf = std::string(kListenKopf) + adresse;
    const std::string kalender = jahr + "/" + KalenderseitenDatei;
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with("hochgeladen-") || !name.ends_with(".txt")) {
            continue;
        }
        const Dateiinhalt liste = DateiLesen(it->path(), kListeHoechstgroesse);
        std::istringstream zeilen(liste.Bytes);
        std::string zeile;
        if (!std::getline(zeilen, zeile) || zeile != kopf) {
            continue; // another target's list
        }
        while (std::getline(zeilen, zeile)) {
            if (Eingetragen(zeile, kalender)) {
                return true;
            }
        }
        return false;
    }
    return false;
}

} // namespace vespera
