/*
 * Builds the HTML pieces the modern pages share. One helper, Escapen, does all escaping: body text
 * and attribute use differ only in whether the double quote is escaped, and the Windows-1252
 * variants resolve references first, then escape once. Seitenkopf and Bibelzeile are assembled
 * from these escapers, and NurAscii turns a finished UTF-8 page into ASCII with decimal
 * references.
 */
#include "modern/Bausteine.h"

#include "generator/Seitenbausteine.h"
#include "modern/Stilvorlage.h"
#include "text/Text.h"
#include "text/Zeichenreferenzen.h"

#include <algorithm>
#include <cstdint>

namespace vespera::modern {

namespace {

std::string Escapen(std::string_view utf8, bool attribut)
{
    std::string ergebnis;
    ergebnis.reserve(utf8.size() + 16);
    // The quote joins the set only for attributes, so body text keeps its quotes as they are.
    const std::string_view besondere = attribut ? std::string_view("<>&\"") : "<>&";
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Everything up to the next character to escape goes in one piece.
        const std::size_t stelle = std::min(utf8.find_first_of(besondere, i), utf8.size());
        ergebnis.append(utf8.data() + i, stelle - i);
        if (stelle == utf8.size()) {
            break;
        }
        switch (utf8[stelle]) {
        case '<':
            ergebnis += "&lt;";
            break;
        case '>':
            ergebnis += "&gt;";
            break;
        case '&':
            ergebnis += "&amp;";
            break;
        // Only '"' gets here, as find_first_of stops on nothing outside besondere.
        default:
            ergebnis += "&quot;";
            break;
        }
        i = stelle + 1;
    }
    return ergebnis;
}

} // namespace

std::string HtmlText(std::string_view utf8)
{
    return Escapen(utf8, false);
}

std::string HtmlAttribut(std::string_view utf8)
{
    return Escapen(utf8, true);
}

std::string TextHtml(std::string_view cp1252)
{
    return Escapen(ReferenzenAufloesen(cp1252), false);
}

std::string AttributHtml(std::string_view cp1252)
{
    return Escapen(ReferenzenAufloesen(cp1252), true);
}

std::string ZielAttribut(std::string_view ziel)
{
    // Both "_self" and an empty name give no attribute, which opens the link in the same window,
    // as HTML does by default.
    if (ziel == "_self" || ziel.empty()) {
        return {};
    }
    return " target=\"" + std::string(ziel) + "\"";
}

std::string Seitenkopf(std::string_view titel, std::string_view beschreibung,
                       std::string_view stilDatei, const Einstellung& e, Seitenart art,
                       std::string_view zusatz)
{
    std::string s = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                    "<title>";
    s += TextHtml(titel);
    s += "</title>\n<meta name=\"description\" content=\"";
    s += AttributHtml(beschreibung);
    s += "\">\n";
    // zusatz and stilDatei go in unescaped, so they must already be valid markup and attribute
    // text.
    s += zusatz;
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
    // Only the value 1 turns the links on; any other value gives no line.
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
        z += "<a href=\"" + AttributHtml(adresse) + "\"" + ziel + " aria-label=\"" +
             AttributHtml(std::string(stelle) + " in der \xDC" + "bersetzung " +
                          std::string(u->Anzeigename())) +
             "\">" + TextHtml(u->Anzeigename()) + "</a>";
    }
    z += "</p>\n";
    return z;
}

std::string NurAscii(std::string_view utf8)
{
    std::string ergebnis;
    ergebnis.reserve(utf8.size() + 256);
    std::size_t i = 0;
    while (i < utf8.size()) {
        // The ASCII run up to the next other byte goes in one piece.
        std::size_t lauf = i;
        while (lauf < utf8.size() && static_cast<unsigned char>(utf8[lauf]) < 0x80) {
            ++lauf;
        }
        ergebnis.append(utf8.data() + i, lauf - i);
        i = lauf;
        if (i == utf8.size()) {
            break;
        }
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The sequence length comes from the lead byte: 0xF0 and up gives 4, 0xE0 gives 3 and 0xC0
        // gives 2; a stray continuation byte (0x80..0xBF) counts as 1.
        const std::size_t laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        std::uint32_t code = laenge == 4 ? (b & 0x07u) : laenge == 3 ? (b & 0x0Fu) : (b & 0x1Fu);
        // A sequence cut short by the end of the text uses only the bytes there; i then passes the
        // end and the outer loop stops.
        for (std::size_t k = 1; k < laenge && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        // Example: "ä" is C3 A4, giving 3 << 6 | 0x24 = 228 and so "&#228;"; a stray byte becomes
        // 65533 instead.
        if (laenge == 1) {
            code = 0xFFFD;
        }
        // A code point has at most 21 bits, which is seven decimal digits, so twelve chars leave
        // room; digits are written backwards from the end.
        char ziffern[12];
        char* ende = ziffern + sizeof ziffern;
        char* z = ende;
        do {
            *--z = static_cast<char>('0' + code % 10);
            code /= 10;
        } while (code != 0);
        ergebnis += "&#";
        ergebnis.append(z, static_cast<std::size_t>(ende - z));
        ergebnis += ';';
        i += laenge;
    }
    return ergebnis;
}

} // namespace vespera::modern
