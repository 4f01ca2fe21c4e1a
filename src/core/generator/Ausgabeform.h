#pragma once

// The two forms of the web edition: the classic pages (frames, tables, attributes on every
// tag) and the modern pages (HTML5, one style sheet per year, readable on phones).

#include <optional>
#include <string_view>

namespace vespera {

enum class Ausgabeform { Klassisch, Modern };

// "klassisch" / "modern", as the command line and the per-user store spell them.
inline const char* AusgabeformName(Ausgabeform form)
{
    return form == Ausgabeform::Modern ? "modern" : "klassisch";
}

// The form named by `text`; nothing for any other text.
inline std::optional<Ausgabeform> AusgabeformAusName(std::string_view text)
{
    if (text == "klassisch") {
        return Ausgabeform::Klassisch;
    }
    if (text == "modern") {
        return Ausgabeform::Modern;
    }
    return std::nullopt;
}

} // namespace vespera
