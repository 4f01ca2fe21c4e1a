// Fuzz target of the settings file reader: any bytes, read as the current and as the
// old format. A file that reads must write back to bytes that read the same, and
// loading it into the list model must leave the model consistent.

#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace vespera;

namespace {

void Pruefen(bool bedingung)
{
    if (!bedingung) {
        std::abort();
    }
}

void Lesen(std::string_view bytes, Dateiformat format)
{
    auto inhalt = EinstellungsdateiLesen(bytes, format);
    if (!inhalt) {
        return;
    }
    Pruefen(!inhalt->Slots.empty());
    Pruefen(inhalt->Slots.size() <= bytes.size()); // never more records than bytes

    const auto wieder = EinstellungsdateiLesen(EinstellungsdateiBytes(*inhalt));
    Pruefen(wieder.has_value());
    Pruefen(wieder->Akt == inhalt->Akt);
    Pruefen(wieder->Position == inhalt->Position);
    Pruefen(wieder->Slots == inhalt->Slots);

    Einstellungsliste liste;
    Pruefen(InhaltUebernehmen(std::move(inhalt), liste));
    const auto& eintraege = liste.List1();
    Pruefen(eintraege.size() + 1 == liste.GespeicherteEinstellungen().size());
    Pruefen(std::is_sorted(eintraege.begin(), eintraege.end(),
                           [](const auto& a, const auto& b) { return ListenVergleich(a, b); }));
    Pruefen(liste.Auswahl() >= -1 && liste.Auswahl() < static_cast<int>(eintraege.size()));
    Pruefen(liste.AktEinstellung().Name.empty() || liste.Auswahl() >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    Lesen(bytes, Dateiformat::Aktuell);
    Lesen(bytes, Dateiformat::Alt);
    // Most mutations break the length word; with it mended the records themselves are
    // exercised.
    if (groesse >= 4) {
        std::string gerichtet(bytes);
        const auto laenge = static_cast<std::uint32_t>(groesse);
        for (int i = 0; i < 4; ++i) {
            gerichtet[static_cast<std::size_t>(i)] = static_cast<char>((laenge >> (8 * i)) & 0xFF);
        }
        Lesen(gerichtet, Dateiformat::Aktuell);
        Lesen(gerichtet, Dateiformat::Alt);
    }
    return 0;
}
