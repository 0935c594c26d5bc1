/*
 * Checks the integer arithmetic of rectangles with exclusive right and lower edges, of regions
 * kept as lists of disjoint rectangles, and of 8 by 8 patterns that wrap around. Fixed cases pin
 * down results, the order of pieces and the treatment of empty rectangles. A pseudo-random test
 * then compares a region with a plain bit set.
 */
#include "gfx/fill-pattern.h"
#include "gfx/rect-region.h"

#include <gtest/gtest.h>

#include <bitset>
#include <random>

namespace {

using Rects = GfxRectRegion::List;

Rects listOf(const GfxRectRegion& region)
{
    return {region.begin(), region.end()};
}

} // namespace

TEST(GfxRect, IntersectionAndBoundingBox)
{
    // An intersection without points is not reset to zeros: it keeps the larger left and top
    // coordinates and has negative sizes cut to 0. The last case shows that a rectangle of width 0
    // does not widen a bounding box.
    const struct {
        GfxRect a, b, intersection, bounds;
    } cases[] = {
        {{0, 0, 10, 10}, {5, -5, 10, 10}, {5, 0, 5, 5}, {0, -5, 15, 15}},
        {{0, 0, 10, 10}, {20, 20, 5, 5}, {20, 20, 0, 0}, {0, 0, 25, 25}},
        {{-5, 470, 20, 20}, {0, 0, 640, 480}, {0, 470, 15, 10}, {-5, 0, 645, 490}},
        {{5, 5, 10, 10}, {90, 7, 0, 3}, {90, 7, 0, 3}, {5, 5, 10, 10}},
    };
    for (const auto& c : cases) {
        for (auto [first, second] : {std::pair(c.a, c.b), std::pair(c.b, c.a)}) {
            EXPECT_EQ(first.getIntersection(second), c.intersection);
            first.include(second);
            EXPECT_EQ(first, c.bounds);
        }
    }
}

TEST(GfxRect, Containment)
{
    const GfxRect rect(5, 5, 10, 10);
    EXPECT_TRUE(rect.contains(rect));
    // An empty rectangle counts as contained even far outside, yet an empty one contains nothing,
    // not even its equal.
    EXPECT_TRUE(rect.contains(GfxRect(99, 99, 0, 4)));
    EXPECT_FALSE(rect.contains(GfxRect(6, 5, 10, 10)));
    EXPECT_FALSE(GfxRect().contains(GfxRect()));
    EXPECT_TRUE(rect.contains(5, 14));
    EXPECT_FALSE(rect.contains(15, 14));
    EXPECT_FALSE(rect.contains(5, 4));
}

TEST(GfxRect, Placement)
{
    const GfxRect outer(10, 10, 20, 20);
    // The second rectangle is larger than the outer one, which ends at 30. Moving it in settles on
    // the right and lower edges, with x = 30 - 25 = 5 and y = 30 - 30 = 0. Centring gives x = 10 +
    // (20 - 25) / 2 = 8, with the half cut towards zero.
    const struct {
        GfxRect given;
        GfxPoint moved_in, top_right, bottom_left, centered;
    } cases[] = {
        {{0, 28, 4, 6}, {10, 24}, {24, 12}, {12, 22}, {18, 17}},
        {{0, 0, 25, 30}, {5, 0}, {3, 12}, {12, -2}, {8, 5}},
    };
    for (const auto& c : cases) {
        GfxRect rect = c.given;
        rect.moveIntoRect(outer);
        EXPECT_EQ(rect.getPosition(), c.moved_in);
        rect.alignWithin(outer, align_Right, align_Top, 2);
        EXPECT_EQ(rect.getPosition(), c.top_right);
        rect.alignWithin(outer, align_Left, align_Bottom, 2);
        EXPECT_EQ(rect.getPosition(), c.bottom_left);
        rect.centerWithin(outer);
        EXPECT_EQ(rect, GfxRect(c.centered, c.given.getSize()));
        EXPECT_EQ(rect.moveTo(0, 0), -c.centered);
    }
}

TEST(GfxRect, TextFormShowsTheWrappedFields)
{
    EXPECT_EQ(testing::PrintToString(GfxRect(3, -1, 40, 2)), "(3, -1) +(40, 2)");
    // Positions wrap as signed and sizes as unsigned 16-bit values, so 65537 becomes 1 and a size
    // of -1 becomes 65535.
    EXPECT_EQ(testing::PrintToString(GfxRect(32768, 65537, -1, 65536)), "(-32768, 1) +(65535, 0)");
}

TEST(GfxRectRegion, PiecesKeepTheirOrder)
{
    GfxRectRegion region(GfxRect(5, 5, 10, 10));
    region.add({6, 6, 2, 2});
    // Just the part not yet covered is appended, split into the strip above the first piece and
    // the one to its left.
    region.add({0, 0, 10, 10});
    EXPECT_EQ(listOf(region), (Rects{{5, 5, 10, 10}, {0, 0, 10, 5}, {0, 5, 5, 5}}));
    EXPECT_EQ(region.getBoundingRect(), GfxRect(0, 0, 15, 15));
    EXPECT_FALSE(region.isPartlyOutside({0, 0, 10, 10}));
    EXPECT_TRUE(region.isPartlyOutside({0, 0, 11, 10}));
    EXPECT_TRUE(region.isPartlyOutside({6, 6, 0, 0}));

    region.intersect({0, 0, 5, 20});
    // The hole splits the piece (0, 0, 5, 5) where it stands in the list, into top, left, right
    // and bottom, ahead of the untouched second piece.
    region.remove({1, 1, 2, 2});
    EXPECT_EQ(listOf(region), (Rects{{0, 0, 5, 1}, {0, 1, 1, 2}, {3, 1, 2, 2}, {0, 3, 5, 2}, {0, 5, 5, 5}}));
}

TEST(GfxRectRegion, CoversEachPointOfItsSetOnce)
{
    constexpr int SIDE = 16;
    std::mt19937 random(1);
    const auto draw = [&] { return static_cast<int>(random() % (SIDE / 2 + 1)); };
    GfxRectRegion region;
    std::bitset<SIDE * SIDE> expected;
    for (int round = 0; round < 300; ++round) {
        // Values run from 0 to 8, so x + w is at most 16 and stays on the grid, and empty
        // rectangles occur as well. Braces make the four draws happen from left to right, which
        // the fixed seed needs to give the same rectangles with any compiler.
        const GfxRect rect{draw(), draw(), draw(), draw()};
        const bool adding = round % 3 != 0;
        adding ? region.add(rect) : region.remove(rect);
        for (int i = 0; i < SIDE * SIDE; ++i) {
            const auto covers = [i](const GfxRect& r) { return r.contains(i % SIDE, i / SIDE); };
            expected[i] = covers(rect) ? adding : expected.test(i);
            // The count must be 0 or 1, so overlapping pieces fail here, which a mere test of
            // membership would not show.
            ASSERT_EQ(std::count_if(region.begin(), region.end(), covers), expected.test(i)) << round;
            ASSERT_EQ(region.contains(i % SIDE, i / SIDE), expected.test(i)) << round;
        }
    }
}

TEST(GfxFillPattern, MovesAndCombines)
{
    const auto pattern = [](GfxFillPattern::Rows rows) { return GfxFillPattern(rows); };
    // Gives each check a fresh pattern, since operators such as ^= change the one they are applied
    // to. Shifts wrap modulo 8: 9 to the left acts as 1 and turns 0xC0 into 0x81.
    const auto corner = [&] { return pattern({0xC0, 0x80}); };
    EXPECT_EQ(corner().shiftLeft(9), pattern({0x81, 0x01}));
    EXPECT_EQ(corner().shiftRight(2), pattern({0x30, 0x20}));
    EXPECT_EQ(corner().shiftUp(1), pattern({0x80, 0, 0, 0, 0, 0, 0, 0xC0}));
    EXPECT_EQ(corner().shiftDown(10), pattern({0, 0, 0xC0, 0x80}));
    EXPECT_EQ(corner().flipHorizontal(), pattern({0x03, 0x01}));
    EXPECT_EQ(corner().flipVertical(), pattern({0, 0, 0, 0, 0, 0, 0x80, 0xC0}));
    EXPECT_EQ(corner() &= 0x41, pattern({0x40}));
    EXPECT_EQ(corner() |= pattern({0x41}), pattern({0xC1, 0x80}));
    EXPECT_TRUE((corner() ^= corner()).isBlank());
    EXPECT_EQ(GfxFillPattern(GfxFillPattern::GRAY50).invert(), GfxFillPattern::GRAY50_ALT);
}
