/*
 * Paints small framed text boxes over the battle view, straight from the live battle. The clock
 * and the distance box measure a sample text once in their constructors, so that their numbers can
 * change without the box moving. The unit box works out its height from the unit's record instead
 * and grows upward from a fixed bottom edge. The boxes keep references, not copies, so the battle
 * and the widget must outlive them.
 */
#include "vusk/view/displays.h"

#include "client/widgets/checked-names.h"
#include "game/game-text.h"
#include "game/race-names.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "util/translate.h"
#include "vusk/battle.h"
#include "vusk/view/play-widget.h"

#include <cmath>

namespace {

constexpr int TICKS_PER_MINUTE = 60;
constexpr int PERCENT = 100;
constexpr int PAD = 4; ///< Between the frame's outer edge and the text.

constexpr uint32_t FRAME_COLOR = color_BlueRamp + 5;
constexpr uint32_t FILL_COLOR = color_BlueRamp + 3;
constexpr uint8_t FRAME_ALPHA = 191;
constexpr uint8_t FILL_ALPHA = 128;

// The outer size of a box with one line in the fixed font. PAD includes the frame, which is 2
// pixels thick, so 2 pixels stay free between frame and text.
GfxPoint measureDisplay(const simple_string& sample)
{
    return {font_table[font_Fixed]->getTextWidth(sample) + 2 * PAD, font_line_height[font_Fixed] + 2 * PAD};
}

/// A line of a display, in white unless said otherwise.
void drawDisplayText(GfxCanvas& canvas, const GfxRect& rect, int y, UIFont font, uint32_t color,
                     const simple_string& text)
{
    GfxContext ctx(canvas, standard_color_scheme);
    ctx.setFont(*font_table[font]).setColor(color);
    outTextFitted(ctx, rect.x + PAD, y, rect.w - 2 * PAD, text);
}

} // namespace

void drawDisplayFrame(GfxCanvas& canvas, const GfxRect& rect)
{
    // The depth of the screen decides, not that of the canvas passed in. At 8 bits or fewer the
    // frame turns opaque and a pattern stands in for the half-transparent fill.
    const bool blends = screen_canvas->getBitsPerPixel() > 8;
    const int x = rect.x;
    const int y = rect.y;
    const int w = rect.w;
    const int h = rect.h;

    const uint32_t frame = standard_color_scheme.getColor(FRAME_COLOR);
    const uint8_t frame_alpha = blends ? FRAME_ALPHA : OPAQUE_ALPHA;
    // Bars, corner pixels and fill must not overlap, or the blended color would come out stronger
    // where they meet. In a box 20 wide and 10 high, the top bar covers columns 1 to 18 of rows 0
    // and 1, the left bar columns 0 and 1 of rows 2 to 7.
    for (const GfxRect& bar : {GfxRect(x + 1, y, w - 2, 2), GfxRect(x + 1, y + h - 2, w - 2, 2),
                               GfxRect(x, y + 2, 2, h - 4), GfxRect(x + w - 2, y + 2, 2, h - 4)}) {
        canvas.drawBar(bar, frame, 0, GfxFillPattern::SOLID, frame_alpha);
    }
    // These pixels fill the gaps beside the horizontal bars. The four outermost pixels stay bare,
    // which rounds the corners.
    for (const GfxPoint& corner :
         {GfxPoint(x, y + 1), GfxPoint(x + w - 1, y + 1), GfxPoint(x, y + h - 2), GfxPoint(x + w - 1, y + h - 2)}) {
        canvas.drawPixel(corner, frame, frame_alpha);
    }

    const uint32_t fill = standard_color_scheme.getColor(FILL_COLOR);
    const GfxRect inside(x + 2, y + 2, w - 4, h - 4);
    if (blends) {
        canvas.drawBar(inside, fill, 0, GfxFillPattern::SOLID, FILL_ALPHA);
    } else {
        canvas.drawBar(inside, fill, 0, GfxFillPattern::GRAY50, OPAQUE_ALPHA);
    }
}

VuskTimeDisplay::VuskTimeDisplay(const GfxRect& area, const VuskBattle& battle, int recorded_length)
    : GfxSprite3D(GfxRect(), 0, 0), battle(battle), recorded_length(recorded_length)
{
    // Leaves room for three digits of minutes and of percent. The width is the same without a
    // recorded length, when getText() gives the time alone.
    const GfxPoint size = measureDisplay("000:00 (999%)");
    setExtent({area.getRight() - size.x, area.getBottom() - size.y, size}, 0);
}

simple_string VuskTimeDisplay::getText() const
{
    const int t = battle.time;
    // Time 125 of a recorded 500 gives "2:05 (25%)". A length of 0 must not reach the division,
    // and the product is taken in 64 bits because it can outgrow an int. The percentage isn't
    // capped, so it passes 100 if the battle outlasts the recorded length.
    if (recorded_length != 0) {
        return strFormat("%d:%02d (%d%%)", t / TICKS_PER_MINUTE, t % TICKS_PER_MINUTE,
                         int64_t{t} * PERCENT / recorded_length);
    }
    return strFormat("%d:%02d", t / TICKS_PER_MINUTE, t % TICKS_PER_MINUTE);
}

void VuskTimeDisplay::draw(GfxCanvas& canvas)
{
    drawDisplayFrame(canvas, getExtent());
    drawDisplayText(canvas, getExtent(), getExtent().y + PAD, font_Fixed, color_White, getText());
}

VuskDistanceDisplay::VuskDistanceDisplay(const GfxRect& area, const VuskPlayWidget& widget)
    : GfxSprite3D(GfxRect(), 0, 0), widget(widget)
{
    // Translated like the text drawn later, so that the box fits the language in use. The six
    // digits match the %6d there.
    const GfxPoint size = measureDisplay(translate("Distance: 000000 m"));
    setExtent({area.x, area.getBottom() - size.y, size}, 0);
}

void VuskDistanceDisplay::draw(GfxCanvas& canvas)
{
    const VuskShipDisplay* left = widget.getShipDisplay(0);
    const VuskShipDisplay* right = widget.getShipDisplay(1);
    if (left == nullptr || right == nullptr) {
        return;
    }
    const VuskBattle& battle = widget.getBattle();
    const VuskShip& a = *battle.ships[left->getShip()];
    const VuskShip& b = *battle.ships[right->getShip()];
    if (!a.status.alive || !b.status.alive) {
        return;
    }
    // Positions belong to fleets, so two units of one fleet are 0 apart. Working in double keeps
    // large coordinates from overflowing; offsets of 3000 and 4000 give 5000.
    const double dx = static_cast<double>(a.fleet->pos.x) - b.fleet->pos.x;
    const double dy = static_cast<double>(a.fleet->pos.y) - b.fleet->pos.y;
    const auto distance = static_cast<int64_t>(std::sqrt(dx * dx + dy * dy));
    drawDisplayFrame(canvas, getExtent());
    drawDisplayText(canvas, getExtent(), getExtent().y + PAD, font_Fixed, color_White,
                    strFormat(translate("Distance: %6d m"), distance));
}

VuskShipDisplay::VuskShipDisplay(const VuskBattle& battle, int ship, int x, int width, int bottom)
    : GfxSprite3D(GfxRect(x, bottom, width, 0), 0, 0), battle(battle), ship(ship), bottom(bottom)
{
    updateExtent();
}

void VuskShipDisplay::setShip(int new_ship)
{
    if (new_ship != ship) {
        ship = new_ship;
        // The new unit may need the same height as the old one, so the change is marked here and
        // not left to the new extent.
        markChanged();
        updateExtent();
    }
}

void VuskShipDisplay::updateExtent()
{
    const VuskShipRecord& unit = battle.ships[ship]->data;
    // Must match draw(), which adds the ammunition line under the same condition. The 10 is PAD
    // above and below plus the 2 pixels of extra space after the name, so lines of 12 pixels make
    // a box of 46 or 58.
    const int lines = unit.num_launchers != 0 || unit.num_bays != 0 ? 4 : 3;
    const int height = font_line_height[font_Normal] * lines + 10;
    const GfxRect& r = getExtent();
    setExtent({r.x, bottom - height, r.w, height}, getZ());
}

void VuskShipDisplay::draw(GfxCanvas& canvas)
{
    const VuskShip& unit = *battle.ships[ship];
    const VuskShipRecord& data = unit.data;
    const VuskShipState& status = unit.status;
    const simple_string& race = race_names.getAdjectiveName(getShownOwner(data.player));
    const GfxRect& r = getExtent();
    const int line = font_line_height[font_Normal];

    drawDisplayFrame(canvas, r);
    int y = r.y + PAD;
    drawDisplayText(canvas, r, y, font_Normal, color_Yellow, getGameText(data.name));
    y += line + 2;

    const simple_string kind = data.isPlanet()
                                   ? strFormat(translate("#%d, a %s planet"), data.id, race)
                                   : strFormat(translate("#%d, a %s %s"), data.id, race, getHullName(data.hull));
    drawDisplayText(canvas, r, y, font_Normal, color_White, kind);
    y += line;

    const int shield = static_cast<int>(status.shield);
    const int damage = static_cast<int>(status.damage);
    simple_string condition;
    // Tested first, so that a lost planet also reads just "dead".
    if (!status.alive) {
        condition = translate("dead");
    } else if (data.isPlanet()) {
        condition = strFormat(translate("%d%% shield, %d%% damage"), shield, damage);
    } else {
        condition =
            strFormat(translate("%d%% shield, %d%% damage, %d crew"), shield, damage, static_cast<int>(status.crew));
    }
    drawDisplayText(canvas, r, y, font_Normal, color_White, condition);
    y += line;

    simple_string ammunition;
    // What the unit can carry comes from its record, how much is left from its status. A unit
    // without torpedoes left thus still shows a count of 0 and keeps its fourth line. With neither
    // launchers nor bays the text stays empty and no line is drawn.
    if (data.num_launchers != 0 && data.num_bays != 0) {
        ammunition = strFormat(translate("%d fighter%!1{s%}, %d torpedo%!1{es%}"), status.ftrs_in, status.torps);
    } else if (data.num_launchers != 0) {
        ammunition = strFormat(translate("%d torpedo%!1{es%}"), status.torps);
    } else if (data.num_bays != 0) {
        ammunition = strFormat(translate("%d fighter%!1{s%}"), status.ftrs_in);
    }
    if (!ammunition.empty()) {
        drawDisplayText(canvas, r, y, font_Normal, color_White, ammunition);
    }
}
