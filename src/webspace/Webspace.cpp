// Placeholder until the transfer is built: every call reports that nothing was done.
#include "webspace/Webspace.h"

namespace vespera::webspace {

// Always fails: sets `fehler` to the sentence that uploading is not available yet and returns no
// target, so every caller takes its bad-address path.
std::optional<Ziel> ZielLesen(const std::string&, std::string& fehler)
{
    fehler = "Hochladen ist noch nicht verfügbar.";
    return std::nullopt;
}
std::string Adresse(const Ziel&) { return {}; }
bool Unverschluesselt(const Ziel& ziel)
{
    return ziel.protokoll == Protokoll::Ftp || ziel.protokoll == Protokoll::Dav;
}
std::optional<Einrichtung> EinrichtungLesen(const std::filesystem::path&) { return std::nullopt; }
bool EinrichtungSchreiben(const std::filesystem::path&, const Einrichtung&) { return false; }
std::string Meldung(const Ergebnis&) { return "Hochladen ist noch nicht verfügbar."; }
// An outcome of Ausgang::Fehler with an empty fingerprint and detail and no files sent or left
// unchanged; the remaining fields keep their defaults.
Ergebnis VerbindungTesten(const Einrichtung&, const Zugang&) { return {Ausgang::Fehler, {}, {}, 0, 0}; }
std::vector<std::pair<std::string, std::filesystem::path>> Hochladeliste(const std::filesystem::path&,
                                                                          const std::string&)
{
    return {};
}
// Touches neither the server nor the user's folder and never calls `rueckmeldung`; the result is
// the same Fehler outcome as the connection test.
Ergebnis Hochladen(const std::filesystem::path&, const Einrichtung&, const Zugang&,
                   const std::filesystem::path&, const std::string&, const Rueckmeldung&)
{
    return {Ausgang::Fehler, {}, {}, 0, 0};
}

} // namespace vespera::webspace
