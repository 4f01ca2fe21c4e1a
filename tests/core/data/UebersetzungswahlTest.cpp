#include "data/Uebersetzungswahl.h"

#include <gtest/gtest.h>

namespace vespera {
namespace {

constexpr std::size_t UE = 2;
constexpr std::size_t LB = 9;

std::array<bool, 10> Boxen(std::initializer_list<std::size_t> angehakt)
{
    std::array<bool, 10> boxen{};
    for (std::size_t i : angehakt) {
        boxen[i] = true;
    }
    return boxen;
}

TEST(UebersetzungswahlTest, textFolgtDerBoxreihenfolge)
{
    EXPECT_EQ(UebersetzungenAusBoxen(Boxen({})), "");
    EXPECT_EQ(UebersetzungenAusBoxen(Boxen({UE})), "UE/");
    EXPECT_EQ(UebersetzungenAusBoxen(Boxen({LB})), "LB/");
    EXPECT_EQ(UebersetzungenAusBoxen(Boxen({LB, UE})), "UE/LB/");
}

TEST(UebersetzungswahlTest, boxenOhneAngebotZaehlenNicht)
{
    // Ticked boxes that are not offered (hidden on the page) add nothing.
    EXPECT_EQ(UebersetzungenAusBoxen(Boxen({0, 1, 3, 4, 5, 6, 7, 8})), "");
    EXPECT_EQ(UebersetzungenAusBoxen(Boxen({0, UE, 7})), "UE/");
}

TEST(UebersetzungswahlTest, angehaktWennBeschriftungMitStrichIrgendwoSteht)
{
    EXPECT_TRUE(UebersetzungAngehakt("UE/", UE));
    EXPECT_FALSE(UebersetzungAngehakt("UE/", LB));
    // Any order and any neighbours; the text is rebuilt in box order on the next click.
    EXPECT_TRUE(UebersetzungAngehakt("LB/UE/", UE));
    EXPECT_TRUE(UebersetzungAngehakt("LB/UE/", LB));
    EXPECT_TRUE(UebersetzungAngehakt("xxUE/yy", UE));
    // The caption alone is not enough; case counts.
    EXPECT_FALSE(UebersetzungAngehakt("UE", UE));
    EXPECT_FALSE(UebersetzungAngehakt("ue/lb/", UE));
    EXPECT_FALSE(UebersetzungAngehakt("", LB));
    // A box that is not offered is never ticked, even when its caption is in the text.
    EXPECT_FALSE(UebersetzungAngehakt("HA/UE/", 1));
    EXPECT_FALSE(UebersetzungAngehakt("UE/", 10));
}

} // namespace
} // namespace vespera
