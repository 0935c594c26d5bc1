/*
 * Draws lines, boxes, frames, circles and markers on small canvases and compares the pixels with
 * pictures written as text, where a dot stands for 0 and a digit or letter for its hex value.
 * expectDrawing takes the canvas size from the expected picture, so the picture also fixes where
 * clipping happens. Shapes better described by numbers go through measureDrawing, and the circle
 * test computes its own mask.
 */
#include "gfx/clip.h"
#include "gfx/draw.h"
#include "gfx/frame.h"
#include "gfx/markers.h"
#include "support/gfx/canvases.h"

#include <functional>

namespace {

using Drawing = std::function<void(GfxContext&)>;

/// Draws in colour 1 on a canvas of the size of the expected picture.
void expectDrawing(const Drawing& drawing, const PixelRows& expected)
{
    // The first row gives the width, so an expected picture needs at least one row.
    const MemoryScreen screen(static_cast<int>(expected[0].size()), static_cast<int>(expected.size()), 8);
    GfxContext ctx(*screen);
    drawing(ctx.setColor(1));
    EXPECT_EQ(readPixels(*screen), expected);
}

/// The number of pixels and the bounding box of something drawn around (20, 20).
std::pair<int, GfxRect> measureDrawing(const Drawing& drawing)
{
    // The largest shape measured below reaches 12 pixels from the centre, from 8 to 32, so this
    // canvas does not cut it.
    const Ptr<GfxPixmap> canvas = makeCanvas(40, 40);
    GfxContext ctx(*canvas);
    drawing(ctx.setColor(1));
    return {countPixels(*canvas, GfxRect(*canvas), 1), canvas->getContentBounds(0)};
}

} // namespace

// clang-format off
TEST(Draw, LinesAreTheSameInBothDirections)
{
    // Thickness adds pixels across the main direction, and an even one puts its extra pixel on the
    // lower side: 4 at x = 2 fills columns 0 to 3.
    const struct {
        GfxPoint from, to;
        int thickness;
        // The bits belong to canvas coordinates along the longer axis, highest bit first, and not
        // to steps from the starting point. With 0xF0 the coordinates 0 to 3 and 8 to 11 are
        // drawn, so the line from x = 1 to x = 10 shows 1 to 3 and 8 to 10. This is what keeps
        // dashes in place when the ends are swapped.
        uint8_t pattern;
        PixelRows expected;
    } cases[] = {
        {{0, 0}, {5, 2}, 1, 0xFF, {"11....",
                                   "..11..",
                                   "....11"}},
        {{2, 0}, {0, 3}, 1, 0xFF, {"..1",
                                   ".1.",
                                   ".1.",
                                   "1.."}},
        {{1, 0}, {10, 1}, 1, 0xF0, {".111.......",
                                    "........111"}},
        {{0, 1}, {3, 2}, 3, 0xFF, {"11..",
                                   "1111",
                                   "1111",
                                   "..11"}},
        {{1, 0}, {2, 3}, 2, 0xBF, {"11.",
                                   "...",
                                   ".11",
                                   ".11"}},
        {{0, 0}, {1, 1}, 2, 0xFF, {"11",
                                   ".1"}},
        {{1, 2}, {4, 2}, 3, 0xDF, {"......",
                                   ".1.11.",
                                   ".1.11.",
                                   ".1.11."}},
        {{2, 1}, {2, 3}, 4, 0xDF, {".....",
                                   "1111.",
                                   ".....",
                                   "1111."}},
        {{1, 0}, {3, 0}, 1, 0xDF, {".1.1."}},
        {{0, 0}, {2, 0}, 0, 0xFF, {"..."}},
        {{0, 0}, {2, 1}, 0, 0xFF, {"...", "..."}},
    };
    for (const auto& c : cases) {
        for (const auto& ends : {std::pair(c.from, c.to), std::pair(c.to, c.from)}) {
            expectDrawing([&](GfxContext& ctx) {
                ctx.line_thickness = c.thickness;
                ctx.line_pattern = c.pattern;
                drawLine(ctx, ends.first.x, ends.first.y, ends.second.x, ends.second.y);
            }, c.expected);
        }
    }
}

TEST(Draw, CursorLinesAndArrows)
{
    // Each line starts where the last one ended, from (0, 0) over (2, 0) and (2, 2) to (0, 2). The
    // arrow to (9, 2) has head pixels one and two steps back on both diagonals. An arrow without
    // length has no direction and leaves a single dot at (5, 4).
    expectDrawing([](GfxContext& ctx) {
        lineTo(ctx, 2, 0);
        lineRel(ctx, 0, 2);
        lineRel(ctx, -2, 0);
        drawArrow(ctx, {4, 2}, {9, 2}, 2);
        drawArrow(ctx, {5, 4}, {5, 4}, 2);
    }, {"111....1..",
        "..1.....1.",
        "111.111111",
        "........1.",
        ".....1.1.."});
}

TEST(Draw, RectanglesAndBars)
{
    // Width 0 draws nothing. The span gets its corners in reverse, from (9, 2) to (7, 0), and
    // still covers the 3 by 3 area, of which the pattern keeps the pixels with an even x + y. The
    // solid bar follows neither the pattern nor the colour of the context.
    expectDrawing([](GfxContext& ctx) {
        drawRectangle(ctx, {0, 0, 4, 3});
        drawRectangle(ctx, {5, 0, 1, 2});
        drawRectangle(ctx, {5, 3, 0, 1});
        drawRectangle(ctx, {0, 3, 2, 1});
        drawHSpan(ctx.setFillPattern(GfxFillPattern::GRAY50), 9, 2, 7, 0);
        drawSolidBar(ctx, {7, 3, 3, 1}, 2);
    }, {"1111.1..1.",
        "1..1.1.1.1",
        "1111....1.",
        "11.....222"});
}

TEST(Frame, BevelsAndDashes)
{
    expectDrawing([](GfxContext& ctx) {
        drawTiledArea(*ctx.canvas, GfxRect(*ctx.canvas), nullptr, 1, 0);
        drawRaisedFrame(*ctx.canvas, {0, 0, 4, 4});
        drawLoweredFrame(*ctx.canvas, {5, 0, 4, 4});
        // The dashes go clockwise from the top left in runs of four, so the 12 border pixels read
        // aaaa bbbb aaaa. The offset wraps modulo 8: -7 in the next call acts as 1 and gives aaa
        // bbbb aaaa b.
        drawDashedFrame(*ctx.canvas, {10, 0, 4, 4}, 0, 10, 11);
        drawDashedFrame(*ctx.canvas, {15, 0, 4, 4}, -7, 10, 11);
    }, {"fff.1...f1aaaa1aaab",
        "f11.1.11f1a11b1b11b",
        "f11.1.11f1a11b1a11b",
        "....1ffff1aabb1aaab"});
}
// clang-format on

TEST(Frame, WithoutAPositiveSizeDrawsNothing)
{
    for (const GfxPoint& size : {GfxPoint(0, 3), {3, 0}, {-2, 3}, {3, -2}}) {
        expectDrawing(
            [&](GfxContext& ctx) {
                GfxClipRect clip(GfxRect(*ctx.canvas), *ctx.canvas);
                drawRaisedFrame(clip, {1, 1, size});
                drawLoweredFrame(clip, {1, 1, size});
                drawDashedFrame(clip, {1, 1, size}, 0, 1, 2);
            },
            PixelRows(4, "...."));
    }
}

TEST(Draw, CircleEnclosesTheDiscWhichBlendsOnce)
{
    for (int r = -1; r < 15; ++r) {
        const Ptr<GfxPixmap> canvas = makeCanvas(31, 31);
        GfxContext ctx(*canvas);
        drawCircle(ctx.setColor(2), 15, 15, r);
        // Set after the outline, which is therefore opaque. One half-transparent pass turns red
        // 0x80 over black into 0x40, while a second pass over the same pixel would give about
        // 0x60.
        ctx.alpha = 128;
        drawFilledCircle(ctx.setColor(0x800000), 15, 15, r);
        for (int i = 0; i < 31 * 31; ++i) {
            const int major = std::max(std::abs(i % 31 - 15), std::abs(i / 31 - 15));
            const int minor = std::min(std::abs(i % 31 - 15), std::abs(i / 31 - 15));
            // Without the test of r, radius -1 would take in the centre, since its square is 1.
            const auto isInside = [&](int distance) { return r > 0 && distance * distance + minor * minor < r * r; };
            // A pixel outside the disc is on the outline if its neighbour one step nearer along
            // the longer axis is inside. For r = 2, (2, 1) counts because 1 + 1 < 4, but (2, 2)
            // does not because 1 + 4 is too much.
            const bool on_outline = major == 0 ? r == 0 : isInside(major - 1);
            ASSERT_EQ(canvas->getPixel({i % 31, i / 31}), isInside(major) ? 0x400000u
                                                          : on_outline    ? 2u
                                                                          : 0u)
                << "radius " << r << ", pixel " << i;
        }
    }
}

TEST(Markers, ShapesAreChosenByTheirArguments)
{
    expectDrawing(
        [](GfxContext& ctx) {
            drawMarkerShape(ctx, getUserMarkerShape(marker_Plus, true), 3, 3);
            drawMarkerShape(ctx, getUserMarkerShape(marker_Cross, false), 9, 1);
            drawDirectionMarker(ctx, true, false, 9, 5);
            drawDirectionMarker(ctx, false, true, 14, 3);
            drawCircleMarker(ctx, 20, 3, 2);
            drawCircleMarker(ctx, 20, 3, 0);
            drawCircleMarker(ctx, 20, 3, 8);
        },
        {
            "...1....1.1...1........",
            "...1.....1....1....1.1.",
            "...1....1.1..1.1..1...1",
            "111.111......1.1.......",
            "...1....111.1...1.1...1",
            "...1.....1..11111..1.1.",
            "...1.....1.............",
        });
    // The text is matched against the output of the dying process, so rewording the assertion
    // breaks this check.
    EXPECT_DEATH(getUserMarkerShape(NUM_USER_MARKERS, true), "id >= 0 && id < NUM_USER_MARKERS");
}

TEST(Markers, RatioCrossGrowsWithTheRatio)
{
    // A zero divisor has to work too: 3 / 0 gives the same cross as 3 / 1, and 0 / 0 the same as 2
    // / 4.
    const struct {
        int a, b, num_pixels;
        GfxPoint reach;
    } cases[] = {{1, 4, 9, {2, 1}},  {2, 4, 17, {4, 2}}, {2, 3, 17, {4, 2}},  {5, 5, 25, {6, 3}},
                 {0, 0, 17, {4, 2}}, {4, 3, 32, {8, 4}}, {3, 1, 48, {12, 6}}, {3, 0, 48, {12, 6}}};
    for (const auto& c : cases) {
        const auto [num_pixels, bounds] = measureDrawing([&](GfxContext& ctx) {
            // Values left over in the context must not matter: pattern 0 would hide the lines and
            // thickness 3 would raise the pixel counts.
            ctx.line_pattern = 0;
            ctx.line_thickness = 3;
            drawRatioCross(ctx, 20, 20, c.a, c.b);
        });
        EXPECT_EQ(num_pixels, c.num_pixels) << c.a << " / " << c.b;
        EXPECT_EQ(bounds, GfxRect(GfxPoint(20, 20) - c.reach, 2 * c.reach.x + 1, 2 * c.reach.y + 1));
    }
}
