#pragma once

// The document side of a rich-text control: RTF in, plain text out (each paragraph
// ending in CR LF), with a bold flag per character and the formatting a window shows:
// per character italic, underline and font size, per paragraph the spacing above and
// below and the indents. Offsets count characters of the plain text, a paragraph break
// as the two characters CR and LF.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

// Character formatting besides bold.
struct Zeichenformat {
    bool kursiv = false;           // \i
    bool unterstrichen = false;    // \ul .. \ulnone
    std::uint16_t halbpunkte = 24; // \fs: font size in half points (RTF's default 12 pt)

    friend bool operator==(const Zeichenformat&, const Zeichenformat&) = default;
};

// Paragraph formatting, in twips.
struct Absatzformat {
    std::int16_t abstandVor = 0;       // \sb
    std::int16_t abstandNach = 0;      // \sa
    std::int16_t einzugLinks = 0;      // \li
    std::int16_t einzugErsteZeile = 0; // \fi, relative to the left indent

    friend bool operator==(const Absatzformat&, const Absatzformat&) = default;
};

class RtfDokument {
public:
    // Replaces the whole content by the RTF document `rtf` (Windows-1252); "" empties it.
    void RtfSetzen(std::string_view rtf);
    // Empties the document.
    void Leeren();
    // The plain text, Windows-1252, paragraphs ending in CR LF.
    const std::string& Text() const { return text_; }
    // Whether the character at 0-based `offset` is bold; false outside the text.
    bool IstFett(std::size_t offset) const;
    // The formatting of the character at 0-based `offset`; the default outside the text.
    // A paragraph's formatting is the one in effect at its break (for the last paragraph,
    // at the end of the document), and its CR LF belongs to it. A document with more than
    // 256 different formats of either kind shows the surplus ones in the default format.
    Zeichenformat ZeichenformatAn(std::size_t offset) const;
    Absatzformat AbsatzformatAn(std::size_t offset) const;
    // Deletes `laenge` characters from 0-based `offset` (clipped to the text).
    void Loeschen(std::size_t offset, std::size_t laenge);
    // Deletes the characters at the given 0-based offsets, counted in the text as it
    // stands before the call, in one pass (offsets ascending; outside ones are ignored).
    void LoeschenAn(const std::vector<std::size_t>& offsets);

private:
    std::string text_;
    std::vector<bool> fett_; // one flag per character of text_
    // One entry per character of text_: its row in the format tables below.
    std::vector<std::uint8_t> zeichenformatNr_;
    std::vector<std::uint8_t> absatzformatNr_;
    // The distinct formats of the document, the default first.
    std::vector<Zeichenformat> zeichenformate_{Zeichenformat{}};
    std::vector<Absatzformat> absatzformate_{Absatzformat{}};
};

} // namespace vespera
