#include "vusk/view/box-sprite.h"

#include "gfx/canvas.h"
#include "gfx/color-scheme.h"
#include "vusk/battle.h"
#include "vusk/formulas.h"
#include "vusk/view/fancy-visualizer.h"

#include <algorithm>

namespace {

constexpr int PERCENT = 100;
constexpr int STRIP_HEIGHT = 4; ///< The shield's outline, with the hull bar inside.
constexpr int TOP_MARGIN = 5;   ///< Above the unit's sprite, for the strip.
constexpr int SIDE_MARGIN = 2;
constexpr int BOTTOM_MARGIN = 2;
constexpr int HEALTH_STEPS = 15;

uint32_t getPixel(uint32_t color)
{
    return standard_color_scheme.getColor(color);
}

/// A piece of the shield's outline: its first `lit` pixels white, the rest black. Gives what is left of `lit`.
int drawOutlineSide(GfxCanvas& canvas, GfxPoint start, GfxPoint step, int length, int lit)
{
    const int white = std::clamp(lit, 0, length);
    for (int i = 0; i < length; ++i) {
        canvas.drawPixel(start, getPixel(i < white ? color_White : color_Black), OPAQUE_ALPHA);
        start = start + step;
    }
    return lit - white;
}

} // namespace

VuskBoxSprite::VuskBoxSprite(VuskFancyVisualizer& visualizer, int ship)
    : GfxSprite3D(GfxRect(), 0, vsi_Box), visualizer(visualizer), ship(ship)
{
    follow();
}

void VuskBoxSprite::tick()
{
    if (!follow()) {
        visualizer.setShipBox(ship, false);
    }
}

bool VuskBoxSprite::follow()
{
    const Ptr<GfxSprite3D> unit = visualizer.getShipSprite(ship);
    if (!unit || !visualizer.getBattle().ships[ship]->status.alive) {
        return false;
    }
    unit->doTick();
    const GfxRect& r = unit->getExtent();
    setExtent({r.x - SIDE_MARGIN, r.y - TOP_MARGIN, r.w + 2 * SIDE_MARGIN, r.h + TOP_MARGIN + BOTTOM_MARGIN},
              unit->getZ());
    markChanged();
    return true;
}

void VuskBoxSprite::draw(GfxCanvas& canvas)
{
    const GfxRect& r = getExtent();
    const int x = r.x;
    const int y = r.y;
    const int w = r.w;
    const int h = r.h;
    const uint32_t white = getPixel(color_White);

    // The corners of the unit's own rectangle.
    const GfxPoint corners[] = {
        {x, y + TOP_MARGIN}, {x + w - 2, y + TOP_MARGIN}, {x, y + h - 1}, {x + w - 2, y + h - 1}};
    const GfxPoint ticks[] = {
        {x, y + TOP_MARGIN + 1}, {x + w - 1, y + TOP_MARGIN + 1}, {x, y + h - 2}, {x + w - 1, y + h - 2}};
    for (int i = 0; i < 4; ++i) {
        canvas.drawHLine(corners[i], 2, white, SOLID_LINE, OPAQUE_ALPHA);
        canvas.drawVLine(ticks[i], 1, white, SOLID_LINE, OPAQUE_ALPHA);
    }

    // The shield, as the lit part of the strip's outline, clockwise from the top left corner.
    const VuskShip& unit = *visualizer.getBattle().ships[ship];
    const int perimeter = 2 * w + 4;
    int lit = std::clamp(static_cast<int>(perimeter * unit.status.shield / PERCENT), 0, perimeter);
    lit = drawOutlineSide(canvas, {x, y}, {0, 1}, STRIP_HEIGHT - 1, lit);
    lit = drawOutlineSide(canvas, {x, y + STRIP_HEIGHT - 1}, {1, 0}, w - 1, lit);
    lit = drawOutlineSide(canvas, {x + w - 1, y + STRIP_HEIGHT - 1}, {0, -1}, STRIP_HEIGHT - 1, lit);
    drawOutlineSide(canvas, {x + w - 1, y}, {-1, 0}, w - 1, lit);

    // The hull, from green when whole to red at the limit.
    const double limit = getDamageLimit(unit.data.player);
    const int inner = w - 2;
    const int filled = std::clamp(static_cast<int>(inner - inner * unit.status.damage / limit), 0, inner);
    const int health =
        std::clamp(static_cast<int>(HEALTH_STEPS - HEALTH_STEPS * unit.status.damage / limit), 0, HEALTH_STEPS);
    canvas.drawBar({x + 1, y + 1, filled, 2}, getPixel(color_RedToGreen + health), 0, GfxFillPattern::SOLID,
                   OPAQUE_ALPHA);
    canvas.drawBar({x + 1 + filled, y + 1, inner - filled, 2}, getPixel(color_Black), 0, GfxFillPattern::SOLID,
                   OPAQUE_ALPHA);
}
