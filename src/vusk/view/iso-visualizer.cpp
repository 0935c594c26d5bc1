/*
 * Shows the battle at a slant, with a sprite for each unit that has its own height and depth.
 * project() places units and also gives the screen direction to a unit's target, from which its
 * heading follows. Units turn gradually while the battle advances, and a new picture is fetched
 * only when the heading changes. Sprites of lost units remain in place, so drawing and hit testing
 * check for life themselves. The sprite indexes are the battle's unit numbers.
 */
#include "vusk/view/iso-visualizer.h"

#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/pixmap-sprite.h"
#include "resmgr/manager.h"
#include "util/math.h"
#include "vusk/battle.h"
#include "vusk/view/combat-sprites.h"
#include "vusk/view/rotated-ship-picture.h"
#include "vusk/view/view-geometry.h"

#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr int MIN_HALF_SPAN = 19000;
constexpr int MARGIN = 2000;
constexpr int SPAN_FACTOR = 4;
constexpr int MAX_SCALE = 2000000;
constexpr int HEIGHT_FACTOR = 25000; ///< Lifts by this / scale pixels per unit of height.
constexpr int BACKGROUND_DEPTH = INT_MAX;

constexpr int DISC_RADIUS = 5;
constexpr int TURN_DELAY = 4; ///< Cycles pointing away from the goal before a unit turns one step.

// Headings count from the right and run clockwise, as screen y grows downward. The angle lies
// between minus and plus half a turn, so a full turn is added to keep the remainder from being
// negative. A goal straight above has a quarter turn less than 0 and gets three quarters of
// NUM_SHIP_HEADINGS.
int getGoalDirection(const VuskProjection& own, const VuskProjection& goal)
{
    if (goal.x == own.x && goal.y == own.y) {
        return 0;
    }
    const double angle = std::atan2(goal.y - own.y, goal.x - own.x);
    return roundToInt(NUM_SHIP_HEADINGS + NUM_SHIP_HEADINGS * angle / (2 * std::numbers::pi)) % NUM_SHIP_HEADINGS;
}

} // namespace

/// A unit, as its picture turned toward its fleet's target, or as a disc.
class VuskIsoShipSprite : public GfxSprite3D {
public:
    VuskIsoShipSprite(const VuskFancyVisualizer& visualizer, int ship)
        : GfxSprite3D(GfxRect(), 0, vsi_Unit), visualizer(visualizer), ship(*visualizer.getBattle().ships[ship])
    {
        tick();
    }

    void tick() override;
    void draw(GfxCanvas& canvas) override;

private:
    void turn(int goal);

    const VuskFancyVisualizer& visualizer;
    const VuskShip& ship;
    // No heading yet; the first call of turn() then takes the goal at once instead of turning
    // toward it.
    int heading = -1;
    int turn_delay = 0;
    Ptr<GfxPixmap> picture;
};

void VuskIsoShipSprite::tick()
{
    const VuskProjection own = visualizer.project(ship.getPosition());
    if (!ship.status.alive) {
        return;
    }
    if (!ship.data.isPlanet()) {
        const VuskShip* target = ship.fleet->enemy;
        const VuskPoint own_position = ship.getPosition();
        // Without a target the unit faces the origin, taken at its own height so that the height
        // doesn't tilt the direction.
        const VuskProjection goal =
            target != nullptr ? visualizer.project(target->getPosition()) : visualizer.project(0, 0, own_position.z);
        const int old_heading = heading;
        turn(getGoalDirection(own, goal));
        if (heading != old_heading) {
            picture = getRotatedShipPicture(ship.data.hull, heading);
            markChanged();
        }
        // Without a picture, the unit falls through to the extent of the disc, like a planet.
        if (picture) {
            const GfxPoint size = picture->getSize();
            setExtent({own.x - size.x / 2, own.y - size.y / 2, size.x, size.y}, own.depth);
            return;
        }
    }
    setExtent({own.x - DISC_RADIUS, own.y - DISC_RADIUS, 2 * DISC_RADIUS + 1, 2 * DISC_RADIUS + 1}, own.depth);
}

void VuskIsoShipSprite::turn(int goal)
{
    // The steps from heading to goal in ascending order, from 0 to NUM_SHIP_HEADINGS - 1. One step
    // down is written further on as adding NUM_SHIP_HEADINGS - 1, which keeps the remainder from
    // being negative.
    const int difference = (goal - heading + NUM_SHIP_HEADINGS) % NUM_SHIP_HEADINGS;
    if (heading == -1) {
        heading = goal;
        turn_delay = 0;
    } else if (difference == 0) {
        turn_delay = 0;
    } else if (turn_delay > TURN_DELAY) {
        // The shorter way; the lower numbers when both are equal.
        heading = (heading + (difference > NUM_SHIP_HEADINGS / 2 - 1 ? NUM_SHIP_HEADINGS - 1 : 1)) % NUM_SHIP_HEADINGS;
        turn_delay = 0;
    } else if (visualizer.isInCycle()) {
        // Ticks outside a cycle don't count, so redrawing doesn't hasten a turn. The count rises
        // from 0 to 5, and the tick after that turns the unit by one step and starts over.
        ++turn_delay;
    }
}

void VuskIsoShipSprite::draw(GfxCanvas& canvas)
{
    if (!ship.status.alive) {
        return;
    }
    const GfxRect& r = getExtent();
    if (picture) {
        picture->blitTo(canvas, r.x, r.y);
        return;
    }
    const bool planet = ship.data.isPlanet();
    const GfxPoint center = r.getCenter();
    GfxContext ctx(canvas, standard_color_scheme);
    drawFilledCircle(ctx.setColor(planet ? color_Blue : color_Black), center.x, center.y, DISC_RADIUS);
    drawCircle(ctx.setColor(planet ? color_Green : color_White), center.x, center.y, DISC_RADIUS);
}

VuskIsoVisualizer::VuskIsoVisualizer(VuskBattle& battle, const GfxRect& area)
    : VuskFancyVisualizer(battle, area), ship_sprites(battle.ships.size())
{
    // Must come before any projection, as the scale is 0 until then.
    fitView();
    // The background is optional. Its id is not among those that reset() removes, so adding it
    // once is enough.
    if (const Ptr<GfxPixmap> background = res_manager.getPixmap(ResId("vusk.background"))) {
        getSprites().add(new GfxPixmapSprite3D(0, 0, BACKGROUND_DEPTH, vsi_Background, background));
    }
}

VuskIsoVisualizer::~VuskIsoVisualizer() = default;

void VuskIsoVisualizer::fitView()
{
    center_x = center_y = 0;
    int64_t m = MIN_HALF_SPAN;
    for (const auto& fleet : getBattle().fleets) {
        m = std::max(m, getLargerMagnitude(int64_t{fleet->pos.x} - center_x, int64_t{fleet->pos.y} - center_y));
    }
    // On the slanted ground dx - dy can reach twice the largest coordinate, and that has to fit
    // into half the width, hence four times. A farthest coordinate of 30000 gives a scale of
    // 122000.
    scale = static_cast<int>(std::min<int64_t>(SPAN_FACTOR * m + MARGIN, MAX_SCALE));
}

void VuskIsoVisualizer::rebuild(bool fit)
{
    if (fit) {
        fitView();
    }
    // Lost units get a sprite too, so that an index is always a unit number.
    for (size_t i = 0; i < ship_sprites.size(); ++i) {
        ship_sprites[i] = new VuskIsoShipSprite(*this, static_cast<int>(i));
        getSprites().add(ship_sprites[i]);
    }
    createObjectSprites();
}

void VuskIsoVisualizer::createObject(VuskObject& object, int /*ship*/)
{
    setObjectSprite(object, new VuskSimpleObjectSprite(*this, object), true);
}

VuskProjection VuskIsoVisualizer::project(int x, int y, int z) const
{
    const GfxRect& area = getArea();
    const int64_t w = area.w;
    const int64_t h = area.h;
    // Battle x runs to the right and up on the screen, battle y to the left and up. In an area of
    // 640 by 480 at the origin, with scale 78000 and height 0, the point (7800, 0) lands on (384,
    // 224) and (0, 7800) on (256, 224). The depth is held below that of the background, so that no
    // unit vanishes behind it.
    const int64_t dx = int64_t{x} - center_x;
    const int64_t dy = int64_t{y} - center_y;
    const int64_t depth = int64_t{scale} + x / 2 - y / 2;
    return {
        clampToScreen(area.x + w / 2 + (dx - dy) * w / scale),
        clampToScreen(area.y + h / 2 - (dx + dy) * h / (3 * int64_t{scale}) - int64_t{z} * HEIGHT_FACTOR / scale),
        static_cast<int>(std::clamp<int64_t>(depth, INT_MIN, BACKGROUND_DEPTH - 1)),
    };
}

Ptr<GfxSprite3D> VuskIsoVisualizer::getShipSprite(int ship) const
{
    return ship_sprites[ship];
}

int VuskIsoVisualizer::hitTest(int x, int y) const
{
    int best = -1;
    for (size_t i = 0; i < ship_sprites.size(); ++i) {
        const Ptr<VuskIsoShipSprite>& sprite = ship_sprites[i];
        if (!sprite || !getBattle().ships[i]->status.alive || !sprite->getExtent().contains(x, y)) {
            continue;
        }
        // Where rectangles overlap, the smaller depth wins, as that sprite lies in front. At equal
        // depth the lower unit number stays.
        if (best == -1 || sprite->getZ() < ship_sprites[best]->getZ()) {
            best = static_cast<int>(i);
        }
    }
    return best;
}
