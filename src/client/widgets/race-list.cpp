/*
 * Lays out the names of a range of players in a column, a row or wrapped rows, draws them and
 * reports mouse presses on them. The same layout function serves to ask for room, with the width
 * from the constructor, and to draw, with the width actually given. Drawing stores its result in
 * `positions`, and the mouse code searches that, so a press goes by what was last drawn.
 */
#include "client/widgets/race-list.h"

#include "game/race-names.h"
#include "game/teams.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/skin.h"

#include <algorithm>

namespace {

constexpr uint32_t HIGHLIGHT_COLOR = 3;

} // namespace

void WRaceList::setHighlightedPlayers(PlayerSet players)
{
    if (players != highlight) {
        highlight = players;
        requestRedraw();
    }
}

void WRaceList::setFlags(int new_flags)
{
    if (new_flags != flags) {
        flags = new_flags;
        requestRedraw();
    }
}

simple_string WRaceList::getName(int player) const
{
    // Characters win over team names when both flags are set.
    if (hasFlag(rl_Characters)) {
        return simple_string(1, formatPlayerCharacter(player));
    }
    if (hasFlag(rl_TeamNames)) {
        return getTeamName(getPlayerTeam(player));
    }
    return race_names.getAdjectiveName(player);
}

int WRaceList::getNameWidth(int player) const
{
    if (hasFlag(rl_Characters)) {
        return font_line_height[font_Normal];
    }
    return font_table[font_Normal]->getTextWidth(getName(player));
}

uint32_t WRaceList::getNameColor(int player) const
{
    if (highlight.contains(player)) {
        return HIGHLIGHT_COLOR;
    }
    return hasFlag(rl_Black) ? 0 : player_colors[player];
}

WRaceList::Positions WRaceList::layoutColumn() const
{
    const int line_height = font_line_height[font_Normal];
    int column_width = width;
    for (int player = first; player <= last; ++player) {
        column_width = std::max(column_width, getNameWidth(player));
    }
    Positions positions;
    for (int player = first; player <= last; ++player) {
        // Every place gets the full column width, so a press beside a short name still counts.
        positions.at(player) = GfxRect(0, (player - first) * line_height, column_width, line_height);
    }
    return positions;
}

WRaceList::Positions WRaceList::layoutNames(int available_width) const
{
    if (hasFlag(rl_Column)) {
        return layoutColumn();
    }
    const int line_height = font_line_height[font_Normal];
    // Half an "m" between names; character squares touch.
    const int gap = hasFlag(rl_Characters) ? 0 : em(1) / 2;
    Positions positions;
    int x = 0;
    int y = 0;
    for (int player = first; player <= last; ++player) {
        const int name_width = getNameWidth(player);
        if (name_width <= 0) {
            // An empty name takes no room, and no gap either.
            positions.at(player) = GfxRect(x, y, 0, line_height);
            continue;
        }
        // The gap behind a name is not counted: with 100 available, 40 more at x = 60 still fit,
        // but at x = 61 they start a new line.
        if (hasFlag(rl_Wrap) && x + name_width > available_width) {
            y += line_height;
            x = 0;
        }
        positions.at(player) = GfxRect(x, y, name_width, line_height);
        x += name_width + gap;
    }
    return positions;
}

void WRaceList::getLayoutInfo(UILayoutInfo& info) const
{
    if (first > last) {
        return;
    }
    const Positions layout = layoutNames(width);
    // The last player's place marks the end of the layout, even if the name is empty, as that
    // still gets a place.
    const GfxRect& end = layout.at(last);
    if (hasFlag(rl_Wrap)) {
        info.setSize(width, end.getBottom());
    } else {
        info.setSize(end.getRight(), end.getBottom(), hasFlag(rl_Column) ? li_GrowH : 0);
    }
}

void WRaceList::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ::drawBackground(ctx, extent);
    // Changed only after the background, which is drawn in the skin's colours; the names use
    // standard ones.
    ctx.color_scheme = &standard_color_scheme;
    ctx.setFont(*font_table[font_Normal]);
    positions = layoutNames(extent.w);
    for (int player = first; player <= last; ++player) {
        const GfxRect& place = positions.at(player);
        ctx.setColor(getNameColor(player));
        outText(ctx, extent.x + place.x, extent.y + place.y, getName(player));
    }
    canvas.update(extent);
}

// The result 0 means none, so slot 0 cannot be told from a miss and raises no click.
int WRaceList::findPlayerAt(GfxPoint point) const
{
    for (int player = first; player <= last; ++player) {
        GfxRect place = positions.at(player);
        place.x += extent.x;
        place.y += extent.y;
        if (place.contains(point.x, point.y)) {
            return player;
        }
    }
    return 0;
}

bool WRaceList::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type == ev_Mouse) {
        if (!isUnderPointer(event)) {
            // Forgetting the player here lets a drag that comes back raise the signal again.
            pressed = 0;
        } else if (!event.isButtonDown()) {
            pressed = 0;
            return true;
        } else {
            const int found = findPlayerAt({event.x, event.getY()});
            // Repeated events over one name with the button held raise the signal once.
            if (found != 0 && found != pressed) {
                sig_click.raise(found);
            }
            pressed = found;
            return true;
        }
    }
    return UIWidget::handleEvent(event, second_pass);
}
