/*
 * Fills and draws a list whose first eleven lines are players and whose other lines are extra
 * items. setDirectory rebuilds the players' part: it picks the names, clears what the last
 * directory left and lets fillInfo report back through setInfo, whose results decide what
 * isAccessible allows. Players count from 1 but lines and `info` from 0, so the two differ by one.
 */
#include "client/player-chooser.h"

#include "gfx/context.h"
#include "gfx/text.h"
#include "ui/fonts.h"

namespace {

constexpr int WIDTH = 270;
constexpr int TEXT_INDENT = 10;
constexpr int INFO_WIDTH = 100;

} // namespace

WPlayerChooser::WPlayerChooser(int id) : UIListbox(id, NUM_PLAYER_LINES, WIDTH, 0)
{
    // A null directory keeps setDirectory from calling fillInfo, which is pure virtual and has no
    // override yet while this constructor runs.
    setDirectory(nullptr);
}

void WPlayerChooser::setDirectory(const Ptr<Directory>& d)
{
    names = race_names;
    if (d) {
        try {
            names.load(*d->openFile("race.nm", om_Read));
        } catch (const std::exception&) {
            // A load that failed halfway may have replaced some names already, so all are taken
            // anew.
            names = race_names;
        }
    }

    // This must come before fillInfo: setInfo only adds to `accessible`, so players of the
    // previous directory would stay choosable.
    info.fill(simple_string());
    accessible = PlayerSet();
    if (d) {
        fillInfo(*d);
    }

    top = 0;
    size = NUM_PLAYER_LINES + static_cast<int>(extra_items.size());
    if (accessible.nonEmpty()) {
        setState(st_Disabled, false);
        setCurrent(0, +1);
    } else {
        setState(st_Disabled, true);
    }
    requestRedraw();
}

void WPlayerChooser::addExtraItem(const simple_string& text)
{
    extra_items.push_back(text);
    size = NUM_PLAYER_LINES + static_cast<int>(extra_items.size());
    setDefaultHeight();
}

void WPlayerChooser::setInfo(int player, bool can_choose, const simple_string& text)
{
    if (can_choose) {
        accessible += player;
    }
    info[player - 1] = text;
}

bool WPlayerChooser::isAccessible(int index) const
{
    // Index 10 is player 11, and index 11 is the first extra item.
    return index < NUM_PLAYER_LINES ? accessible.contains(index + 1) : accessible.nonEmpty();
}

void WPlayerChooser::getLayoutInfo(UILayoutInfo& layout) const
{
    UIListbox::getLayoutInfo(layout);
    layout.min_width = layout.pref_width;
    layout.min_height = layout.pref_height;
    layout.flags &= ~li_GrowV;
}

void WPlayerChooser::drawItems(GfxCanvas& canvas, int from, int to)
{
    GfxContext ctx(canvas);
    ctx.setFont(*font_table[font_Normal]);
    for (int line = from; line < to; ++line) {
        const GfxRect rect = prepareItem(ctx, look_Menu, line);
        const int item = top + line;
        if (item >= size) {
            continue;
        }
        const bool is_player = item < NUM_PLAYER_LINES;
        const simple_string& name = is_player ? names.getShortName(item + 1) : extra_items[item - NUM_PLAYER_LINES];
        const simple_string text = is_player ? info[item] : simple_string();
        if (text.empty()) {
            outTextFitted(ctx, rect.x + TEXT_INDENT, rect.y, rect.w - TEXT_INDENT, name);
        } else {
            outTextFitted(ctx, rect.x + TEXT_INDENT, rect.y, rect.w - INFO_WIDTH - TEXT_INDENT, name);
            outTextFitted(ctx, rect.x + rect.w - INFO_WIDTH, rect.y, INFO_WIDTH, text);
        }
    }
}
