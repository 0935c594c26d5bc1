/*
 * Draws a sunken bar with a one-line description of the set-up's planet, or a grey placeholder if
 * there is none. Nothing is cached: the planet and structure signals of the set-up each request a
 * redraw, and drawing reads the set-up afresh.
 */
#include "client/sim/planet-button.h"

#include "client/sim/unit-texts.h"
#include "game/sim/state.h"
#include "gfx/draw.h"
#include "gfx/frame.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "util/translate.h"

namespace {

constexpr int TEXT_INSET = 4;
constexpr int EXTRA_HEIGHT = 10;

// In "m"s.
constexpr int MIN_WIDTH = 10;
constexpr int PREFERRED_WIDTH = 18;

} // namespace

WSimPlanetButton::WSimPlanetButton(GSimState& setup)
    : UIAbstractButton('p'),
      setup(setup),
      conn_planet(setup.sig_planet_change.add(this, &WSimPlanetButton::requestRedraw)),
      conn_structure(setup.sig_structure_change.add(this, &WSimPlanetButton::requestRedraw))
{}

void WSimPlanetButton::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, standard_color_scheme);
    drawSolidBar(ctx, extent, color_LightGray);
    drawLoweredFrame(canvas, extent);

    ctx.setFont(*font_table[font_Normal]).setColor(setup.hasPlanet() ? color_Black : color_DarkGray);
    // The inset is kept free at both ends, so a bar 200 pixels wide gives the text 192.
    outTextFitted(ctx, extent.x + TEXT_INSET, extent.y + TEXT_INSET, extent.w - 2 * TEXT_INSET,
                  setup.hasPlanet() ? describePlanet(setup) : translate("(no planet or base)"));
    canvas.update(extent);
}

void WSimPlanetButton::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(em(PREFERRED_WIDTH), font_line_height[font_Normal] + EXTRA_HEIGHT, li_GrowH);
    // The layout may shrink the button below its preferred width, down to this; the text is then
    // fitted to the remaining space.
    info.min_width = em(MIN_WIDTH);
}
