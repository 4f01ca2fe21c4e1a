#pragma once

// The document side of a rich-text control: RTF in, plain text out (each paragraph
// ending in CR LF), with a bold flag per character. Offsets count characters of the
// plain text, a paragraph break as the two characters CR and LF.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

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
    // Deletes `laenge` characters from 0-based `offset` (clipped to the text).
    void Loeschen(std::size_t offset, std::size_t laenge);
    // Deletes the characters at the given 0-based offsets, counted in the text as it
    // stands before the call, in one pass (offsets ascending; outside ones are ignored).
    void LoeschenAn(const std::vector<std::size_t>& offsets);

private:
    std::string text_;
    std::vector<bool> fett_; // one flag per character of text_
};

} // namespace vespera
