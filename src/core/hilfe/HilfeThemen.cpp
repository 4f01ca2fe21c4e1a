/*
 * Holds the fixed topic table of the help tree and finds where a clicked topic's heading starts in
 * the help's plain text. UeberschriftenFinden splits the text at CRLF and keeps every wholly bold,
 * non-blank paragraph together with its start offset. UeberschriftSuchen maps a node's text and
 * 1-based index to one of those offsets: it counts the earlier table topics with the same text and
 * takes the heading with the same rank. The search depends on the table listing repeated texts in
 * the same order as their headings appear in the document.
 */
#include "hilfe/HilfeThemen.h"

#include "data/RtfDokument.h"
#include "text/Text.h"

namespace vespera {

namespace {

// Both constants serve as table entries and in the redirect in UeberschriftSuchen, so the texts
// there compare exactly equal.
constexpr std::string_view kMitZeile1 = "\"Mit 1. Zeile\"";
constexpr std::string_view kMitZeile2 = "\"Mit 2. Zeile\"";

// One heading may name two topics: "A und B" is the heading of A.
constexpr std::string_view kUnd = " und ";

// Matches only when the heading starts with the topic text and then either ends or goes on with "
// und ". For example, "Allgemein" matches "Allgemein" but not "Allgemeines", and the comparison is
// case-sensitive.
bool IstUeberschriftVon(std::string_view ueberschrift, std::string_view thema)
{
    // substr clamps its count, so a heading shorter than the topic yields a shorter, unequal view
    // instead of throwing.
    if (ueberschrift.substr(0, thema.size()) != thema) {
        return false;
    }
    const std::string_view rest = ueberschrift.substr(thema.size());
    return rest.empty() || rest.substr(0, kUnd.size()) == kUnd;
}

} // namespace

const std::array<HilfeThema, HilfeThemenAnzahl>& HilfeThemen()
{
    // Parent numbers refer to the 1-based numbers in the trailing comments, and 0 marks the top
    // level. Texts such as "Allgemein" (2, 6), "Schriftfarbe" (9, 17) and "Textausrichtung" (12,
    // 26, 33) repeat, which is why the search counts occurrences. Literals are split after a \x
    // escape so the following letters are not read as further hex digits.
    static constexpr std::array<HilfeThema, HilfeThemenAnzahl> kThemen = {{
        {"Vespera", 0, true},                                   // 1
        {"Allgemein", 1, false},                                // 2
        {"Systemvoraussetzungen", 1, false},                    // 3
        {"Losungsdaten", 1, false},                             // 4
        {"Internet-Losungen erstellen", 0, true},               // 5
        {"Allgemein", 5, false},                                // 6
        {"Einstellregister \"Losung und Lehrtext\"", 5, false}, // 7
        {"\"Hintergrundfarbe\"", 7, false},                     // 8
        {"\"Schriftfarbe\"", 7, false},                         // 9
        {"\"Schriftfamilie\"", 7, false},                       // 10
        {"\"Schrift gro\xDF\"", 7, false},                      // 11
        {"\"Textausrichtung\"", 7, false},                      // 12
        {"\"Mit Leerzeile vor ...\"", 7, false},                // 13
        {"Einstellregister \"Titelzeilen\"", 5, false},         // 14
        {"\"Hintergrundfarbe 1. Zeile\"", 14, false},           // 15
        {"\"Hintergrundfarbe 2. Zeile\"", 14, false},           // 16
        {"\"Schriftfarbe\"", 14, false},                        // 17
        {"\"Mit Zeile 'Zum Kalender'\"", 14, false},            // 18
        {"\"Mit Druckformatseiten\"", 14, false},               // 19
        {"\"Mit Zeile 'Tag zur\xFC"
         "ck'\"",
         14, false},                                                  // 20
        {kMitZeile1, 14, false},                                      // 21
        {kMitZeile2, 14, false},                                      // 22
        {"\"Pfeile schwarz / wei\xDF\"", 14, false},                  // 23
        {"Einstellregister \"Hyperlinks\"", 5, false},                // 24
        {"\"Hyperlinkfarbe\"", 24, false},                            // 25
        {"\"Textausrichtung\"", 24, false},                           // 26
        {"\"Hyperlink zur Datenschutzerkl\xE4rung\"", 24, false},     // 27
        {"\"Hyperlink zu meiner Startseite einrichten\"", 24, false}, // 28
        {"\"Mein Frameset ggf. nachladen\"", 24, false},              // 29
        {"Einstellregister \"Scrollbar\"", 5, false},                 // 30
        {"Einstellregister \"Bibeltextanzeige\"", 5, false},          // 31
        {"\"Mit Hyperlinks zur Bibeltextanzeige\"", 31, false},       // 32
        {"\"Textausrichtung\"", 31, false},                           // 33
        {"\"Quelle (ohne Datenordner)\"", 31, false},                 // 34
        {"\"Fensterart\"", 31, false},                                // 35
        {"\"Angabe der Bibel\xFC"
         "bersetzung\"",
         31, false},                                      // 36
        {"Internet-Losungen testen", 0, true},            // 37
        {"Internet-Losungen verwenden", 0, true},         // 38
        {"Hochladen", 38, false},                         // 39
        {"Die Losung auf der eigenen Homepage", 0, true}, // 40
        {"Das neue Jahr", 0, true},                       // 41
        {"Zum Schluss", 0, true},                         // 42
        {"Hinweis", 42, false},                           // 43
        {"Hilfe kopieren / drucken", 42, false},          // 44
    }};
    return kThemen;
}

std::vector<Ueberschrift> UeberschriftenFinden(const RtfDokument& hilfe)
{
    std::vector<Ueberschrift> ueberschriften;
    const std::string& text = hilfe.Text();
    std::size_t anfang = 0;
    // A final paragraph without a trailing CRLF ends at the text's end.
    while (anfang < text.size()) {
        std::size_t ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) {
            ende = text.size();
        }
        // The scan stops at the first non-bold character. An empty paragraph keeps fett true but
        // is dropped by the empty check, and so is one made only of blanks.
        bool fett = true;
        for (std::size_t i = anfang; i < ende && fett; ++i) {
            fett = hilfe.IstFett(i);
        }
        if (fett) {
            std::string absatz = BlankTrimmen(std::string_view(text).substr(anfang, ende - anfang));
            if (!absatz.empty()) {
                ueberschriften.push_back({anfang, std::move(absatz)});
            }
        }
        // Steps over the two CRLF characters. A text ending in CRLF makes anfang equal to the
        // size, so no empty last paragraph is read.
        anfang = ende + 2;
    }
    return ueberschriften;
}

std::optional<std::size_t> UeberschriftSuchen(const std::vector<Ueberschrift>& ueberschriften,
                                              std::string_view knotentext, int index)
{
    std::string thema = BlankTrimmen(knotentext);
    if (thema.empty()) {
        return std::nullopt;
    }
    // "Mit 2. Zeile" has no heading of its own. For example, index 22 becomes 21, no topic among
    // 1–20 has the "Mit 1. Zeile" text, so vorher is 0 and the first such heading is returned.
    if (thema == kMitZeile2) {
        thema = kMitZeile1;
        --index;
    }
    // The heading of the k-th topic with this text is the k-th heading of it.
    int vorher = 0;
    const auto& themen = HilfeThemen();
    for (int i = 1; i < index && i <= HilfeThemenAnzahl; ++i) {
        if (themen[static_cast<std::size_t>(i - 1)].text == thema) {
            ++vorher;
        }
    }
    for (const Ueberschrift& ueberschrift : ueberschriften) {
        // Because of short-circuit evaluation, vorher is decremented only for matching headings,
        // so it counts matches down to the wanted one.
        if (IstUeberschriftVon(ueberschrift.text, thema) && vorher-- == 0) {
            return ueberschrift.offset;
        }
    }
    return std::nullopt;
}

} // namespace vespera
