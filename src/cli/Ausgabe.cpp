/*
 * Turns core text into terminal output: Windows-1252 becomes UTF-8, and text that comes from files
 * is then passed through Sichtbar. Sichtbar scans the UTF-8 bytes and replaces each C0 control,
 * DEL and two-byte C1 sequence with a visible escape. It copies every other byte unchanged.
 * SichtbarAusCp1252 chains the conversion and the escaping. The settings and usage helpers put
 * their messages on standard error through Fehlermeldung.
 */
#include "Ausgabe.h"

#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"
#include "text/Text.h"

#include <cstdio>
#include <iostream>
#include <optional>

namespace vespera::cli {

std::string MeldungAlsUtf8(std::string_view cp1252)
{
    // Every CR is dropped before conversion, so CR LF becomes LF, and a lone CR disappears as
    // well.
    std::string ohneCr;
    ohneCr.reserve(cp1252.size());
    for (char c : cp1252) {
        if (c != '\r') {
            ohneCr += c;
        }
    }
    return Cp1252ZuUtf8(ohneCr);
}

void Ausgeben(std::ostream& strom, std::string_view cp1252)
{
    strom << Cp1252ZuUtf8(cp1252);
}

std::string Sichtbar(std::string_view utf8)
{
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    char puffer[8];
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        switch (byte) {
        case '\n':
            ergebnis += "\\n";
            continue;
        case '\r':
            ergebnis += "\\r";
            continue;
        case '\t':
            ergebnis += "\\t";
            continue;
        case 0x1B:
            ergebnis += "\\e";
            continue;
        default:
            break;
        }
        // C0 bytes without a short name, and DEL, become four characters: byte 0x07 gives "\x07",
        // which fits the 8-byte buffer with its terminating zero.
        if (byte < 0x20 || byte == 0x7F) {
            std::snprintf(puffer, sizeof puffer, "\\x%02X", static_cast<unsigned>(byte));
            ergebnis += puffer;
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080..U+009F: C1 controls, among them CSI (U+009B), which terminals
            // treat like ESC "[".
            std::snprintf(puffer, sizeof puffer, "\\u%04X",
                          static_cast<unsigned>(static_cast<unsigned char>(utf8[i + 1])));
            ergebnis += puffer;
            ++i;
        } else {
            // All other bytes, including those of any other multibyte sequence, are copied
            // unchanged.
            ergebnis += utf8[i];
        }
    }
    return ergebnis;
}

std::string SichtbarAusCp1252(std::string_view cp1252)
{
    return Sichtbar(Cp1252ZuUtf8(cp1252));
}

void Fehlermeldung(std::string_view utf8)
{
    std::cerr << "vespera-cli: " << utf8 << "\n";
}

bool EinstellungenLaden(const std::filesystem::path& systemPfad, Einstellungsliste& liste)
{
    std::optional<std::filesystem::path> defekteKopie;
    const bool gelesen = EinstellungLaden(systemPfad, liste, &defekteKopie);
    // Set only when EinstellungLaden moved a broken file aside. The message names that path, so it
    // is escaped before printing.
    if (defekteKopie) {
        Fehlermeldung(SichtbarAusCp1252(DefekteEinstellungsdateiMeldung(*defekteKopie)));
    }
    return gelesen;
}

int Benutzungsfehler(std::string_view utf8, std::string_view hilfeBefehl)
{
    Fehlermeldung(utf8);
    // With no command, this prints "Hilfe: vespera-cli --help". With "erstellen", it prints
    // "Hilfe: vespera-cli help erstellen".
    std::cerr << "Hilfe: vespera-cli " << (hilfeBefehl.empty() ? "--help" : "help ") << hilfeBefehl
              << "\n";
    return BenutzungStatus;
}

} // namespace vespera::cli
