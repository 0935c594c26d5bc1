/*
 * Pins down how costs and cargo specs are read from text, written back, combined and compared. The
 * two helpers turn short strings into values, and most tests then run a table of such strings
 * through one operation and compare the result as a value or in its written form. The sharpest
 * difference under test is that a cost lets supplies stand in for money, while a cargo spec does
 * not.
 */
#include "game/cargo-spec.h"
#include "game/cost.h"

#include <gtest/gtest.h>

namespace {

GCost cost(const char* text)
{
    return GCost::fromString(text);
}

GCargoSpec cargo(const char* text)
{
    return GCargoSpec(text, false);
}

} // namespace

TEST(Cost, ReadsCostStrings)
{
    const struct {
        const char* given;
        bool well_formed;
        const char* read;
    } cases[] = {
        {"", true, "S0"},
        {"W9 $8 S7 C6 F5 M4 D3 T2 N1", true, "N1 T2 D3 M4 F5 C6 S7 $8 W9"},
        {" t10d5\t100$ ", true, "T10 D5 $100"},
        {"10TDM T+5 -3D", true, "T15 D7 M10"},
        {"100", true, "S0"},
        {"Tmax dMA Mm", true, "T10000 D10000 M10000"},
        {"T2147483647 D-2147483648", true, "T2147483647 D-2147483648"},
        {"TmaxD5", false, "S0"},
        {"Tmaxx", false, "S0"},
        {"T 10", false, "S0"},
        {"T10 X D5", false, "T10"},
        {"T10 D", false, "T10"},
        {"T10 -D", false, "T10"},
        {"T10 D2147483648 M1", false, "T10"},
        {"T10 99999999999999999999D", false, "T10"},
    };
    for (const auto& c : cases) {
        // The old N77 must be gone even after a failed parse, so reading clears first. What was
        // read before the bad item stays: "T10 X D5" fails but leaves T10.
        GCargoSpec spec = cargo("N77");
        EXPECT_EQ(spec.parse(c.given, true), c.well_formed) << c.given;
        EXPECT_EQ(spec.toString(), c.read) << c.given;
    }
    EXPECT_FALSE(GCargoSpec().parse("Tmax", false));
    // Elements that a cost does not hold are dropped, and reading ends at the question mark, so D1
    // is lost.
    EXPECT_EQ(cost("N5 F3 C2 W1 Tmax S4 ? D1").toString(), "T10000 S4");
}

TEST(Cost, DisplayForm)
{
    const struct {
        const char *given, *shown;
    } cases[] = {
        {"S0", ""},
        {"T10 D10 M10 $150", "10TDM 150$"},
        {"T5 D5 M4", "5T 5D 4M"},
        {"$-7 S2", "2S -7$"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cost(c.given).toDisplayString(), c.shown);
    }
    EXPECT_EQ(cargo("N1 3TDM").toDisplayString(), "3TDM 1N");
}

TEST(Cost, HoldsFiveElements)
{
    GCost price(GCostRecord{100, 1, -2, 3});
    price.add(el_Supplies, 9);
    price.subtract(el_Money, 101);
    EXPECT_EQ(price.toString(), "T1 D-2 M3 S9 $-1");
    EXPECT_EQ(price.get(el_Fighters), 0);
    EXPECT_FALSE(price.isZero());
    EXPECT_TRUE((price * 0).isZero());
    EXPECT_DEATH(price.set(el_Fighters, 1), "");
}

TEST(Cost, SuppliesPayMissingMoney)
{
    const struct {
        const char *means, *price, *rest;
        bool enough;
    } cases[] = {
        {"S20 $5", "$20", "S5", true},   {"S15 $5", "$20", "S0", true},    {"S10 $5", "$20", "$-5", false},
        {"$50", "S1", "S-1 $50", false}, {"T1 $9", "T2", "T-1 $9", false},
    };
    for (const auto& c : cases) {
        // With S15 $5 against $20, money falls 15 short and 15 supplies cover it. S10 covers just
        // 10, leaving $-5.
        EXPECT_EQ(cost(c.means) -= cost(c.price), cost(c.rest)) << c.means;
        EXPECT_EQ(cost(c.means).isEnoughFor(cost(c.price)), c.enough) << c.means;
    }
    EXPECT_EQ((cargo("S20") -= cargo("$15")).toString(), "S20 $-15");
}

TEST(Cost, CountsTheUnitsItPays)
{
    const struct {
        const char *means, *unit;
        int limit, count;
    } cases[] = {
        {"T100 $20 S30", "T10 $10", 100, 5},
        {"T100 $20 S30", "T10 S10", 100, 3},
        {"T100 $20 S30", "T30", 100, 3},
        {"T100", "T1", 7, 7},
        {"T100", "", 7, 7},
        {"T100", "T1", -1, 0},
        {"T100 D-1", "T1", 7, 0},
        {"$2147483647 S2147483647", "$2147483647", 7, 2},
    };
    for (const auto& c : cases) {
        // In the last case money and supplies add up to 4294967294, which pays twice but does not
        // fit a signed 32-bit sum.
        EXPECT_EQ(cost(c.means).getMaxAmount(c.limit, cost(c.unit)), c.count) << c.means << " / " << c.unit;
    }

    int count = -1;
    // An empty unit gives no limit here, so the call fails and must leave count alone.
    EXPECT_FALSE(cargo("N9").getMaxAmount(GCargoSpec(), count));
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(cargo("N9 W20").getMaxAmount(cargo("N2 W4"), count));
    EXPECT_EQ(count, 4);
}

TEST(Cost, ArithmeticStopsAtTheEndsOfTheRange)
{
    EXPECT_EQ(cost("T2000000000 D-2000000000 M3") * 2, cost("T2147483647 D-2147483648 M6"));
    EXPECT_EQ(cost("T2000000000 M3") += cost("T2000000000 M4"), cost("T2147483647 M7"));

    GCargoSpec spec = cargo("N7 T-2147483648");
    EXPECT_FALSE(spec.divide(0));
    // Negating -2147483648 has no 32-bit result, so it ends at 2147483647.
    EXPECT_TRUE(spec.divide(-1));
    EXPECT_EQ(spec.toString(), "N-7 T2147483647");
}
