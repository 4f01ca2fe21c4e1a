#pragma once

// Pieces the modern pages share: text and attribute escaping, the page head, link
// targets, the Bible link line, the page kind (a year's page or a preview sample).
// Input texts are Windows-1252 as everywhere in the core; the pages are UTF-8 with LF
// line ends.

#include "data/BibelLinks.h"
#include "settings/Einstellung.h"

#include <string>
#include <string_view>

namespace vespera::modern {

// Where a page goes: into a year's folder (links between the pages, the style sheet as
// a file beside them), or into the preview (the style in the page itself, every link
// back to the page but the privacy link, as the classic samples do).
enum class Seitenart { Jahr, Beispiel };

// A data text for the page body: "<" and ">" become references, a "&" that does not
// begin a character reference ("&amp;", "&auml;", "&#8222;") becomes "&amp;", so the
// references the data files hold show as their characters and nothing in a text can
// become markup; then UTF-8.
std::string TextHtml(std::string_view cp1252);

// The same for an attribute value in double quotes: also '"' becomes "&quot;".
std::string AttributHtml(std::string_view cp1252);

// " target=\"NAME\"" for a target window other than "_self" (the default), else "".
std::string ZielAttribut(std::string_view ziel);

// The head of a page up to and including "<body>": doctype, lang="de", charset,
// viewport, title and description (both Windows-1252 texts), then the style: a link to
// `stilDatei` for a year's page, the whole sheet of `e` inline for a sample.
std::string Seitenkopf(std::string_view titel, std::string_view beschreibung,
                       std::string_view stilDatei, const Einstellung& e, Seitenart art);

// The line of Bible text links under a text, "" when the look has none or no
// translation is chosen for this list. In a sample each link leads back to `selbst`.
std::string Bibelzeile(std::string_view stelle, BibelListe liste, const Einstellung& e,
                       Seitenart art, std::string_view selbst);

// Decorative arrows beside the navigation's words, hidden from screen readers.
inline constexpr std::string_view PfeilZurueck = "<span aria-hidden=\"true\">\u2190</span> ";
inline constexpr std::string_view PfeilVor = " <span aria-hidden=\"true\">\u2192</span>";
inline constexpr std::string_view PfeilHoch = "<span aria-hidden=\"true\">\u2191</span> ";

// Plain ASCII of a UTF-8 page: every character above 127 as a decimal reference. The
// preview's samples are handed to the window as Windows-1252 text, which keeps ASCII as
// it is.
std::string NurAscii(std::string_view utf8);

} // namespace vespera::modern
