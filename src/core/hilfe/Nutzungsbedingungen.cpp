/*
 * Finds the link phrases of the terms-of-use text by their '&' markers and maps a character offset
 * to one of a fixed set of links. MarkenOffsets and MarkenVerbergen serve the display, and the
 * one-for-one replacement keeps offsets valid between the shown and the marked text.
 * PhraseUnterZeichen takes the marker pair around an offset, and NutzungsLinkUnterZeichen compares
 * that phrase with NutzungsLinks in table order.
 */
#include "hilfe/Nutzungsbedingungen.h"

#include "generator/Impressum.h"
#include "text/Text.h"

#include <algorithm>

namespace vespera {

namespace {

constexpr std::string_view kVerbinden = "Verbindung herstellen";
constexpr std::string_view kMailen = "E-Mail-Programm starten";

std::string Mail(std::string_view adresse)
{
    // The address and subject are appended as they stand, without URL encoding.
    return "mailto:" + std::string(adresse) + "?Subject=" + std::string(impressum::MailBetreff);
}

} // namespace

std::vector<std::size_t> MarkenOffsets(std::string_view textNutzung)
{
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < textNutzung.size(); ++i) {
        if (textNutzung[i] == NutzungsMarke) {
            offsets.push_back(i);
        }
    }
    return offsets;
}

std::string MarkenVerbergen(std::string_view textNutzung)
{
    std::string text(textNutzung);
    std::replace(text.begin(), text.end(), NutzungsMarke, ' ');
    return text;
}

std::optional<std::string> PhraseUnterZeichen(std::string_view textNutzung, std::size_t zeichen)
{
    // Offset 0 has no position before it for an opening marker, and zeichen - 1 would wrap around.
    if (textNutzung.empty() || zeichen == 0 || zeichen > textNutzung.size()) {
        return std::nullopt;
    }
    // The opening marker stands before the character itself: a marker at the
    // character's own offset opens the phrase after it (or closes the one before).
    const std::size_t auf = textNutzung.rfind(NutzungsMarke, zeichen - 1);
    // Example: in "ab &Link& c" the markers are at 3 and 8. Offsets 4–8 give "Link", offset 3
    // finds no earlier marker, and offset 10 finds no closing marker after 8.
    if (auf == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t zu = textNutzung.find(NutzungsMarke, auf + 1);
    if (zu == std::string_view::npos || zeichen > zu) {
        return std::nullopt;
    }
    // Dropping one final "." or "," lets a phrase written as "Link," still match its table entry.
    std::string phrase = BlankTrimmen(textNutzung.substr(auf + 1, zu - auf - 1));
    if (!phrase.empty() && (phrase.back() == '.' || phrase.back() == ',')) {
        phrase.pop_back();
    }
    return phrase;
}

const std::array<NutzungsLink, NutzungsLinkAnzahl>& NutzungsLinks()
{
    using namespace impressum;
    // Built once on the first call, together with the mailto addresses.
    static const std::array<NutzungsLink, NutzungsLinkAnzahl> kLinks = {{
        {std::string(HerstellerWebLinktext), kVerbinden, std::string(HerstellerProgrammseite)},
        {std::string(UnitaetLinktext), kVerbinden, std::string(UnitaetAdresse)},
        {std::string(VerlagLinktext), kVerbinden, std::string(VerlagAdresse)},
        {std::string(VerlagMail), kMailen, Mail(VerlagMail)},
        {"Nutzungsbedingungen", kVerbinden, std::string(VerlagDownloadseite)},
        {std::string(HerstellerMail), kMailen, Mail(HerstellerMail)},
    }};
    return kLinks;
}

std::optional<std::size_t> NutzungsLinkUnterZeichen(std::string_view textNutzung,
                                                    std::size_t zeichen)
{
    const auto phrase = PhraseUnterZeichen(textNutzung, zeichen);
    if (!phrase) {
        return std::nullopt;
    }
    const auto& links = NutzungsLinks();
    // The first equal phrase in table order wins.
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i].phrase == *phrase) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace vespera
