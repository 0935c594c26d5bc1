/*
 * Shows fighters, torpedoes, beams and explosions at the screen positions that the visualizer
 * projects for them. Ticks also come while the battle stands still: positions are then projected
 * anew, but beams and explosions age only when the visualizer is in a cycle. Both report their
 * creation and destruction to the visualizer, which keeps its counts of them balanced.
 */
#include "vusk/view/combat-sprites.h"

#include "gfx/context.h"
#include "gfx/draw.h"
#include "tolvek/assert.h"
#include "vusk/battle.h"
#include "vusk/view/fancy-visualizer.h"

#include <cstdlib>

namespace {

constexpr int TORPEDO_RADIUS = 3;
constexpr int FIGHTER_RADIUS = 2;

/// The colours of a beam's thirds, from its source, as it fades.
constexpr uint32_t BEAM_COLORS[VuskBeamSprite::MAX_AGE + 1][3] = {
    {color_White, color_Assorted + 5, color_Assorted + 5},
    {color_White, color_White, color_Assorted + 5},
    {color_White, color_White, color_White},
    {color_Blue, color_White, color_White},
    {color_Blue, color_Blue, color_White},
    {color_Blue, color_Blue, color_Blue},
};

GfxRect getBox(const VuskProjection& p, int radius)
{
    // The odd size leaves a pixel for the centre: radius 3 gives a box of 7 by 7 with p in the
    // middle.
    return {p.x - radius, p.y - radius, 2 * radius + 1, 2 * radius + 1};
}

bool isTorpedo(const VuskObject& object)
{
    return object.kind == vo_Torpedo;
}

} // namespace

VuskSimpleObjectSprite::VuskSimpleObjectSprite(VuskFancyVisualizer& visualizer, const VuskObject& object)
    : GfxSprite3D(GfxRect(), 0), visualizer(visualizer), object(object)
{
    const VuskProjection p = visualizer.project(object);
    setExtent(getBox(p, isTorpedo(object) ? TORPEDO_RADIUS : FIGHTER_RADIUS), p.depth);
    setId(isTorpedo(object) ? vsi_Torpedo : vsi_Fighter);
}

void VuskSimpleObjectSprite::tick()
{
    const VuskProjection p = visualizer.project(object);
    setCenter(p.x, p.y);
}

void VuskSimpleObjectSprite::draw(GfxCanvas& canvas)
{
    const GfxRect& r = getExtent();
    GfxContext ctx(canvas, standard_color_scheme);
    if (object.kind != vo_Fighter) {
        ctx.setColor(color_Red);
        drawHLine(ctx, r.x, r.y + r.h / 2, r.x + r.w - 1);
        drawVLine(ctx, r.x + r.w / 2, r.y, r.y + r.h - 1);
    } else {
        ctx.setColor(color_Blue);
        drawCircle(ctx, r.x + r.w / 2, r.y + r.h / 2, FIGHTER_RADIUS);
    }
}

VuskBeamSprite::VuskBeamSprite(const VuskPoint& from, const VuskPoint& to, VuskFancyVisualizer& visualizer)
    : GfxSprite3D(GfxRect(), 0, vsi_Beam), from(from), to(to), visualizer(visualizer)
{
    visualizer.countBeam(+1);
    // Sets the first extent. A beam created within a cycle is already at age 1 after this, so it
    // is drawn at ages 1 to 5.
    tick();
}

VuskBeamSprite::~VuskBeamSprite()
{
    visualizer.countBeam(-1);
}

void VuskBeamSprite::tick()
{
    if (visualizer.isInCycle()) {
        ++age;
        // BEAM_COLORS has no row beyond MAX_AGE, so the beam has to go before it could be drawn at
        // age 6.
        if (age > MAX_AGE) {
            remove();
            return;
        }
        // The colours change with age even if the extent stays the same.
        markChanged();
    }
    const VuskProjection a = visualizer.project(from);
    const VuskProjection b = visualizer.project(to);
    // Both end pixels belong to the beam: from x = 10 to x = 14 it is 5 wide. The depth is the
    // mean of both ends.
    setExtent({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1},
              (a.depth + b.depth) >> 1);
}

void VuskBeamSprite::draw(GfxCanvas& canvas)
{
    const int status = age;
    ASSERT(status >= 0 && status < 6);

    const VuskProjection a = visualizer.project(from);
    const VuskProjection b = visualizer.project(to);
    // Divides the projected line into thirds: ends at x = 0 and x = 90 give 0, 30, 60 and 90.
    // Neighbouring segments share a point, so no gap appears.
    const GfxPoint ends[] = {
        {a.x, a.y},
        {(2 * a.x + b.x) / 3, (2 * a.y + b.y) / 3},
        {(a.x + 2 * b.x) / 3, (a.y + 2 * b.y) / 3},
        {b.x, b.y},
    };
    GfxContext ctx(canvas, standard_color_scheme);
    for (int i = 0; i < 3; ++i) {
        ctx.setColor(BEAM_COLORS[status][i]);
        drawLine(ctx, ends[i].x, ends[i].y, ends[i + 1].x, ends[i + 1].y);
    }
}

VuskExplSprite::VuskExplSprite(const VuskPoint& at, VuskFancyVisualizer& visualizer, int count, int step)
    : VcrExplSprite(0, 0, 0, count, step), visualizer(visualizer), at(at)
{
    setId(vsi_Explosion);
    // Replaces the zero position given to the base class by the projected one.
    tick();
    visualizer.countExplosion(+1);
}

VuskExplSprite::~VuskExplSprite()
{
    visualizer.countExplosion(-1);
}

void VuskExplSprite::tick()
{
    if (visualizer.isInCycle()) {
        VcrExplSprite::tick();
    }
    const VuskProjection p = visualizer.project(at);
    setCenter(p.x, p.y, p.depth);
}
