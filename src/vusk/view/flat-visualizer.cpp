/*
 * Draws the battle as a flat map, with one sprite for each fleet and a dotted grid behind. The
 * scale is the number of battle units across the area's width, and together with the center it
 * defines project(), through which circles and grid lines find their place. Zooming and panning
 * therefore change only these values and then tick the sprites, so that they move to their new
 * positions. The fleet sprites have the same indexes as the battle's fleets, and ship_fleet leads
 * from a unit to its fleet.
 */
#include "vusk/view/flat-visualizer.h"

#include "gfx/context.h"
#include "gfx/draw.h"
#include "vusk/battle.h"
#include "vusk/view/combat-sprites.h"
#include "vusk/view/view-geometry.h"

#include <algorithm>

namespace {

constexpr int MIN_HALF_SPAN = 19000; ///< Around the origin, whatever the fleets.
constexpr int MARGIN = 2000;
constexpr int GRID_STEP = 10000;
constexpr int PAN_STEPS = 15; ///< Pressing an arrow moves the view by this part of its width.
// Low enough that the center plus half the largest scale, or plus one more step of panning, still
// fits an int.
constexpr int MAX_CENTER = 1000000000;

constexpr int FLEET_RADIUS = 5;
constexpr int BACKGROUND_DEPTH = 7;
constexpr uint8_t DOTTED_LINE = 0xAA;

} // namespace

/// The circle of a fleet. It goes when the fleet is lost.
class VuskFlatFleetSprite : public GfxSprite3D {
public:
    VuskFlatFleetSprite(const VuskFancyVisualizer& visualizer, const VuskFleet& fleet)
        : GfxSprite3D(GfxRect(0, 0, 2 * FLEET_RADIUS + 1, 2 * FLEET_RADIUS + 1), 0, vsi_Unit),
          visualizer(visualizer),
          fleet(fleet)
    {
        // Places the circle at once, so that hitTest() finds it before the first tick.
        follow();
    }

    void tick() override
    {
        if (!fleet.alive) {
            remove();
        } else {
            follow();
        }
    }

    void draw(GfxCanvas& canvas) override
    {
        // The fleet may have been lost since the last tick, and only a tick removes the sprite.
        if (fleet.alive) {
            const GfxPoint center = getExtent().getCenter();
            drawCircle(GfxContext(canvas, standard_color_scheme).setColor(color_White), center.x, center.y,
                       FLEET_RADIUS);
        }
    }

private:
    void follow()
    {
        const VuskProjection p = visualizer.project(fleet.pos);
        setCenter(p.x, p.y);
    }

    const VuskFancyVisualizer& visualizer;
    const VuskFleet& fleet;
};

namespace {

/// The grid, dotted, with a line every 10000 units.
class VuskFlatBackgroundSprite : public GfxSprite3D {
public:
    // With the id of the displays, the grid is left alone by reset() and needs adding only once.
    // Its depth puts it behind the fleets, which are at depth 0.
    explicit VuskFlatBackgroundSprite(const VuskFlatVisualizer& visualizer)
        : GfxSprite3D(visualizer.getArea(), BACKGROUND_DEPTH, vsi_Display), visualizer(visualizer)
    {}

    void draw(GfxCanvas& canvas) override
    {
        GfxContext ctx(canvas, standard_color_scheme);
        ctx.setColor(color_DarkGray);
        ctx.line_pattern = DOTTED_LINE;

        // The part of the battle that the area shows.
        const GfxRect& area = visualizer.getArea();
        const int64_t scale = visualizer.getScale();
        const GfxPoint center = visualizer.getCenter();
        const int64_t half_width = scale / 2;
        // Both axes share one scale, so the height shown follows from the area's shape. An area of
        // 640 by 480 at scale 40000 shows 20000 units to either side of the center and 15000 above
        // and below it.
        const int64_t half_height = area.h * scale / std::max<int>(area.w, 1) / 2;
        const int x0 = static_cast<int>(center.x - half_width);
        const int x1 = static_cast<int>(center.x + half_width);
        const int y0 = static_cast<int>(center.y - half_height);
        const int y1 = static_cast<int>(center.y + half_height);

        // The division rounds toward zero, yet no line in view is missed. From -25000 the first
        // line is -20000; from 25000 it is 20000, which lies just outside.
        for (int k = x0 / GRID_STEP; k <= x1 / GRID_STEP; ++k) {
            drawLineBetween(ctx, {GRID_STEP * k, y0}, {GRID_STEP * k, y1});
        }
        for (int j = y0 / GRID_STEP; j <= y1 / GRID_STEP; ++j) {
            drawLineBetween(ctx, {x0, GRID_STEP * j}, {x1, GRID_STEP * j});
        }
    }

private:
    void drawLineBetween(const GfxContext& ctx, const VuskPoint& from, const VuskPoint& to) const
    {
        const VuskProjection a = visualizer.project(from);
        const VuskProjection b = visualizer.project(to);
        drawLine(ctx, a.x, a.y, b.x, b.y);
    }

    const VuskFlatVisualizer& visualizer;
};

} // namespace

VuskFlatVisualizer::VuskFlatVisualizer(VuskBattle& battle, const GfxRect& area)
    : VuskFancyVisualizer(battle, area), fleet_sprites(battle.fleets.size()), ship_fleet(battle.ships.size())
{
    // A fleet's units have consecutive numbers from first_ship on. This stores the reverse, for
    // getShipSprite().
    for (size_t f = 0; f < battle.fleets.size(); ++f) {
        const VuskFleetRecord& fleet = battle.fleets[f]->data;
        for (int i = 0; i < fleet.num_ships; ++i) {
            ship_fleet[fleet.first_ship + i] = static_cast<int>(f);
        }
    }
    // Needed before anything is projected, because project() divides by the scale, which is 0
    // until now.
    fitView();
    getSprites().add(new VuskFlatBackgroundSprite(*this));
}

VuskFlatVisualizer::~VuskFlatVisualizer() = default;

void VuskFlatVisualizer::fitView()
{
    center_x = center_y = 0;
    int64_t mx = MIN_HALF_SPAN;
    int64_t my = MIN_HALF_SPAN;
    for (const auto& fleet : getBattle().fleets) {
        mx = std::max(mx, getLargerMagnitude(fleet->pos.x, 0));
        my = std::max(my, getLargerMagnitude(fleet->pos.y, 0));
    }
    const GfxRect& area = getArea();
    // Turns the height needed into a width, since the scale counts units across the width. With an
    // area of 640 by 480 and the farthest fleet at (10000, 30000), mx stays 19000, my_across is
    // 40000 and the scale becomes 82000.
    const int64_t my_across = area.w * my / std::max<int>(area.h, 1);
    scale = static_cast<int>(std::clamp<int64_t>(2 * std::max(mx, my_across) + MARGIN, MIN_SCALE, MAX_SCALE));
}

void VuskFlatVisualizer::rebuild(bool fit)
{
    if (fit) {
        fitView();
    }
    // Expects that reset() has taken the old sprites out of the container. A lost fleet gets a
    // sprite too, which keeps the indexes equal to the battle's; it draws nothing and goes at its
    // next tick.
    for (size_t f = 0; f < fleet_sprites.size(); ++f) {
        fleet_sprites[f] = new VuskFlatFleetSprite(*this, *getBattle().fleets[f]);
        getSprites().add(fleet_sprites[f]);
    }
    createObjectSprites();
}

void VuskFlatVisualizer::createObject(VuskObject& object, int /*ship*/)
{
    setObjectSprite(object, new VuskSimpleObjectSprite(*this, object), true);
}

VuskProjection VuskFlatVisualizer::project(int x, int y, int /*z*/) const
{
    // Battle y grows upward and screen y downward, hence the minus below. Both axes use w / scale,
    // so distances keep their proportions. In an area of 640 by 480 at the origin, centered on (0,
    // 0) at scale 64000, the point (6400, 3200) lands on (384, 208).
    const GfxRect& area = getArea();
    const int64_t w = area.w;
    const int64_t h = area.h;
    return {
        clampToScreen(area.x + (int64_t{x} - center_x) * w / scale + w / 2),
        clampToScreen(area.y - (int64_t{y} - center_y) * w / scale + h / 2),
        0,
    };
}

Ptr<GfxSprite3D> VuskFlatVisualizer::getShipSprite(int ship) const
{
    return fleet_sprites[ship_fleet[ship]];
}

int VuskFlatVisualizer::hitTest(int x, int y) const
{
    const VuskBattle& battle = getBattle();
    for (size_t f = 0; f < fleet_sprites.size(); ++f) {
        // Tests the square around the circle. The sprite of a lost fleet is still in this list
        // after it has left the container, so the units are checked for life below; if none lives,
        // the search goes on with the next fleet.
        if (!fleet_sprites[f] || !fleet_sprites[f]->getExtent().contains(x, y)) {
            continue;
        }
        const VuskFleetRecord& fleet = battle.fleets[f]->data;
        for (int ship = fleet.first_ship; ship < fleet.first_ship + fleet.num_ships; ++ship) {
            if (battle.ships[ship]->status.alive) {
                return ship;
            }
        }
    }
    return -1;
}

VuskFancyVisualizer::ViewKeyResult VuskFlatVisualizer::handleViewKey(const UIEvent& event)
{
    if (event.type != ev_Key || !moveView(event.key)) {
        return vk_NotTaken;
    }
    // Only the projection has changed: nothing ages, and the caller paints everything anew.
    getSprites().tick();
    getSprites().applyChanges();
    return vk_Redraw;
}

bool VuskFlatVisualizer::moveView(int key)
{
    // Tied to the scale, so that a key press moves the picture equally far at any zoom: 4000 units
    // at scale 60000.
    const int step = scale / PAN_STEPS;
    const auto pan = [](int& center, int delta) { center = std::clamp(center + delta, -MAX_CENTER, MAX_CENTER); };
    switch (key) {
    case '+':
        // A smaller scale shows fewer units and so enlarges. The two factors undo each other up to
        // rounding: 40000 becomes 36000 and then 40000 again. At a limit the key still counts as
        // taken.
        scale = static_cast<int>(std::max<int64_t>(int64_t{scale} * 9 / 10, MIN_SCALE));
        return true;
    case '-':
        scale = static_cast<int>(std::min<int64_t>(int64_t{scale} * 10 / 9, MAX_SCALE));
        return true;
    case km_Shift | key_Up:
        pan(center_y, step);
        return true;
    case km_Shift | key_Down:
        pan(center_y, -step);
        return true;
    case km_Shift | key_Right:
        pan(center_x, step);
        return true;
    case km_Shift | key_Left:
        pan(center_x, -step);
        return true;
    default:
        return false;
    }
}
