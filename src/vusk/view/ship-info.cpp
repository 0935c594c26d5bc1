/*
 * Draws a single unit's record as a column of text lines, from its name down to its fate. The
 * panel stores nothing about the unit but its index: drawContent looks the record up in the battle
 * at each redraw, so setShip has only to store the index and ask for one. Lines that don't apply,
 * such as a planet's crew, are left out and the ones below move up.
 */
#include "vusk/view/ship-info.h"

#include "client/widgets/checked-names.h"
#include "game/game-text.h"
#include "game/race-names.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/skin.h"
#include "util/translate.h"
#include "vusk/battle.h"

namespace {

constexpr int WIDTH_IN_EMS = 30;
constexpr int HEIGHT_IN_LINES = 15;

simple_string describeOutcome(const VuskShipRecord& unit)
{
    // Besides the two named marks, the status can hold the number of the player who has the unit
    // at the end. A unit of player 3 that ends with 3 was taken and retaken; with 5, it went to
    // player 5.
    switch (unit.ending_status) {
    case ves_Survived:
        return translate("Unit survived.");
    case ves_Destroyed:
        return translate("Unit got destroyed.");
    default:
        if (unit.ending_status == unit.player) {
            return translate("Unit got captured back.");
        }
        return strFormat(translate("Unit got captured by player %d."), unit.ending_status);
    }
}

} // namespace

void VuskShipInfo::setShip(int index)
{
    // The index goes unchecked into battle.ships when drawing, so the caller must pass a valid
    // one.
    if (index != ship) {
        ship = index;
        requestRedraw();
    }
}

void VuskShipInfo::drawContent(GfxCanvas& canvas)
{
    const VuskShipRecord& unit = battle.ships[ship]->data;
    const simple_string& race = race_names.getAdjectiveName(getShownOwner(unit.player));
    const int line = font_line_height[font_Normal];
    const int half = line / 2;
    const int x = extent.x;
    const int w = extent.w;

    GfxContext ctx(canvas, *skin);
    ctx.setColor(skin_Text);
    ::drawBackground(ctx, extent);
    const auto put = [&](int y, UIFont font, const simple_string& text) {
        ctx.setFont(*font_table[font]);
        outTextFitted(ctx, x, y, w, text);
    };

    // The first seven lines sit at fixed offsets from the top. With a line of 16 and a half of 8,
    // the id starts at 2 * 16 + 8 = 40 and the damage at 5 * 16 + 16 = 96; y then moves on to 128.
    int y = extent.y;
    put(y, font_Bold, getGameText(unit.name));
    put(y + line, font_Normal,
        unit.isPlanet() ? strFormat(translate("%s planet"), race)
                        : strFormat(translate("%s %s"), race, getHullShortName(unit.hull)));
    put(y + 2 * line + half, font_Normal, strFormat(translate("Id: %d"), unit.id));
    put(y + 3 * line + half, font_Normal, strFormat(translate("Level: %d"), unit.experience_level));
    put(y + 4 * line + half, font_Normal, strFormat(translate("Rating: %d/%d"), unit.rating, unit.compensation));
    put(y + 5 * line + 2 * half, font_Normal, strFormat(translate("Damage: %d%%"), unit.damage));
    put(y + 6 * line + 2 * half, font_Normal, strFormat(translate("Shield: %d%%, %d kt"), unit.shield, unit.mass));
    y += 7 * line + 2 * half;
    if (!unit.isPlanet()) {
        put(y, font_Normal, strFormat(translate("Crew: %d"), unit.crew));
        y += line;
    }

    y += half;
    bool armed = false;
    if (unit.num_beams != 0) {
        put(y, font_Normal, strFormat(translate("%d × %s"), unit.num_beams, getBeamName(unit.beam_type)));
        y += line;
        armed = true;
    }
    if (unit.num_launchers != 0) {
        put(y, font_Normal,
            strFormat(translate("%d × %s launcher"), unit.num_launchers, getLauncherName(unit.torpedo_type)));
        put(y + line, font_Normal, strFormat(translate("  %d torpedo%!1{es%}"), unit.num_torpedoes));
        y += 2 * line;
        armed = true;
    }
    if (unit.num_bays != 0) {
        put(y, font_Normal, strFormat(translate("%d × fighter bay"), unit.num_bays));
        put(y + line, font_Normal, strFormat(translate("  %d fighter%!1{s%}"), unit.num_fighters));
        y += 2 * line;
        armed = true;
    }
    // Without weapons, the gap added above them already sets the outcome apart, and a second one
    // would double it.
    if (armed) {
        y += half;
    }
    put(y, font_Normal, describeOutcome(unit));
    canvas.update(extent);
}

void VuskShipInfo::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(em(WIDTH_IN_EMS), HEIGHT_IN_LINES * font_line_height[font_Normal]);
}
