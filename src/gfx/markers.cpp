/*
 * Draws small symbols from constant tables of pixel offsets around a point. Each public function
 * picks a table by marker id, size, radius or ratio and hands it to `drawMarkerShape`, which plots
 * it pixel by pixel. The one exception is a ratio cross with a > b, which is computed and drawn as
 * two lines. The shapes passed around are spans over the static tables, so they stay valid and
 * nothing is copied.
 */
#include "gfx/markers.h"

#include "gfx/draw.h"
#include "tolvek/assert.h"

#include <algorithm>

namespace {

// clang-format off
constexpr GfxMarkerPixel LARGE_PLUS[] = {
    {-3, 0}, {-2, 0}, {-1, 0}, {1, 0}, {2, 0}, {3, 0}, {0, -3}, {0, -2}, {0, -1}, {0, 1}, {0, 2}, {0, 3},
};
// Has its centre pixel, which the large plus leaves open.
constexpr GfxMarkerPixel SMALL_PLUS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
constexpr GfxMarkerPixel LARGE_EXCLAMATION[] = {{-1, -3}, {-1, -2}, {-1, -1}, {-1, 0}, {-1, 2}};
constexpr GfxMarkerPixel SMALL_EXCLAMATION[] = {{0, -1}, {0, 0}, {0, 2}};
constexpr GfxMarkerPixel LARGE_CROSS[] = {
    {-2, -2}, {-1, -1}, {0, 0}, {1, 1}, {2, 2}, {-2, 2}, {-1, 1}, {1, -1}, {2, -2},
};
constexpr GfxMarkerPixel SMALL_CROSS[] = {{0, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
constexpr GfxMarkerPixel LARGE_DIAMOND[] = {{-2, 0}, {-1, 1}, {2, 0}, {1, 1}, {0, 2}, {1, -1}, {0, -2}, {-1, -1}};
constexpr GfxMarkerPixel SMALL_DIAMOND[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
// The foot of the pole is the marked point, and the flag stands above it, since negative dy is up.
// The cactus is rooted in the same way.
constexpr GfxMarkerPixel LARGE_FLAG[] = {
    {0, 0}, {0, -1}, {0, -2}, {0, -3}, {0, -4}, {0, -5}, {1, -5}, {2, -5}, {3, -4}, {3, -3}, {2, -2}, {1, -2},
};
constexpr GfxMarkerPixel SMALL_FLAG[] = {{0, 0}, {0, -1}, {0, -2}, {1, -1}, {1, -2}};
constexpr GfxMarkerPixel LARGE_HOURGLASS[] = {
    {-2, 3}, {-1, 3}, {0, 3}, {1, 3}, {2, 3}, {-2, -3}, {-1, -3}, {0, -3}, {1, -3}, {2, -3}, {-2, -2}, {-1, -1}, {0, 0},
    {1, 1}, {2, 2}, {-2, 2}, {-1, 1}, {1, -1}, {2, -2},
};
constexpr GfxMarkerPixel SMALL_HOURGLASS[] = {{0, -1}, {0, 1}, {0, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
constexpr GfxMarkerPixel LARGE_BOWTIE[] = {
    {-2, -2}, {-1, -1}, {0, 0}, {1, 1}, {2, 2}, {-2, 2}, {-1, 1}, {1, -1}, {2, -2}, {-3, -2}, {-3, -1}, {-3, 0},
    {-3, 1}, {-3, 2}, {3, -2}, {3, -1}, {3, 0}, {3, 1}, {3, 2},
};
constexpr GfxMarkerPixel SMALL_BOWTIE[] = {{0, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, 0}, {1, 0}};
constexpr GfxMarkerPixel CACTUS[] = {
    {0, 0}, {0, -1}, {0, -2}, {0, -3}, {0, -4}, {0, -5}, {0, -6}, {-1, -3}, {-2, -4}, {-2, -5}, {1, -2}, {2, -3},
    {2, -4}, {2, -5},
};

// The number in each name is the radius, the farthest that a pixel lies from the centre along
// either axis. The pixels are spaced out, which gives the dotted look.
constexpr GfxMarkerPixel CIRCLE_1[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
constexpr GfxMarkerPixel CIRCLE_2[] = {{-2, -1}, {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}};
constexpr GfxMarkerPixel CIRCLE_3[] = {{-3, -1}, {-3, 1}, {3, -1}, {3, 1}, {-1, -3}, {-1, 3}, {1, -3}, {1, 3}};
constexpr GfxMarkerPixel CIRCLE_4[] = {
    {-4, -2}, {-4, 0}, {-4, 2}, {4, -2}, {4, 0}, {4, 2}, {-2, -4}, {0, -4}, {2, -4}, {-2, 4}, {0, 4}, {2, 4},
};
constexpr GfxMarkerPixel CIRCLE_5[] = {
    {-5, -1}, {-4, -3}, {-3, -4}, {-1, -5}, {1, -5}, {3, -4}, {4, -3}, {5, -1}, {5, 1}, {4, 3}, {3, 4}, {1, 5}, {-1, 5},
    {-3, 4}, {-4, 3}, {-5, 1},
};
constexpr GfxMarkerPixel CIRCLE_6[] = {
    {-6, -1}, {-5, -3}, {-3, -5}, {-1, -6}, {1, -6}, {3, -5}, {5, -3}, {6, -1}, {6, 1}, {5, 3}, {3, 5}, {1, 6}, {-1, 6},
    {-3, 5}, {-5, 3}, {-6, 1},
};
constexpr GfxMarkerPixel CIRCLE_7[] = {
    {-7, -1}, {-6, -3}, {-5, -5}, {-3, -6}, {-1, -7}, {1, -7}, {3, -6}, {5, -5}, {6, -3}, {7, -1}, {7, 1}, {6, 3},
    {5, 5}, {3, 6}, {1, 7}, {-1, 7}, {-6, 3}, {-5, 5}, {-3, 6}, {-7, 1},
};

/// The smaller ratio crosses are the first pixels of the large one.
constexpr GfxMarkerPixel RATIO_CROSS[] = {
    {0, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-2, -1}, {-2, 1}, {2, -1}, {2, 1}, {-3, -2}, {-3, 2}, {3, -2}, {3, 2},
    {-4, -2}, {4, -2}, {-4, 2}, {4, 2}, {-5, -3}, {5, -3}, {-5, 3}, {5, 3}, {-6, -3}, {6, -3}, {-6, 3}, {6, 3},
};

// The up and down shapes mirror each other with dy negated, in both sizes, so a change to one
// needs the same change in its partner.
constexpr GfxMarkerPixel LARGE_DOWN[] = {
    {0, 3}, {0, 2}, {-1, 1}, {-1, 0}, {1, 1}, {1, 0}, {-2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {2, -1},
};
constexpr GfxMarkerPixel LARGE_UP[] = {
    {0, -3}, {0, -2}, {-1, -1}, {-1, 0}, {1, -1}, {1, 0}, {-2, 1}, {-2, 2}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}, {2, 1},
};
constexpr GfxMarkerPixel SMALL_DOWN[] = {{0, -1}, {0, 0}, {0, 1}, {-1, -1}, {1, -1}};
constexpr GfxMarkerPixel SMALL_UP[] = {{-1, 1}, {1, 1}, {0, -1}, {0, 0}, {0, 1}};
// clang-format on

constexpr size_t SMALL_RATIO_CROSS_SIZE = 9;
// Both sizes end where a set of four mirrored pixels is complete, which keeps the shorter crosses
// symmetric. 9 pixels reach 2 to either side, 17 reach 4, and all 25 reach 6. Reordering
// RATIO_CROSS would break this.
constexpr size_t MEDIUM_RATIO_CROSS_SIZE = 17;

/// How far the cross reaches to either side at a ratio of 1, and at most.
constexpr int RATIO_CROSS_UNIT = 6;
// Reached as soon as a is twice b, since 2 * 6 = 12.
constexpr int RATIO_CROSS_LIMIT = 12;

// One symbol in its two sizes. The spans refer to the tables above and own nothing.
struct Marker {
    GfxMarkerShape small;
    GfxMarkerShape large;

    GfxMarkerShape getShape(bool is_large) const { return is_large ? large : small; }
};

// Indexed by GfxUserMarker, so the order must follow that enum. A missing entry would still
// compile, and give an empty shape. The cactus has one size, which serves for both.
constexpr Marker USER_MARKERS[NUM_USER_MARKERS] = {
    {SMALL_PLUS, LARGE_PLUS},     {SMALL_EXCLAMATION, LARGE_EXCLAMATION},
    {SMALL_CROSS, LARGE_CROSS},   {SMALL_DIAMOND, LARGE_DIAMOND},
    {SMALL_FLAG, LARGE_FLAG},     {SMALL_HOURGLASS, LARGE_HOURGLASS},
    {SMALL_BOWTIE, LARGE_BOWTIE}, {CACTUS, CACTUS},
};
constexpr Marker UP_MARKER = {SMALL_UP, LARGE_UP};
constexpr Marker DOWN_MARKER = {SMALL_DOWN, LARGE_DOWN};
// The circle of radius r is at index r - 1.
constexpr GfxMarkerShape CIRCLES[] = {CIRCLE_1, CIRCLE_2, CIRCLE_3, CIRCLE_4, CIRCLE_5, CIRCLE_6, CIRCLE_7};

/// For a <= b.
GfxMarkerShape getRatioCrossShape(int64_t a, int64_t b)
{
    const GfxMarkerShape cross = RATIO_CROSS;
    // Compares by multiplying, which needs no division and so allows b = 0; the 64-bit parameters
    // keep the products of int values from overflowing. 1 of 3 gives the small cross (2 < 3), 1 of
    // 2 and 2 of 3 the medium one, and 3 of 4 the whole (9 > 8).
    if (3 * a > 2 * b) {
        return cross;
    }
    return cross.first(2 * a < b ? SMALL_RATIO_CROSS_SIZE : MEDIUM_RATIO_CROSS_SIZE);
}

/// For a > b.
int getRatioCrossReach(int64_t a, int64_t b)
{
    // A b of 0 or less has no usable ratio and counts as the largest. Otherwise 3 to 2 gives 3 * 6
    // / 2 = 9. A ratio just above 1 gives 6, the reach of the largest pixel cross, so the size
    // does not jump where lines take over.
    return b <= 0 ? RATIO_CROSS_LIMIT
                  : static_cast<int>(std::min<int64_t>(a * RATIO_CROSS_UNIT / b, RATIO_CROSS_LIMIT));
}

} // namespace

void drawMarkerShape(const GfxContext& ctx, GfxMarkerShape shape, int x, int y)
{
    // A table must not list a pixel twice, or a translucent marker would come out stronger there.
    for (const GfxMarkerPixel& pixel : shape) {
        drawPixel(ctx, {x + pixel.dx, y + pixel.dy});
    }
}

GfxMarkerShape getUserMarkerShape(int id, bool large)
{
    ASSERT(id >= 0 && id < NUM_USER_MARKERS);
    return USER_MARKERS[id].getShape(large);
}

void drawCircleMarker(const GfxContext& ctx, int x, int y, int radius)
{
    // `std::ssize` is signed, like `radius`, so the comparison does not mix signedness.
    if (radius >= 1 && radius <= std::ssize(CIRCLES)) {
        drawMarkerShape(ctx, CIRCLES[radius - 1], x, y);
    }
}

void drawRatioCross(GfxContext& ctx, int x, int y, int a, int b)
{
    if (a <= b) {
        drawMarkerShape(ctx, getRatioCrossShape(a, b), x, y);
        return;
    }
    const int dx = getRatioCrossReach(a, b);
    // Half as high as wide, like the pixel crosses: a reach of 12 gives 6, and 9 rounds down to 4.
    const int dy = dx / 2;
    // The context may carry another pattern or thickness from earlier drawing. The pixel crosses
    // do not depend on these, so the branch above leaves them alone.
    ctx.line_pattern = SOLID_LINE;
    ctx.line_thickness = 1;
    drawLine(ctx, x - dx, y - dy, x + dx, y + dy);
    drawLine(ctx, x - dx, y + dy, x + dx, y - dy);
}

void drawDirectionMarker(const GfxContext& ctx, bool down, bool large, int x, int y)
{
    drawMarkerShape(ctx, (down ? DOWN_MARKER : UP_MARKER).getShape(large), x, y);
}
