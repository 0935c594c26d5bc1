/*
 * Shows fleets and their units as one flat list of lines, each fleet's line followed by those of
 * its units. Opening or closing a fleet only flips the visible flags, so the line numbers in
 * cursor and top stay good. Drawing, clicks and scrolling all give a hidden line no height. Cursor
 * moves end in moveCursorTo, which scrolls before it raises the signal. Who is alive is read from
 * the battle while drawing; onBattleChange only decides whether to redraw.
 */
#include "vusk/view/ship-list.h"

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
#include "vusk/database.h"

VuskShipList::VuskShipList(const GVuskVcrEntry& entry) : entry(entry)
{
    const VuskBattle& battle = entry.battle;
    for (size_t f = 0; f < battle.fleets.size(); ++f) {
        const VuskFleetRecord& fleet = battle.fleets[f]->data;
        // Toggling and selecting rely on this order. A fleet with first_ship 3 and num_ships 2
        // gives its own line, then hidden ones for units 3 and 4.
        content.push_back({Item::fFleet, static_cast<int>(f), true});
        for (int i = 0; i < fleet.num_ships; ++i) {
            content.push_back({Item::fShip, fleet.first_ship + i, false});
        }
    }
}

int VuskShipList::getCurrentShip() const
{
    // The cursor is 0 even if the battle has no fleets and the list is empty, hence the bounds
    // check.
    return cursor < content.size() && content[cursor].what == Item::fShip ? content[cursor].index : -1;
}

int VuskShipList::getLineHeight(size_t line) const
{
    return content[line].visible ? font_line_height[font_Normal] : 0;
}

bool VuskShipList::isAlive(const Line& line) const
{
    const VuskBattle& battle = entry.battle;
    return line.what == Item::fFleet ? battle.fleets[line.index]->alive : battle.ships[line.index]->status.alive;
}

simple_string VuskShipList::getText(const Line& line) const
{
    const VuskBattle& battle = entry.battle;
    if (line.what == Item::fFleet) {
        const VuskFleetRecord& fleet = battle.fleets[line.index]->data;
        return strFormat(translate(" %d %s unit%0$!d%!1{s%}"), fleet.num_ships,
                         race_names.getAdjectiveName(getShownOwner(fleet.player)));
    }
    const VuskShipRecord& ship = battle.ships[line.index]->data;
    return strFormat("   %s (#%d)", getGameText(ship.name), ship.id);
}

void VuskShipList::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ctx.setFont(*font_table[font_Normal]);
    // The widget isn't cleared as a whole: opaque text covers each line, and the background is
    // painted only below the last. On the cursor's line the text must be transparent, or it would
    // cover the bar.
    ctx.transparent_bg = false;

    int y = extent.y;
    for (size_t i = top; y < extent.getBottom(); ++i) {
        if (i >= content.size()) {
            ::drawBackground(ctx, {extent.x, y, extent.w, extent.getBottom() - y});
            break;
        }
        const Line& line = content[i];
        if (!line.visible) {
            continue;
        }
        const bool alive = isAlive(line);
        const int height = font_line_height[font_Normal];
        if (i == cursor) {
            drawSolidBar(ctx, {extent.x, y, extent.w, height}, skin_Text);
            ctx.transparent_bg = true;
            ctx.setColor(alive ? skin_White : skin_Faded);
        } else {
            ctx.transparent_bg = false;
            ctx.setColor(alive ? skin_Text : skin_Faded);
        }
        outTextFitted(ctx, extent.x, y, extent.w, getText(line));
        y += height;
    }
    canvas.update(extent);
}

bool VuskShipList::handleEvent(const UIEvent& event, bool /*second_pass*/)
{
    if (event.type == ev_Mouse && event.isButtonDown() && isUnderPointer(event)) {
        requestSelect();
        int d = event.getY() - extent.y;
        // Walks down from the top line, taking each height off the offset. With lines of 16, a
        // click at 40 leaves 24, then 8, and so hits the third visible line. A hidden line has
        // height 0 and is never hit; a click below the last line changes nothing, but still counts
        // as handled.
        for (size_t i = top; i < content.size(); ++i) {
            const int height = getLineHeight(i);
            if (height > d) {
                if (i != cursor) {
                    moveCursorTo(i);
                }
                break;
            }
            d -= height;
        }
        return true;
    }
    if (event.type != ev_Key) {
        return false;
    }
    switch (event.key) {
    case key_Space:
        requestSelect();
        if (content[cursor].what == Item::fFleet) {
            toggleFleet();
        } else {
            sig_activate.raise(content[cursor].index);
        }
        return true;
    case key_Up:
        moveCursor(-1);
        return true;
    case key_Down:
        moveCursor(+1);
        return true;
    default:
        return false;
    }
}

void VuskShipList::moveCursor(int step)
{
    size_t line = cursor;
    do {
        if ((step < 0 && line == 0) || (step > 0 && line + 1 >= content.size())) {
            return;
        }
        line += step;
    } while (!content[line].visible);
    moveCursorTo(line);
}

void VuskShipList::moveCursorTo(size_t line)
{
    cursor = line;
    // Comes before the signal, so that a listener who asks for getTop() gets the new position.
    scrollToCursor();
    requestRedraw();
    sig_cursor.raise();
}

void VuskShipList::toggleFleet()
{
    if (cursor + 1 >= content.size()) {
        return;
    }
    // A fleet's units are all shown or all hidden, so the first one tells the state. If the fleet
    // has no units, the next line is another fleet's and the loop below changes nothing.
    const bool show = !content[cursor + 1].visible;
    for (size_t i = cursor + 1; i < content.size() && content[i].what == Item::fShip; ++i) {
        content[i].visible = show;
    }
    scrollToCursor();
    requestRedraw();
}

void VuskShipList::selectShip(int ship)
{
    size_t line = 0;
    while (line < content.size() && !(content[line].what == Item::fShip && content[line].index == ship)) {
        ++line;
    }
    if (line >= content.size()) {
        return;
    }
    if (!content[line].visible) {
        size_t first = line;
        // Goes back to the fleet's first unit, so that the whole fleet opens and not just the
        // lines from this unit on.
        while (first > 0 && content[first - 1].what == Item::fShip) {
            --first;
        }
        for (size_t i = first; i < content.size() && content[i].what == Item::fShip; ++i) {
            content[i].visible = true;
        }
    }
    if (line != cursor) {
        moveCursorTo(line);
    } else {
        requestRedraw();
    }
}

void VuskShipList::scrollToCursor()
{
    if (cursor < top) {
        top = cursor;
        requestRedraw();
        return;
    }
    if (cursor == top) {
        return;
    }
    int sum = 0;
    for (size_t i = top; i <= cursor; ++i) {
        sum += getLineHeight(i);
    }
    if (sum > extent.h) {
        // Drops lines from the top until the cursor's line fits. With lines of 16, a height of 64,
        // top 0 and cursor 5, all visible, the sum of 96 falls to 64 and top becomes 2. The test
        // against the cursor keeps its line in view even in a window lower than one line.
        while (top < cursor && sum > extent.h) {
            sum -= getLineHeight(top);
            ++top;
        }
        requestRedraw();
    }
}

int VuskShipList::countDeadShips() const
{
    int dead = 0;
    for (const auto& ship : entry.battle.ships) {
        dead += ship->status.alive ? 0 : 1;
    }
    return dead;
}

void VuskShipList::onBattleChange()
{
    // Playback may report changes that cost no unit; comparing the number of losses saves a redraw
    // for those.
    if (const int dead = countDeadShips(); dead != dead_count) {
        dead_count = dead;
        requestRedraw();
    }
}

void VuskShipList::getLayoutInfo(UILayoutInfo& info) const
{
    // Wide enough for a long name with its id.
    info.setSize(em(16), 20 * font_line_height[font_Normal], li_GrowV);
}
