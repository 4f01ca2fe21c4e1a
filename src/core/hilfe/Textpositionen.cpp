/*
 * Converts between plain-text offsets and document positions by walking the text from its start
 * and counting each CR LF pair as one position.
 */
#include "hilfe/Textpositionen.h"

#include <algorithm>

namespace vespera {

namespace {

bool IstAbsatzende(std::string_view text, std::size_t i)
{
    return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
}

} // namespace

std::size_t DokumentPosition(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    std::size_t position = offset;
    for (std::size_t i = 0; i < offset; ++i) {
        if (IstAbsatzende(text, i)) {
            // Example: in "a\r\nb", offset 3 passes the break at 1, so position drops to 2 and i
            // skips the LF.
            --position;
            ++i;
        }
    }
    return position;
}

std::size_t KlartextOffset(std::string_view text, std::size_t position)
{
    std::size_t offset = 0;
    for (; position > 0 && offset < text.size(); --position) {
        offset += IstAbsatzende(text, offset) ? 2u : 1u;
    }
    return offset;
}

} // namespace vespera
