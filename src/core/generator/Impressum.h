#pragma once

// Addresses and wording that the calendar's information section, the help and the
// terms of use share: the publisher of the Losungen and the maker of this program.
// Windows-1252; the texts that go into pages already use HTML entities.

#include <string_view>

namespace vespera::impressum {

// The publisher's web site, linked from the credit "Zur Losungsausgabe".
inline constexpr std::string_view VerlagAdresse = "https://www.losungen.de/";
inline constexpr std::string_view VerlagLinktext = "www.losungen.de";
inline constexpr std::string_view VerlagMail = "info@losungen.de";
// Where the publisher offers the texts for download, with its terms of use.
inline constexpr std::string_view VerlagDownloadseite = "https://www.losungen.de/download/";

// The Moravian Church in Herrnhut, named in the terms of use.
inline constexpr std::string_view UnitaetAdresse = "https://www.ebu.de/";
inline constexpr std::string_view UnitaetLinktext = "Br\xFC"
                                                    "der-Unit\xE4t Herrnhut";

// The maker.
inline constexpr std::string_view HerstellerWebadresse = "https://vespera.example.org/";
inline constexpr std::string_view HerstellerWebLinktext = "vespera.example.org";
inline constexpr std::string_view HerstellerProgrammseite = "https://vespera.example.org/vespera/";
inline constexpr std::string_view HerstellerMail = "info@vespera.example.org";
inline constexpr std::string_view HerstellerMailAdresse = "mailto:info@vespera.example.org";

// The subject of a mail written from the terms of use: "mailto:" + address + "?Subject=" + this.
inline constexpr std::string_view MailBetreff = "Vespera";

// The maker's notice under "Freeware-Programme": two paragraphs, each made of the text
// before its link, the link (address above, title, link text) and the text after it.
// Both links open in a new window.
inline constexpr std::string_view HinweisAbsatz1Vor =
    "Auf der Internetseite des Herstellers finden Sie das Programm ";
inline constexpr std::string_view HinweisAbsatz1Titel = "Zum Programm Vespera";
inline constexpr std::string_view HinweisAbsatz1Linktext = "Vespera";
inline constexpr std::string_view HinweisAbsatz1Nach =
    ", mit dem jeder ohne Programmierkenntnisse automatisch eine farblich angepasste "
    "Version dieser <b>Internet-Losungen</b> erstellen kann. Die so erstellte Ausgabe "
    "d&uuml;rfen Sie auf Ihrer eigenen Homepage verwenden.";

inline constexpr std::string_view HinweisAbsatz2Vor = "Unter ";
inline constexpr std::string_view HinweisAbsatz2Titel = "Zur Homepage des Herstellers";
inline constexpr std::string_view HinweisAbsatz2Linktext = HerstellerWebLinktext;
inline constexpr std::string_view HinweisAbsatz2Nach =
    " finden Sie weitere kostenlose Programme sowie <b>fertige Tageslosungs- und "
    "Bibelseiten</b>, die Sie &uuml;ber Hyperlinks von Ihrer eigenen Homepage aus "
    "anzeigen lassen k&ouml;nnen.";

} // namespace vespera::impressum
