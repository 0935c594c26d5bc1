/*
 * Draws the shield, damage, crew and weapon figures of a unit. The shield and damage widgets keep
 * no values of their own and ask the player whenever they are drawn. The weapon displays keep what
 * their setters were last told, and a setter that sees no change draws nothing. A full
 * drawContent() paints panel, name, bars and footer on the canvas it is given, while setBar() and
 * setTorpedoes() repaint just their own rectangle on the screen canvas. Both ways go through the
 * same drawing functions, so they give the same picture.
 */
#include "client/vcr/status-widgets.h"

#include "client/widgets/checked-names.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/frame.h"
#include "gfx/palette.h"
#include "gfx/screen.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "util/translate.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int FULL = 100;
constexpr int BAR_WIDTH = FULL + 1;
constexpr int LAST_BAR_SHADE = 15;
constexpr int CHARGE_PER_SHADE = 4;
constexpr int SHIELD_PER_SHADE = 6;

constexpr int DAMAGE_LINE_HEIGHT = 16;

/// The fighter display takes about the room of so many bars.
constexpr int BARS_FOR_BAYS = 5;
// A bar takes its height plus one black line, so both limits come to about 100 pixels: 25 bars of
// 3 + 1 make 100, and 33 bars of 2 + 1 make 99.
constexpr int MAX_THICK_BARS = 25;
constexpr int MAX_MEDIUM_BARS = 33;

GfxContext makeContext(GfxCanvas& canvas, UIFont font)
{
    GfxContext ctx(canvas, standard_color_scheme);
    ctx.setFont(*font_table[font]).setColor(color_White);
    return ctx;
}

/// A black field in a sunken frame, and the context to write on it.
GfxContext drawPanel(GfxCanvas& canvas, const GfxRect& rect, UIFont font)
{
    const GfxContext ctx = makeContext(canvas, font);
    drawSolidBar(ctx, rect, color_Black);
    drawLoweredFrame(canvas, rect);
    return ctx;
}

// Paints both parts, so a shorter bar also wipes out what a longer one left. `filled` must lie
// between 0 and the width of the rectangle, which the callers ensure by clamping; `shade` is
// capped at 15 here. A charge of 60 already gives 60 / 4 = 15, the last shade, and a shield gets
// there at 90.
void drawGauge(const GfxContext& ctx, const GfxRect& rect, int filled, int shade)
{
    drawSolidBar(ctx, {rect.x, rect.y, filled, rect.h}, color_RedToGreen + std::min(shade, LAST_BAR_SHADE));
    drawSolidBar(ctx, {rect.x + filled, rect.y, rect.w - filled, rect.h}, color_Black);
}

// A level of 51 or more gives white, 1 to 50 light gray, and 0 dark gray.
uint32_t getShieldTextColor(int shield)
{
    if (shield > FULL / 2) {
        return color_White;
    }
    return shield > 0 ? color_LightGray : color_DarkGray;
}

int getLineHeight()
{
    return font_line_height[font_Small];
}

// The lock lives in the if statement, so it is released before update() is called. If locking
// fails, the drawing is skipped.
template <class Draw>
void drawOnScreen(const GfxRect& rect, Draw draw)
{
    if (const GfxLock lock(*screen_canvas); lock) {
        draw(*screen_canvas);
    }
    screen_canvas->update(rect);
}

} // namespace

void WVcrShieldWidget::drawContent(GfxCanvas& canvas)
{
    const int shield = player.getShield(side);
    // The bar and the text colour use the clamped level; the text itself shows the number as the
    // player gives it.
    const int level = std::clamp(shield, 0, FULL);
    const GfxRect gauge(extent.x + 1, extent.y + 1, extent.w - 3, extent.h - 3);
    GfxContext ctx = makeContext(canvas, font_Normal);
    drawGauge(ctx, gauge, gauge.w * level / FULL, level / SHIELD_PER_SHADE);

    ctx.setColor(getShieldTextColor(level)).setTextAlign(align_Center, align_Middle);
    const GfxPoint center = extent.getCenter();
    outTextFitted(ctx, center.x, center.y, gauge.w, strFormat(translate("Shields: %d%%"), shield));

    // Must follow the gauge, which stops short of the extent on all sides; the black line and the
    // frame fill that border.
    drawRectangle(ctx.setColor(color_Black), {extent.x, extent.y, extent.w - 1, extent.h - 1});
    drawLoweredFrame(canvas, extent);
    canvas.update(extent);
}

// One line without a crew gives 16 + 2 = 18 pixels, two lines give 34.
int WVcrDamageWidget::getHeight() const
{
    return (no_crew ? 1 : 2) * DAMAGE_LINE_HEIGHT + 2;
}

void WVcrDamageWidget::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx = drawPanel(canvas, extent, font_Normal);
    const int x = extent.x + 1;
    const int y = extent.y + 1;
    const int width = extent.w - 2;
    outTextFitted(ctx, x, y, width, strFormat(translate("Damage: %d%%"), player.getDamage(side)));
    if (!no_crew) {
        outTextFitted(ctx, x, y + DAMAGE_LINE_HEIGHT, width, strFormat(translate("Crew: %d"), player.getCrew(side)));
    }
    canvas.update(extent);
}

// Bays count as five bars whatever their number, since their display has two lines of text and no
// bars. With 10 beams, 10 launchers and one bay the sum is 25, so the bars are 3 high; one more
// beam makes them 2, and beyond 33 they are 1.
int getChargeBarHeight(int beams, int launchers, int bays)
{
    const int bars = beams + launchers + (bays != 0 ? BARS_FOR_BAYS : 0);
    if (bars <= MAX_THICK_BARS) {
        return 3;
    }
    return bars <= MAX_MEDIUM_BARS ? 2 : 1;
}

// The black line below parts this bar from the next. As the field is 101 wide, even a full bar
// leaves its last column black.
void drawChargeBar(GfxCanvas& canvas, int x, int y, int value, int height)
{
    const int level = std::clamp(value, 0, FULL);
    const GfxContext ctx(canvas, standard_color_scheme);
    drawGauge(ctx, {x, y, BAR_WIDTH, height}, level, level / CHARGE_PER_SHADE);
    drawSolidBar(ctx, {x, y + height, BAR_WIDTH, 1}, color_Black);
}

// `charge` starts with `count` zeros, so the bars are empty until a setter is called.
WVcrChargeDisplay::WVcrChargeDisplay(const simple_string& name, int indent, int count, int bar_height, int footer_lines)
    : name(name), indent(indent), bar_height(bar_height), footer_lines(footer_lines), charge(count)
{}

// Measures to where one more bar would begin. The extent's own position cancels out, so the result
// is right even before the widget has been placed.
int WVcrChargeDisplay::getHeight() const
{
    return getBarRect(getCount()).y - extent.y + footer_lines * getLineHeight() + 1;
}

void WVcrChargeDisplay::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx = drawPanel(canvas, extent, font_Small);
    outTextFitted(ctx, extent.x + indent, extent.y + 2, extent.w - indent - 1, name);
    for (size_t i = 0; i < charge.size(); ++i) {
        const GfxRect bar = getBarRect(i);
        drawChargeBar(canvas, bar.x, bar.y, charge[i], bar.h);
    }
    drawFooter(canvas);
    canvas.update(extent);
}

// The value is stored even while the widget is hidden, and the next full drawing shows it. A wrong
// index makes at() throw std::out_of_range.
void WVcrChargeDisplay::setBar(int index, int value)
{
    if (std::exchange(charge.at(index), value) != value && hasState(st_Visible)) {
        const GfxRect bar = getBarRect(index);
        drawOnScreen(bar, [&](GfxCanvas& screen) { drawChargeBar(screen, bar.x, bar.y, value, bar.h); });
    }
}

GfxRect WVcrChargeDisplay::getBarRect(size_t index) const
{
    const int top = extent.y + getLineHeight() + 3;
    return {extent.x + 1, top + static_cast<int>(index) * (bar_height + 1), BAR_WIDTH, bar_height};
}

WVcrBeamDisplay::WVcrBeamDisplay(int count, int type, int bar_height)
    : WVcrChargeDisplay(getBeamName(type), 1, count, bar_height, 0)
{}

WVcrTorpDisplay::WVcrTorpDisplay(int count, int type, int bar_height)
    : WVcrChargeDisplay(getLauncherName(type), 2, count, bar_height, 1)
{}

// The count starts at -1, so a first value of 0 is a change too.
void WVcrTorpDisplay::setTorpedoes(int value)
{
    if (std::exchange(torpedoes, value) != value && hasState(st_Visible)) {
        drawOnScreen(getFooterRect(), [&](GfxCanvas& screen) { drawFooter(screen); });
    }
}

void WVcrTorpDisplay::drawFooter(GfxCanvas& canvas)
{
    const GfxRect line = getFooterRect();
    GfxContext ctx = makeContext(canvas, font_Small);
    // setTorpedoes() writes over the old count without clearing the panel, so the text has to
    // bring its own background.
    ctx.transparent_bg = false;
    outTextFitted(ctx, line.x, line.y, line.w, strFormat(translate("Torpedoes: %d"), torpedoes));
}

GfxRect WVcrTorpDisplay::getFooterRect() const
{
    return {extent.x + 2, getBarRect(getCount()).y, BAR_WIDTH - 1, getLineHeight()};
}

int WVcrFighterDisplay::getHeight() const
{
    return 2 * getLineHeight() + 6;
}

void WVcrFighterDisplay::setFighters(int value)
{
    if (std::exchange(fighters, value) != value) {
        requestImmediateRedraw();
    }
}

void WVcrFighterDisplay::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx = drawPanel(canvas, extent, font_Small);
    const int x = extent.x + 2;
    const int width = extent.w - 4;
    outTextFitted(ctx, x, extent.y + 2, width, strFormat(translate("%d fighter bay%!1{s%}"), bays));
    outTextFitted(ctx, x, extent.y + getLineHeight() + 4, width, strFormat(translate("Fighters: %d"), fighters));
    canvas.update(extent);
}
