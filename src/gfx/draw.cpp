/*
 * Turns shapes into calls on the context's canvas. drawLine sorts lines by direction: horizontal
 * and vertical ones become a single canvas call, slanted ones are walked pixel by pixel. Arrows,
 * rectangles and cursor lines are built from these line functions, and the filled circle from
 * bars. The context supplies colour, alpha, thickness and patterns, and only lineTo, directly or
 * through lineRel, changes it here, by moving the cursor.
 */
#include "gfx/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

/// A fill pattern whose rows, read downwards, show the dashes of a line pattern.
GfxFillPattern makeVerticalDashes(uint8_t line_pattern)
{
    GfxFillPattern::Rows rows{};
    for (int y = 0; y < GfxFillPattern::SIZE; ++y) {
        // A whole row is set or clear, so the dash pattern varies only with y: 0xF0 gives
        // SOLID_LINE in rows 0 to 3 and zero in rows 4 to 7.
        rows[y] = (line_pattern & getPatternBit(y)) != 0 ? SOLID_LINE : 0;
    }
    return GfxFillPattern(rows);
}

void fillRect(const GfxContext& ctx, const GfxRect& rect, const GfxFillPattern& pattern)
{
    ctx.canvas->drawBar(rect, ctx.color, TRANSPARENT_COLOR, pattern, ctx.alpha);
}

/// Walks a line that is at least as wide as high from left to right, and plots the upper edge of its dashes.
template <typename Plot>
void walkFlatLine(const GfxContext& ctx, GfxPoint from, GfxPoint to, Plot plot)
{
    // The loop below only counts x upwards. Dashes depend on the x coordinate itself, so
    // exchanging the ends does not shift them.
    if (to.x < from.x) {
        std::swap(from, to);
    }
    const int dx = to.x - from.x;
    const int dy = std::abs(to.y - from.y);
    const int step = to.y < from.y ? -1 : 1;
    // Centres the thickness on the line: with thickness 3 the run starts one pixel above it, with
    // thickness 1 exactly on it.
    int y = from.y - ctx.line_thickness / 2;
    // Starting at half of dx rounds y to the nearest pixel. From (0, 0) to (4, 2) the error starts
    // at 2, and y takes the values 0, 1, 1, 2, 2.
    int error = dx / 2;
    for (int x = from.x; x <= to.x; ++x) {
        if ((ctx.line_pattern & getPatternBit(x)) != 0) {
            plot(x, y);
        }
        error += dy;
        // One step is enough, because dy is at most dx. This is why the caller must exchange the
        // axes of a steep line. Since drawLine handles equal ends elsewhere, dx is not zero here.
        if (error >= dx) {
            y += step;
            error -= dx;
        }
    }
}

using DrawRun = decltype(&GfxCanvas::drawHLine);

/// One step of a slanted line: a pixel, or a run across a thick line.
void plotLineStep(const GfxContext& ctx, const GfxPoint& pt, DrawRun draw_run)
{
    // The run is solid because walkFlatLine has already left out the gaps between the dashes, and
    // it starts at the edge that walkFlatLine computed.
    if (ctx.line_thickness == 1) {
        drawPixel(ctx, pt);
    } else {
        (ctx.canvas->*draw_run)(pt, ctx.line_thickness, ctx.color, SOLID_LINE, ctx.alpha);
    }
}

// The comparison is strict, so a pixel at exactly distance r is outside; drawCircle and
// drawFilledCircle both depend on this to stay apart. The 64-bit parameters keep the squares of
// int coordinates from overflowing.
bool isInsideCircle(int64_t dx, int64_t dy, int64_t r)
{
    return dx * dx + dy * dy < r * r;
}

} // namespace

void drawPixel(const GfxContext& ctx, const GfxPoint& pt)
{
    ctx.canvas->drawPixel(pt, ctx.color, ctx.alpha);
}

void drawHLine(const GfxContext& ctx, int x1, int y, int x2)
{
    const int x = std::min(x1, x2);
    const int length = std::abs(x2 - x1) + 1;
    const int thickness = ctx.line_thickness;
    if (thickness == 1) {
        ctx.canvas->drawHLine({x, y}, length, ctx.color, ctx.line_pattern, ctx.alpha);
    } else {
        // Every row of the fill pattern is the line pattern, so the dashes follow x through the
        // whole thickness. A thickness of 4 covers y - 2 to y + 1.
        fillRect(ctx, {x, y - thickness / 2, length, thickness}, GfxFillPattern(ctx.line_pattern));
    }
}

void drawVLine(const GfxContext& ctx, int x, int y1, int y2)
{
    const int y = std::min(y1, y2);
    const int length = std::abs(y2 - y1) + 1;
    const int thickness = ctx.line_thickness;
    if (thickness == 1) {
        ctx.canvas->drawVLine({x, y}, length, ctx.color, ctx.line_pattern, ctx.alpha);
    } else {
        fillRect(ctx, {x - thickness / 2, y, thickness, length}, makeVerticalDashes(ctx.line_pattern));
    }
}

void drawLine(const GfxContext& ctx, int x1, int y1, int x2, int y2)
{
    if (x1 == x2) {
        drawVLine(ctx, x1, y1, y2);
    } else if (y1 == y2) {
        drawHLine(ctx, x1, y1, x2);
    } else if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
        // A flat line is thickened by vertical runs, a steep one by horizontal runs, so
        // neighbouring steps leave no gaps along the line.
        walkFlatLine(ctx, {x1, y1}, {x2, y2}, [&](int x, int y) { plotLineStep(ctx, {x, y}, &GfxCanvas::drawVLine); });
    } else {
        // A steep line is a flat one with the axes exchanged.
        walkFlatLine(ctx, {y1, x1}, {y2, x2}, [&](int y, int x) { plotLineStep(ctx, {x, y}, &GfxCanvas::drawHLine); });
    }
}

void lineTo(GfxContext& ctx, int x, int y)
{
    drawLine(ctx, ctx.cursor.x, ctx.cursor.y, x, y);
    ctx.cursor = {x, y};
}

void lineRel(GfxContext& ctx, int dx, int dy)
{
    lineTo(ctx, ctx.cursor.x + dx, ctx.cursor.y + dy);
}

void drawArrow(const GfxContext& ctx, const GfxPoint& from, const GfxPoint& to, int head_size)
{
    drawLine(ctx, from.x, from.y, to.x, to.y);

    const GfxPoint shaft = to - from;
    // The products are computed in double, since the squares of long distances would overflow an
    // int.
    const int length = static_cast<int>(std::sqrt(1.0 * shaft.x * shaft.x + 1.0 * shaft.y * shaft.y));
    // A shaft of length zero has no direction, and would cause a division by zero.
    if (length != 0) {
        const GfxPoint along(shaft.x * head_size / length, shaft.y * head_size / length);
        // This is `along` turned by a right angle. For a shaft from (0, 0) to (30, 40) and a head
        // size of 10, `along` is (6, 8) and `across` is (-8, 6), so the strokes end at (16, 38)
        // and (32, 26).
        const GfxPoint across(-along.y, along.x);
        for (const GfxPoint& end : {to - along + across, to - along - across}) {
            drawLine(ctx, to.x, to.y, end.x, end.y);
        }
    }
}

void drawCircle(const GfxContext& ctx, int cx, int cy, int r)
{
    int i = 0;
    for (int n = r; n >= 0; --n) {
        // Finds the smallest i for which (n, i) is no longer inside. It never has to go back,
        // because a smaller n needs an i at least as large.
        while (isInsideCircle(n, i, r)) {
            ++i;
        }
        // Only the part with i >= n is computed; the rest comes from symmetry. With r = 5 the
        // plotted pairs (n, i) are (3, 4), (2, 5), (1, 5) and (0, 5).
        if (i >= n) {
            const GfxPoint octants[] = {{-n, -i}, {n, -i}, {-i, -n}, {i, -n}, {-i, n}, {i, n}, {-n, i}, {n, i}};
            for (const GfxPoint& offset : octants) {
                drawPixel(ctx, GfxPoint(cx, cy) + offset);
            }
        }
    }
}

void drawFilledCircle(const GfxContext& ctx, int cx, int cy, int r)
{
    int n = r;
    for (int i = 0; i < r; ++i) {
        // Finds the widest n that is still inside, which can only shrink as i grows. With r = 5,
        // rows 0 to 4 get n = 4, 4, 4, 3, 2. The loop ends at n = 0 at the latest, because i is
        // less than r.
        while (!isInsideCircle(n, i, r)) {
            --n;
        }
        drawHSpan(ctx, cx - n, cy + i, cx + n, cy + i);
        // Row 0 is its own mirror image and is drawn once.
        if (i != 0) {
            drawHSpan(ctx, cx - n, cy - i, cx + n, cy - i);
        }
    }
}

void drawRectangle(const GfxContext& ctx, const GfxRect& rect)
{
    // Without this, an empty rectangle would still leave marks, since lines include both ends and
    // accept them in either order.
    if (rect.isEmpty()) {
        return;
    }
    const int x2 = rect.getRight() - 1;
    const int y2 = rect.getBottom() - 1;
    // In a rectangle one pixel wide or high, opposite edges coincide, so one line covers it.
    if (rect.w == 1) {
        drawVLine(ctx, rect.x, rect.y, y2);
    } else if (rect.h == 1) {
        drawHLine(ctx, rect.x, rect.y, x2);
    } else {
        drawHLine(ctx, rect.x, rect.y, x2);
        drawHLine(ctx, rect.x, y2, x2);
        drawVLine(ctx, rect.x, rect.y + 1, y2 - 1);
        drawVLine(ctx, x2, rect.y + 1, y2 - 1);
    }
}

void drawBar(const GfxContext& ctx, const GfxRect& rect)
{
    fillRect(ctx, rect, ctx.fill_pattern);
}

void drawHSpan(const GfxContext& ctx, int x1, int y1, int x2, int y2)
{
    drawBar(ctx, {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1});
}

void drawSolidBar(GfxCanvas& canvas, const GfxRect& rect, uint32_t pixel)
{
    canvas.drawBar(rect, pixel, TRANSPARENT_COLOR, GfxFillPattern::SOLID, OPAQUE_ALPHA);
}

void drawSolidBar(const GfxContext& ctx, const GfxRect& rect, uint32_t color_index)
{
    ctx.canvas->drawBar(rect, ctx.color_scheme->getColor(color_index), TRANSPARENT_COLOR, GfxFillPattern::SOLID,
                        ctx.alpha);
}

void drawBackground(GfxContext& ctx, const GfxRect& rect)
{
    ctx.color_scheme->drawBackground(ctx, rect);
}
