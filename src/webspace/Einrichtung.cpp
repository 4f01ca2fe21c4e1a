// The target's settings and the list of what arrived, both in the user's folder.
#include "webspace/Hochladestand.h"
#include "webspace/Pruefsumme.h"
#include "webspace/Vertrauen.h"
#include "webspace/Webspace.h"

#include "system/Dateien.h"

#include <sstream>

namespace vespera::webspace {

namespace fs = std::filesystem;

namespace {

constexpr const char* kKopf = "# Vespera: Ziel zum Hochladen (ohne Passwort)";
constexpr const char* kStandKopf = "# Vespera: hochgeladene Dateien (SHA-256 Pfad) für ";
constexpr std::uint64_t kHoechstgroesse = 16u << 20;

fs::path EinrichtungsDatei(const fs::path& benutzerOrdner)
{
    return WebspaceOrdner(benutzerOrdner) / "ziel.txt";
}

// One line of text in the file: no line breaks can enter it.
bool Einzeilig(std::string_view text)
{
    return text.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

fs::path WebspaceOrdner(const fs::path& benutzerOrdner)
{
    return benutzerOrdner / "Webspace";
}

std::optional<Einrichtung> EinrichtungLesen(const fs::path& benutzerOrdner)
{
    const Dateiinhalt inhalt = DateiLesen(EinrichtungsDatei(benutzerOrdner), kHoechstgroesse);
    if (!inhalt.Gelesen()) {
        return std::nullopt;
    }
    Einrichtung einrichtung;
    std::istringstream zeilen(inhalt.Bytes);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        const auto gleich = zeile.find('=');
        if (zeile.empty() || zeile[0] == '#' || gleich == std::string::npos) {
            continue;
        }
        const std::string schluessel = zeile.substr(0, gleich);
        const std::string wert = zeile.substr(gleich + 1);
        if (schluessel == "adresse") {
            einrichtung.adresse = wert;
        } else if (schluessel == "schluesseldatei") {
            einrichtung.schluesseldatei = fs::path(wert);
        } else if (schluessel == "fingerabdruck") {
            // Stored as "SHA256:" + Base64 without padding; a hand-written other form of
            // the same fingerprint is read as that.
            std::string fehler;
            einrichtung.fingerabdruck = FingerabdruckLesen(wert, fehler).value_or(wert);
        } else if (schluessel == "unverschluesselt") {
            einrichtung.unverschluesseltErlaubt = wert == "ja";
        } else if (schluessel == "internetadresse") {
            einrichtung.internetadresse = wert;
        }
    }
    if (einrichtung.adresse.empty()) {
        return std::nullopt;
    }
    return einrichtung;
}

bool EinrichtungSchreiben(const fs::path& benutzerOrdner, const Einrichtung& einrichtung)
{
    const std::string schluessel = einrichtung.schluesseldatei.string();
    if (!Einzeilig(einrichtung.adresse) || !Einzeilig(schluessel) ||
        !Einzeilig(einrichtung.fingerabdruck) || !Einzeilig(einrichtung.internetadresse)) {
        return false;
    }
    std::error_code fehler;
    fs::create_directories(WebspaceOrdner(benutzerOrdner), fehler);
    std::string text = std::string(kKopf) + "\nadresse=" + einrichtung.adresse + "\n";
    if (!schluessel.empty()) {
        text += "schluesseldatei=" + schluessel + "\n";
    }
    if (!einrichtung.fingerabdruck.empty()) {
        text += "fingerabdruck=" + einrichtung.fingerabdruck + "\n";
    }
    text += std::string("unverschluesselt=") +
            (einrichtung.unverschluesseltErlaubt ? "ja" : "nein") + "\n";
    if (!einrichtung.internetadresse.empty()) {
        text += "internetadresse=" + einrichtung.internetadresse + "\n";
    }
    return DateiErsetzen(EinrichtungsDatei(benutzerOrdner), text, Sicherung::AufPlatte).Ok;
}

Hochladestand::Hochladestand(const fs::path& benutzerOrdner, const std::string& adresse)
    : adresse_(adresse)
{
    // One list per target address; the file is named by the address's hash, and its
    // first line names the address for a reader.
    const std::string summe = Sha256(adresse);
    std::string name = "hochgeladen-";
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < 8; ++i) {
        const auto b = static_cast<unsigned char>(summe[i]);
        name += kHex[b >> 4];
        name += kHex[b & 15];
    }
    datei_ = WebspaceOrdner(benutzerOrdner) / (name + ".txt");
    const Dateiinhalt inhalt = DateiLesen(datei_, 256u << 20);
    if (!inhalt.Gelesen()) {
        return;
    }
    std::istringstream zeilen(inhalt.Bytes);
    std::string zeile;
    // Later lines win: the list is appended to while an upload runs. A line cut short by
    // a killed process (no 64 hex digits and a blank) is left out, so its file goes again.
    while (std::getline(zeilen, zeile)) {
        if (zeile.size() > 65 && zeile[64] == ' ' &&
            zeile.find_first_not_of("0123456789abcdef") == 64) {
            summen_[zeile.substr(65)] = zeile.substr(0, 64);
        }
    }
}

std::string Hochladestand::Pruefsumme(const std::string& pfad) const
{
    const auto eintrag = summen_.find(pfad);
    return eintrag == summen_.end() ? std::string() : eintrag->second;
}

bool Hochladestand::Angekommen(const std::string& pfad, const std::string& pruefsumme)
{
    summen_[pfad] = pruefsumme;
    if (!anhang_.is_open()) {
        std::error_code fehler;
        fs::create_directories(datei_.parent_path(), fehler);
        const bool neu = !fs::exists(datei_, fehler);
        anhang_.open(datei_, std::ios::binary | std::ios::app);
        if (neu) {
            anhang_ << kStandKopf << adresse_ << "\n";
        }
    }
    anhang_ << pruefsumme << ' ' << pfad << '\n';
    anhang_.flush();
    return static_cast<bool>(anhang_);
}

void Hochladestand::Verdichten()
{
    if (anhang_.is_open()) {
        anhang_.close();
    }
    if (summen_.empty()) {
        return;
    }
    std::string text = std::string(kStandKopf) + adresse_ + "\n";
    for (const auto& [pfad, summe] : summen_) {
        text += summe + ' ' + pfad + '\n';
    }
    DateiErsetzen(datei_, text, Sicherung::Ohne);
}

} // namespace vespera::webspace
