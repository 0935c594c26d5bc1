/*
 * Draws a scaled, rotated or sheared picture by working backwards: for each target pixel it
 * computes which source pixel belongs there, so enlarging leaves no holes. blitTransformed() clips
 * both areas, checks the surfaces and picks the pixel type; copyTransformed() then relies on those
 * checks and works directly on pixel memory.
 */
#include "gfx/transform.h"

#include "gfx/raw-pixel.h"
#include "gfx/surface.h"
#include "tolvek/assert.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace {

struct Parallelogram {
    GfxPoint origin;
    GfxPoint top_edge;
    GfxPoint left_edge;
};

/// Wide, because its product with a picture's size exceeds 32 bits at ordinary screen sizes.
int64_t crossProduct(const GfxPoint& a, const GfxPoint& b)
{
    return int64_t{a.x} * b.y - int64_t{a.y} * b.x;
}

// Solves offset = u / from.w * top_edge + v / from.h * left_edge by Cramer's rule. Scaling 10 x 10
// to 20 x 20 gives a determinant of 400; the target pixel 7 to the right of the origin gets u = 10
// * 140 / 400 = 3 and v = 0. Mirrored shapes have a negative determinant, which the division
// cancels out.
template <typename Raw>
void copyTransformed(const GfxSurface& source, GfxSurface& target, GfxRect from, GfxRect to, Parallelogram shape)
{
    const int64_t determinant = crossProduct(shape.top_edge, shape.left_edge);
    // Parallel or zero edges span no area, and the divisions below need a nonzero determinant.
    if (determinant == 0) {
        return;
    }
    const std::ptrdiff_t source_pitch = source.getSurface()->pitch;
    const uint8_t* const source_corner = source.getRow(from.y) + from.x * Raw::SIZE;
    for (int y = to.y; y < to.getBottom(); ++y) {
        uint8_t* const row = target.getRow(y);
        for (int x = to.x; x < to.getRight(); ++x) {
            const GfxPoint offset = GfxPoint(x, y) - shape.origin;
            const int64_t u = from.w * crossProduct(offset, shape.left_edge) / determinant;
            const int64_t v = from.h * crossProduct(shape.top_edge, offset) / determinant;
            // Keeps every read within the source area.
            if (u >= 0 && u < from.w && v >= 0 && v < from.h) {
                Raw::store(row + x * Raw::SIZE, Raw::load(source_corner + v * source_pitch + u * Raw::SIZE));
            }
        }
    }
}

} // namespace

void blitTransformed(const GfxCanvas& source, GfxCanvas& target, GfxRect source_area, GfxRect target_area,
                     const GfxPoint& origin, const GfxPoint& top_edge, const GfxPoint& left_edge)
{
    // The shape does not shrink with a clipped source area: what remains of the area is stretched
    // over all of it.
    source_area.intersect(GfxRect(source));
    target_area.intersect(GfxRect(target));
    if (source_area.isEmpty() || target_area.isEmpty()) {
        return;
    }

    const auto* src_sfc = dynamic_cast<const GfxSurface*>(&source);
    auto* target_sfc = dynamic_cast<GfxSurface*>(&target);
    ASSERT(src_sfc != 0);    // NOLINT(modernize-use-nullptr): the failure reports these words
    ASSERT(target_sfc != 0); // NOLINT(modernize-use-nullptr): the failure reports these words
    const SDL_Surface* src_sdl = src_sfc->getSurface();
    const SDL_Surface* target_sdl = target_sfc->getSurface();
    // One pixel type serves for both loading and storing, so the depths must agree.
    ASSERT(src_sdl->format->BitsPerPixel == target_sdl->format->BitsPerPixel);

    withPixelSize(src_sfc->getBytesPerPixel(), [&]<typename Raw>(Raw) {
        copyTransformed<Raw>(*src_sfc, *target_sfc, source_area, target_area, {origin, top_edge, left_edge});
    });
}

// The corners are 0, both edges and their sum, so each axis can be added up separately. Edges (30,
// -10) and (10, 20) give x = 0, y = -10, width 40 and height 30.
GfxRect getTransformedBounds(const GfxPoint& top_edge, const GfxPoint& left_edge)
{
    return {std::min(0, top_edge.x) + std::min(0, left_edge.x), std::min(0, top_edge.y) + std::min(0, left_edge.y),
            std::abs(top_edge.x) + std::abs(left_edge.x), std::abs(top_edge.y) + std::abs(left_edge.y)};
}
