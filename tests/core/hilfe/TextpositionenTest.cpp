// Plain-text offsets (a paragraph break is CR LF) against document positions (one).

#include "hilfe/Textpositionen.h"

#include <gtest/gtest.h>

#include <string>

namespace vespera {
namespace {

struct Positionsfall {
    std::string text;
    std::size_t offset;
    std::size_t position;
};

TEST(Textpositionen, offsetUndPositionEntsprechenSich)
{
    const Positionsfall faelle[] = {
        {"abc", 0, 0},
        {"abc", 3, 3},
        {"ab\r\ncd", 2, 2},  // the break itself
        {"ab\r\ncd", 4, 3},  // first character after it
        {"ab\r\ncd", 6, 5},  // end
        {"\r\n\r\nx", 4, 2}, // empty paragraphs
        {"a\rb\nc", 4, 4},   // lone CR and LF count as one each
        {"a\r\n\r\n\r\nb", 7, 4},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DokumentPosition(f.text, f.offset), f.position) << f.text << " " << f.offset;
        EXPECT_EQ(KlartextOffset(f.text, f.position), f.offset) << f.text << " " << f.position;
    }
}

TEST(Textpositionen, randFaelle)
{
    // The LF of a break stands for the break; past the end is the end.
    EXPECT_EQ(DokumentPosition("ab\r\ncd", 3), 2u);
    EXPECT_EQ(DokumentPosition("ab\r\ncd", 99), 5u);
    EXPECT_EQ(KlartextOffset("ab\r\ncd", 99), 6u);
    EXPECT_EQ(DokumentPosition("", 5), 0u);
    EXPECT_EQ(KlartextOffset("", 5), 0u);
    EXPECT_EQ(DokumentPosition("ab\r", 3), 3u); // CR at the end without LF
}

} // namespace
} // namespace vespera
