#include "modern/Bausteine.h"

#include "generator/Seitenbausteine.h"
#include "modern/Stilvorlage.h"
#include "text/Text.h"

#include <cctype>
#include <cstdint>

namespace vespera::modern {

namespace {

// Whether `text` at `pos` (a "&") begins a character reference: "&name;", "&#123;" or
// "&#x1F;".
bool BeginntReferenz(std::string_view text, std::size_t pos)
{
    std::size_t i = pos + 1;
    const auto ziffer = [](char c, bool hex) {
        const auto u = static_cast<unsigned char>(c);
        return hex ? std::isxdigit(u) != 0 : std::isdigit(u) != 0;
    };
    std::size_t anfang = i;
    if (i < text.size() && text[i] == '#') {
        const bool hex = i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
        i += hex ? 2 : 1;
        anfang = i;
        while (i < text.size() && ziffer(text[i], hex)) {
            ++i;
        }
    } else {
        while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])) != 0 &&
               static_cast<unsigned char>(text[i]) < 128) {
            ++i;
        }
    }
    return i > anfang && i < text.size() && text[i] == ';';
}

std::string Escapen(std::string_view text, bool attribut)
{
    std::string ergebnis;
    ergebnis.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            ergebnis += "&lt;";
        } else if (c == '>') {
            ergebnis += "&gt;";
        } else if (c == '&' && !BeginntReferenz(text, i)) {
            ergebnis += "&amp;";
        } else if (c == '"' && attribut) {
            ergebnis += "&quot;";
        } else {
            ergebnis += c;
        }
    }
    return Cp1252ZuUtf8(ergebnis);
}

} // namespace

std::string TextHtml(std::string_view cp1252)
{
    return Escapen(cp1252, false);
}

std::string AttributHtml(std::string_view cp1252)
{
    return Escapen(cp1252, true);
}

std::string ZielAttribut(std::string_view ziel)
{
    if (ziel == "_self" || ziel.empty()) {
        return {};
    }
    return " target=\"" + std::string(ziel) + "\"";
}

std::string Seitenkopf(std::string_view titel, std::string_view beschreibung,
                       std::string_view stilDatei, const Einstellung& e, Seitenart art)
{
    std::string s = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                    "<title>";
    s += TextHtml(titel);
    s += "</title>\n<meta name=\"description\" content=\"";
    s += AttributHtml(beschreibung);
    s += "\">\n";
    if (art == Seitenart::Beispiel) {
        s += "<style>\n" + StilvorlageBauen(e) + "</style>\n";
    } else {
        s += "<link rel=\"stylesheet\" href=\"";
        s += stilDatei;
        s += "\">\n";
    }
    s += "</head>\n";
    return s;
}

std::string Bibelzeile(std::string_view stelle, BibelListe liste, const Einstellung& e,
                       Seitenart art, std::string_view selbst)
{
    if (e.BibelLinks != 1) {
        return {};
    }
    const auto uebersetzungen = BibelUebersetzungenFuerListe(e, liste);
    if (uebersetzungen.empty()) {
        return {};
    }
    const std::string quelle = BibelQuellordner(e.BibelQuelle);
    const std::string datei = BibelHtmlDateiErmitteln(stelle);
    const std::string ziel =
        art == Seitenart::Beispiel ? std::string() : ZielAttribut(BibelZielfenster(e.BibelFenster));
    std::string z = "<p class=\"bibel\">Bibeltextanzeige: ";
    for (const auto* u : uebersetzungen) {
        const std::string adresse = art == Seitenart::Beispiel
                                        ? std::string(selbst)
                                        : quelle + std::string(u->Code()) + "/" + datei;
        z += "<a href=\"" + AttributHtml(adresse) + "\"" + ziel + ">" + TextHtml(u->Anzeigename()) +
             "</a>";
    }
    z += "</p>\n";
    return z;
}

std::string NurAscii(std::string_view utf8)
{
    std::string ergebnis;
    ergebnis.reserve(utf8.size() + 64);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            ergebnis += static_cast<char>(b);
            ++i;
            continue;
        }
        const std::size_t laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        std::uint32_t code = laenge == 4 ? (b & 0x07u) : laenge == 3 ? (b & 0x0Fu) : (b & 0x1Fu);
        for (std::size_t k = 1; k < laenge && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        ergebnis += "&#" + std::to_string(laenge == 1 ? 0xFFFDu : code) + ";";
        i += laenge;
    }
    return ergebnis;
}

} // namespace vespera::modern
