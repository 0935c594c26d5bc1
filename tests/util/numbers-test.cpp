/*
 * Pins down rounding, angles and seeded random numbers with tables of exact results.
 */
#include "util/math.h"
#include "util/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

TEST(Math, RoundsHalvesAwayFromZero)
{
    const struct {
        double x;
        int rounded;
    } cases[] = {{2.5, 3},   {-2.5, -3},      {-2.4, -2},           {0.49999, 0},
                 {-0.5, -1}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    // Values beyond the range of int stop at its limits, and NaN becomes 0.
    for (const auto& c : cases) {
        EXPECT_EQ(roundToInt(c.x), c.rounded) << c.x;
    }
}

TEST(Math, AngleIsNeverNegative)
{
    EXPECT_DOUBLE_EQ(getAngle(0, 1), 0);
    EXPECT_DOUBLE_EQ(getAngle(0, -1), std::numbers::pi);
    // Angles start at the positive y axis and stay positive: this one is 1.5 pi, not -0.5 pi.
    EXPECT_DOUBLE_EQ(getAngle(-1, 0), 1.5 * std::numbers::pi);
}

TEST(Random, SeedDecidesTheSequence)
{
    RandomNumberGenerator generator(0);
    for (const int draw : {0, 2056, 56429, 13276}) {
        EXPECT_EQ(generator.next(), draw);
    }

    const struct {
        int range, draw;
    } cases[] = {{100, 3}, {0, 0}, {65536, 0}, {65636, 3}, {-1, 2056}};
    for (const auto& c : cases) {
        // Starting afresh makes each draw the first one of seed 1. The range counts modulo 65536:
        // 65636 draws 3 as 100 does, and 65536 draws 0 as 0 does. The seed advances equally for
        // every range.
        generator = RandomNumberGenerator(1);
        EXPECT_EQ(generator.next(c.range), c.draw) << c.range;
        EXPECT_EQ(generator.getSeed(), 134775814U);
    }
}
