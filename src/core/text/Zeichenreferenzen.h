#pragma once

// The day texts of the year files are Windows-1252 with HTML character references: the
// importer stores the publisher's "&", "<" and ">" as "&amp;", "&lt;" and "&gt;", and a
// text may hold "&auml;" or "&#8222;". Every output but the classic pages (which copy the
// texts as they are) decodes them here once to plain text, then escapes for its own
// format (HTML, JavaScript string, iCalendar text).

#include <string>
#include <string_view>

namespace vespera {

// `cp1252` as plain UTF-8 text: each character reference ("&amp;", "&auml;", "&#8222;",
// "&#x201E;") becomes its character, every other byte its Windows-1252 character. A name
// the table does not know, and a "&" that begins no reference, stay as they are; a
// numeric reference to no character (0, a surrogate, beyond U+10FFFF) becomes U+FFFD;
// &#128;..&#159; mean the Windows-1252 characters, as browsers read them.
std::string ReferenzenAufloesen(std::string_view cp1252);

} // namespace vespera
