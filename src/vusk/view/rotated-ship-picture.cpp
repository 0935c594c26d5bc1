/*
 * Turns a hull's picture into 16 headings and keeps the results in the resource manager, which
 * serves as the cache. A request looks there first; on a miss, it turns the source for all
 * headings, stores them and looks again.
 */
#include "vusk/view/rotated-ship-picture.h"

#include "game/ship-list.h"
#include "gfx/transform.h"
#include "resmgr/manager.h"

#include <cmath>
#include <numbers>

namespace {

/// The turn is computed in steps of 1/32 of the picture's edges.
constexpr double TRANSFORM_UNIT = 32;

ResId getRotatedId(int picture, int heading)
{
    // Keyed by picture, not by hull: the next game may give the hull another picture.
    return ResId("ship.rotated", picture, heading + 1);
}

Ptr<GfxPixmap> turnPicture(const GfxPixmap& source, int heading)
{
    // Each heading is 22.5 degrees. Heading 4 gives m0 = 0 and m1 = 32, so the top edge points
    // straight down. Heading 2 gives 22.6, cut to 22, so a 64 pixel wide picture has the top edge
    // (44, 44).
    const double angle = heading * (2 * std::numbers::pi * (1.0 / NUM_SHIP_HEADINGS));
    const int m0 = static_cast<int>(TRANSFORM_UNIT * std::cos(angle));
    const int m1 = static_cast<int>(TRANSFORM_UNIT * std::sin(angle));
    const int m2 = static_cast<int>(TRANSFORM_UNIT * std::cos(angle - std::numbers::pi / 2));
    const int m3 = static_cast<int>(TRANSFORM_UNIT * std::sin(angle - std::numbers::pi / 2));
    const GfxPoint size = source.getSize();
    const GfxPoint top_edge(size.x * m0 / TRANSFORM_UNIT, size.x * m1 / TRANSFORM_UNIT);
    const GfxPoint left_edge(size.y * m2 / TRANSFORM_UNIT, size.y * m3 / TRANSFORM_UNIT);
    const GfxRect bounds = getTransformedBounds(top_edge, left_edge);

    const Ptr<GfxPixmap> turned = new GfxPixmap(bounds.w, bounds.h, source);
    uint32_t key = source.getColorKey();
    if (key != TRANSPARENT_COLOR) {
        // The corners that the picture does not cover must be clear as well.
        turned->drawBar(GfxRect(*turned), key, key, GfxFillPattern::SOLID, OPAQUE_ALPHA);
    }
    // The turned edges can run to the left or upwards, which makes the bounds start below zero.
    // The negated offset moves the picture back into the pixmap.
    blitTransformed(source, *turned, GfxRect(source), GfxRect(*turned), {-bounds.x, -bounds.y}, top_edge, left_edge);
    if (key == TRANSPARENT_COLOR) {
        // With no other key from the source, the top left pixel of the turned picture supplies the
        // colour to clear and trim by.
        key = turned->getPixel({0, 0});
    }
    turned->setColorKey(key);
    const Ptr<GfxPixmap> trimmed = turned->trim(key);
    if (trimmed) {
        trimmed->setColorKey(key);
    }
    return trimmed;
}

} // namespace

Ptr<GfxPixmap> getRotatedShipPicture(int hull, int heading)
{
    const GHull* spec = findHull(hull);
    if (spec == nullptr) {
        return nullptr;
    }
    const int picture = spec->getPictureNumber();
    // The heading must be from 0 to 15. Any other is never stored, so each call would turn all the
    // pictures again.
    if (Ptr<GfxPixmap> done = res_manager.getPixmap(getRotatedId(picture, heading))) {
        return done;
    }

    Ptr<GfxPixmap> source = res_manager.getPixmap(ResId("rship", picture));
    if (source) {
        // If the conversion gives nothing, the unconverted source is used.
        if (Ptr<GfxPixmap> converted = source->convertToDisplayFormat()) {
            source = converted;
        }
        for (int w = 0; w < NUM_SHIP_HEADINGS; ++w) {
            res_manager.addPixmap(getRotatedId(picture, w), turnPicture(*source, w));
        }
    }
    // Without a source picture nothing was added, so this lookup finds nothing either.
    return res_manager.getPixmap(getRotatedId(picture, heading));
}
