#pragma once

// Pieces the modern pages share: text and attribute escaping, the page head, link
// targets, the Bible link line, the page kind (a year's page or a preview sample).
// Input texts are Windows-1252 as everywhere in the core; the pages are built as UTF-8
// and written as plain ASCII (NurAscii) with LF line ends.

#include "data/BibelLinks.h"
#include "settings/Einstellung.h"

#include <string>
#include <string_view>

namespace vespera::modern {

// Where a page goes: into a year's folder (links between the pages, the style sheet as
// a file beside them), or into the preview (the style in the page itself, every link
// back to the page but the privacy link, as the classic samples do).
enum class Seitenart { Jahr, Beispiel };

// Plain UTF-8 text for the page body: "&", "<" and ">" become references, so nothing in
// a text can become markup.
std::string HtmlText(std::string_view utf8);
// The same for an attribute value in double quotes: also '"' becomes "&quot;".
std::string HtmlAttribut(std::string_view utf8);

// A data text (Windows-1252 with character references, as the year files hold it) for
// the page body: its references decoded once, then escaped as HtmlText, so "&amp;lt;"
// shows as "&lt;" and "Brot &amp; Wein" as "Brot & Wein".
std::string TextHtml(std::string_view cp1252);
// The same for an attribute value in double quotes.
std::string AttributHtml(std::string_view cp1252);

// " target=\"NAME\"" for a target window other than "_self" (the default), else "".
std::string ZielAttribut(std::string_view ziel);

// The head of a page up to and including "</head>": doctype, lang="de", charset,
// viewport, title and description (both Windows-1252 texts), `zusatz` (further head
// lines as they are: share tags, the icon), then the style: a link to `stilDatei` for a
// year's page, the whole sheet of `e` inline for a sample.
std::string Seitenkopf(std::string_view titel, std::string_view beschreibung,
                       std::string_view stilDatei, const Einstellung& e, Seitenart art,
                       std::string_view zusatz = {});

// The line of Bible text links under a text, "" when the look has none or no
// translation is chosen for this list. Each link shows the translation's short name and
// is named for screen readers with the passage too ("Jesaja 66,13 in der Übersetzung
// Unrev. Elberfelder"), so two links of a page never share a name. In a sample each link
// leads back to `selbst`.
std::string Bibelzeile(std::string_view stelle, BibelListe liste, const Einstellung& e,
                       Seitenart art, std::string_view selbst);

// Decorative arrows beside the navigation's words, hidden from screen readers.
inline constexpr std::string_view PfeilZurueck = "<span aria-hidden=\"true\">\u2039</span> ";
inline constexpr std::string_view PfeilVor = " <span aria-hidden=\"true\">\u203a</span>";

// Plain ASCII of a UTF-8 page: every character above 127 as a decimal reference. Every
// file of the modern form is plain ASCII, so it reads the same whatever charset a server
// announces; the preview's samples, handed to the window as Windows-1252 text, too.
std::string NurAscii(std::string_view utf8);

} // namespace vespera::modern
