/*
 * Checks the edges of two small value types: a set of small integers kept in one 32-bit word, and
 * an optional value that reserves one number for unknown. Set results are compared as integers, in
 * which bit n stands for element n. No state passes between the tests.
 */
#include "tolvek/maybe.h"
#include "tolvek/small-bit-set.h"

#include "support/base/internal-error.h"

#include <gtest/gtest.h>

#include <climits>

TEST(SmallBitSet, SetAlgebra)
{
    // As bits, low is 01110 and even is 10100, so their difference is 01010.
    const PlayerSet low = PlayerSet(1) + 2 + 3;
    const PlayerSet even = PlayerSet(2) + 4;
    EXPECT_EQ((low | even).toInteger(), 0b11110U);
    EXPECT_EQ((low - even).toInteger(), 0b01010U);
    EXPECT_EQ((PlayerSet(low) &= even).toInteger(), 0b00100U);
    EXPECT_EQ((PlayerSet(low) ^= even).toInteger(), 0b11010U);
    EXPECT_EQ(PlayerSet::allUpTo(11).toInteger(), 4095U);

    EXPECT_TRUE(low.containsAnyOf(even));
    EXPECT_FALSE(low.contains(even));
    EXPECT_TRUE(low.contains(low - 1));
    EXPECT_TRUE(low.contains(PlayerSet()));
    // The empty set counts as a unit set too.
    EXPECT_TRUE(PlayerSet().isUnitSet());
    EXPECT_TRUE(PlayerSet(31).isUnitSet());
    EXPECT_FALSE(even.isUnitSet());
}

TEST(SmallBitSet, IgnoresElementsOutsideTheWord)
{
    const PlayerSet all = PlayerSet::allUpTo(99);
    EXPECT_EQ(all.toInteger(), UINT32_MAX);
    EXPECT_TRUE(PlayerSet::allUpTo(-1).empty());
    // Shifting a 32-bit word by these amounts is undefined, and a processor that masks the amount
    // would take 33 for 1.
    for (const int element : {-1, 32, 33, 64, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(all.contains(element)) << element;
        EXPECT_TRUE((PlayerSet() += element).empty()) << element;
        EXPECT_EQ(all - element, all) << element;
    }
}

TEST(MaybeDeathTest, SentinelIsUnknown)
{
    Maybe<int16_t, INT16_MIN> value;
    EXPECT_EQ(value.getRaw(), -32768);
    EXPECT_INTERNAL_ERROR(value.get(), "isKnown()");
    value = -1;
    EXPECT_EQ(value.get(), -1);
    // Storing the reserved number makes the value unknown again.
    value = INT16_MIN;
    EXPECT_FALSE(value.isKnown());
}
