/*
 * Links a year's modern pages to those of the neighbour years, judged only by which files exist
 * under the output root. JahresrandErmitteln derives one year's edge links.
 * NachbarjahreAuffrischen rewrites the neighbours' edge day pages and calendars through
 * Auffrischen, which writes a page only when its text changes. Because every link follows from
 * files on disk, the refresh comes after jahr's own pages are written.
 */
#include "modern/Jahreswechsel.h"

#include "generator/Seitenbausteine.h"

#include <algorithm>
#include <system_error>

namespace vespera::modern {

namespace fs = std::filesystem;

namespace {

// A modern page is a few ten kilobytes; anything larger is not one of ours.
constexpr std::uint64_t kSeiteHoechstgroesse = 4u * 1024u * 1024u;

constexpr std::string_view kErsterTag = "0101.html";
constexpr std::string_view kLetzterTag = "1231.html";
constexpr std::string_view kKalender = "kalender.html";

fs::path Datei(const fs::path& losungPfad, int jahr, std::string_view name)
{
    return losungPfad / std::to_string(jahr) / name;
}

// A regular file, never a link: the run writes only its own pages.
bool Da(const fs::path& datei)
{
    // symlink_status does not follow links, so a link to a page counts as absent; an error also
    // gives false.
    std::error_code fehler;
    return fs::is_regular_file(fs::symlink_status(datei, fehler));
}

bool IstJahresname(const std::string& name)
{
    // Four digits without a leading zero, so stoi below gives 1000..9999.
    return name.size() == 4 && name[0] != '0' &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Verweis(int jahr, std::string_view name)
{
    // Verweis(2025, "1231.html") is "../2025/1231.html".
    return "../" + std::to_string(jahr) + "/" + std::string(name);
}

// Rewrites `datei` with what `aendern` makes of it, when that differs.
template <typename Aenderung>
void Auffrischen(const fs::path& datei, Aenderung aendern, Schreibbilanz& bilanz)
{
    if (!Da(datei)) {
        return;
    }
    const Dateiinhalt alt = DateiLesen(datei, kSeiteHoechstgroesse);
    // A failed read leaves the file alone.
    if (!alt.Gelesen()) {
        return;
    }
    const std::optional<std::string> neu = aendern(alt.Bytes);
    // No result means the page's layout was not recognised; an unchanged page is not written, so
    // nothing is counted in bilanz.
    if (neu && *neu != alt.Bytes) {
        SeiteSchreiben(datei, *neu, &bilanz);
    }
}

} // namespace

std::vector<int> JahreMitSeiten(const fs::path& losungPfad)
{
    std::vector<int> jahre;
    std::error_code fehler;
    // A read error ends the walk, and the years found so far are returned.
    for (fs::directory_iterator it(losungPfad, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        std::error_code artFehler;
        // Symlinked folders are skipped, as Da skips symlinked files.
        if (IstJahresname(name) && it->is_directory(artFehler) && !it->is_symlink(artFehler) &&
            Da(it->path() / kKalender)) {
            jahre.push_back(std::stoi(name));
        }
    }
    std::sort(jahre.begin(), jahre.end());
    return jahre;
}

Jahresrand JahresrandErmitteln(const fs::path& losungPfad, int jahr)
{
    Jahresrand rand;
    if (Da(Datei(losungPfad, jahr - 1, kLetzterTag))) {
        rand.Vortag = Verweis(jahr - 1, kLetzterTag);
    }
    // For 2026, an existing 2027/0101.html gives Folgetag "../2027/0101.html".
    if (Da(Datei(losungPfad, jahr + 1, kErsterTag))) {
        rand.Folgetag = Verweis(jahr + 1, kErsterTag);
    }
    rand.Kalender.Vorjahr = Da(Datei(losungPfad, jahr - 1, kKalender));
    rand.Kalender.Folgejahr = Da(Datei(losungPfad, jahr + 1, kKalender));
    return rand;
}

void NachbarjahreAuffrischen(const fs::path& losungPfad, int jahr, Schreibbilanz& bilanz)
{
    const auto verweisWennDa = [&](std::string_view name) {
        return Da(Datei(losungPfad, jahr, name)) ? Verweis(jahr, name) : std::string();
    };
    // When jahr's day page is missing, the link is empty, so TagesrandSetzen leaves the
    // neighbour's place empty and removes a stale link.
    const std::string ersterTag = verweisWennDa(kErsterTag);
    const std::string letzterTag = verweisWennDa(kLetzterTag);
    Auffrischen(
        Datei(losungPfad, jahr - 1, kLetzterTag),
        [&](std::string_view s) { return TagesrandSetzen(s, Richtung::Vor, ersterTag); }, bilanz);
    Auffrischen(
        Datei(losungPfad, jahr + 1, kErsterTag),
        [&](std::string_view s) { return TagesrandSetzen(s, Richtung::Zurueck, letzterTag); },
        bilanz);
    // Each neighbour's whole year navigation is rebuilt from its own edges, so its link to the
    // year beyond (jahr - 2 or jahr + 2) matches what is on disk.
    for (const int nachbar : {jahr - 1, jahr + 1}) {
        const Jahresrand rand = JahresrandErmitteln(losungPfad, nachbar);
        Auffrischen(
            Datei(losungPfad, nachbar, kKalender),
            [&](std::string_view s) { return KalenderNachbarnSetzen(s, nachbar, rand.Kalender); },
            bilanz);
    }
}

} // namespace vespera::modern
