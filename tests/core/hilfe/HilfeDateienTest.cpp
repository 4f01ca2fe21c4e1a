// Reading the shipped documents: bytes as they are, nothing for a missing file.

#include "hilfe/HilfeDateien.h"

#include "Testordner.h"

#include <gtest/gtest.h>

namespace vespera {
namespace {

TEST(HilfeDateien, liestDieBytesUnveraendertOderNichts)
{
    test::Testordner ordner;
    static const char kRoh[] = "{\\rtf1 H\\'e4user\r\n\\par}\0\xFF";
    const std::string bytes(kRoh, sizeof kRoh - 1);
    test::DateiSchreiben(ordner.Pfad() / "a.rtf", bytes);
    EXPECT_EQ(RtfDateiLesen(ordner.Pfad() / "a.rtf"), bytes);
    test::DateiSchreiben(ordner.Pfad() / "leer.rtf", "");
    EXPECT_EQ(RtfDateiLesen(ordner.Pfad() / "leer.rtf"), std::string());
    EXPECT_FALSE(RtfDateiLesen(ordner.Pfad() / "fehlt.rtf"));
    EXPECT_FALSE(RtfDateiLesen(ordner.Pfad())); // a folder
}

} // namespace
} // namespace vespera
