/*
 * Flattens a battle into one list of rows, a heading for each fleet followed by its units, and
 * draws and selects by row. The constructor builds the rows once, so later changes to the battle's
 * fleets would not show. A change of the current row goes through onChange, which passes the
 * unit's index on through sig_select.
 */
#include "vusk/view/participant-list.h"

#include "client/widgets/checked-names.h"
#include "game/game-text.h"
#include "game/race-names.h"
#include "gfx/context.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/skin.h"
#include "util/translate.h"
#include "vusk/battle.h"

namespace {

constexpr int LINES = 10;
constexpr int WIDTH_IN_EMS = 20;
constexpr int SHIP_INDENT = 10;

} // namespace

VuskParticipantList::VuskParticipantList(const VuskBattle& battle)
    : UIListbox(0, LINES, em(WIDTH_IN_EMS), 0), battle(battle)
{
    // With 2 ships from index 0 in fleet 0 and 1 ship from index 2 in fleet 1, the rows are fleet
    // 0, ship 0, ship 1, fleet 1, ship 2.
    for (size_t f = 0; f < battle.fleets.size(); ++f) {
        const VuskFleetRecord& fleet = battle.fleets[f]->data;
        items.push_back({true, static_cast<int>(f)});
        for (int j = 0; j < fleet.num_ships; ++j) {
            items.push_back({false, fleet.first_ship + j});
        }
    }
    size = static_cast<int>(items.size());
    // Row 0 is a heading if there are fleets, so the +1 asks for the next row down that can be
    // chosen. The size must be set before this.
    setCurrent(0, +1);
    sig_change.add(this, &VuskParticipantList::onChange);
}

void VuskParticipantList::onChange()
{
    if (isAccessible(current)) {
        sig_select.raise(items[current].index);
    }
}

bool VuskParticipantList::isAccessible(int index) const
{
    // The bounds come first, so that an empty list or an index outside it never reaches items.
    return index >= 0 && index < static_cast<int>(items.size()) && !items[index].is_fleet;
}

void VuskParticipantList::drawItems(GfxCanvas& canvas, int from, int to)
{
    GfxContext ctx(canvas);
    for (int line = from; line < to; ++line) {
        const GfxRect rect = prepareItem(ctx, look_Menu, line);
        const int index = top + line;
        // Rows past the last item have been prepared above but get no text.
        if (index >= static_cast<int>(items.size())) {
            continue;
        }
        const Item& item = items[index];
        if (item.is_fleet) {
            const VuskFleetRecord& fleet = battle.fleets[item.index]->data;
            ctx.setFont(*font_table[font_Bold]).setColor(skin_Red);
            outTextFitted(ctx, rect.x, rect.y, rect.w,
                          strFormat(translate("Fleet %d (%s)"), item.index,
                                    race_names.getAdjectiveName(getShownOwner(fleet.player))));
        } else {
            ctx.setFont(*font_table[font_Normal]);
            outTextFitted(ctx, rect.x + SHIP_INDENT, rect.y, rect.w - SHIP_INDENT,
                          getGameText(battle.ships[item.index]->data.name));
        }
    }
}

void VuskParticipantList::getLayoutInfo(UILayoutInfo& info) const
{
    const int line = font_line_height[font_Normal];
    info = {li_GrowH | li_GrowV, em(3), 5 * line, em(10), 20 * line};
}
