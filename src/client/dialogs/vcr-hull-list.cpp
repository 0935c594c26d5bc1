/*
 * Lists the hulls that one side of a battle may have had, judging by its record. Choosing another
 * side or battle rebuilds the candidates and raises the change signal, on which other widgets
 * refresh themselves. If there is nothing to list, because the unit is a planet or no hull fits, a
 * centered message takes the place of the rows.
 */
#include "client/dialogs/vcr-hull-list.h"

#include "game/ship-list.h"
#include "game/vcr/classic-database.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/skin.h"
#include "util/translate.h"

namespace {

constexpr int LINES = 3;
constexpr int WIDTH_IN_M = 20;
constexpr int TEXT_INDENT = 5;

} // namespace

WVcrHullList::WVcrHullList(GClassicVcrDatabase& database, int battle, int side)
    : UIListbox(0, LINES, em(WIDTH_IN_M), 0), database(database), battle(battle), side(side)
{
    rebuild();
}

void WVcrHullList::setSide(int new_side)
{
    // Setting the same side again does nothing, so the user's selection survives.
    if (new_side != side) {
        side = new_side;
        rebuild();
    }
}

void WVcrHullList::setBattle(int new_battle)
{
    if (new_battle != battle) {
        battle = new_battle;
        rebuild();
    }
}

int WVcrHullList::getNumBattles() const
{
    return database.getNumBattles();
}

GClassicVcrEntry& WVcrHullList::getEntry() const
{
    return database.getBattle(battle);
}

bool WVcrHullList::isShowingPlanet() const
{
    return getEntry().before.isPlanet(side);
}

void WVcrHullList::rebuild()
{
    candidates.clear();
    const GClassicVcrEntry& entry = getEntry();
    // A hull that is already known is the sole candidate; otherwise each hull number from 1 up is
    // tested against the record.
    if (entry.hull[side] != 0) {
        candidates.push_back(entry.hull[side]);
    } else {
        for (int hull = 1; hull <= getNumHulls(); ++hull) {
            if (entry.isPossibleHull(side, hull)) {
                candidates.push_back(hull);
            }
        }
    }
    size = static_cast<int>(candidates.size());
    current = 0;
    top = 0;
    // Raised only after the list is consistent again, as a listener may ask for the current hull
    // at once.
    sig_change.raise(getId());
    requestRedraw();
}

int WVcrHullList::getCurrentHull() const
{
    // The last condition also covers an empty list, where current and size are both 0.
    if (!hasBattle() || isShowingPlanet() || current >= size) {
        return 0;
    }
    return candidates[static_cast<size_t>(current)];
}

int WVcrHullList::getPicture() const
{
    if (!hasBattle() || isShowingPlanet()) {
        return 0;
    }
    if (const int hull = getCurrentHull(); hull != 0) {
        return getHull(hull).getPictureNumber();
    }
    // Without a candidate the picture number from the record itself is all there is to go by.
    return getEntry().before.object[side].picture;
}

void WVcrHullList::drawItems(GfxCanvas& canvas, int from, int to)
{
    // This must be tested first, since isShowingPlanet() already reads the battle's entry.
    if (!hasBattle()) {
        drawMessage(canvas, {});
    } else if (isShowingPlanet()) {
        drawMessage(canvas, translate("This is a planet."));
    } else if (candidates.empty()) {
        drawMessage(canvas, translate("The type of this ship cannot be determined."));
    } else {
        GfxContext ctx(canvas);
        ctx.setFont(*font_table[font_Normal]);
        for (int line = from; line < to; ++line) {
            const GfxRect rect = prepareItem(ctx, look_Menu, line);
            if (const int index = line + top; index < size) {
                outTextFitted(ctx, rect.x + TEXT_INDENT, rect.y, rect.w - TEXT_INDENT,
                              getHull(candidates[static_cast<size_t>(index)]).getName());
            }
        }
    }
}

void WVcrHullList::drawMessage(GfxCanvas& canvas, const simple_string& text) const
{
    const GfxFont& font = *font_table[font_Normal];
    const int width = 15 * extent.w / 16;
    const int lines = countWrappedLines(font, width, text);
    GfxContext ctx(canvas, *skin);
    ctx.setFont(font).setColor(skin_Text).setTextAlign(align_Center, align_Top);
    ::drawBackground(ctx, extent);
    // Half the text's height is taken off the middle: 2 lines of 16 pixels in a height of 60 start
    // at 14.
    outWrappedText(ctx, extent.x + extent.w / 2, extent.y + extent.h / 2 - lines * font_line_height[font_Normal] / 2,
                   width, text);
}
