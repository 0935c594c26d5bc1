/*
 * Shows a growing simulation result as a table with one column for the shares and one for each
 * chosen player. The list holds only a reference to the result, so onResultChange has to bring the
 * line count and the columns up to date and tell the listeners. layOutColumns sets the two widths
 * that drawContent uses for the titles and drawItems for the numbers. Both walk the players in
 * ascending order, which keeps titles and numbers in line.
 */
#include "client/sim/class-result-list.h"

#include "game/race-names.h"
#include "game/sim/result.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/skin.h"

#include <algorithm>

namespace {

constexpr int LIST_LINES = 15;
constexpr int LIST_WIDTH = 40;      ///< In "m"s.
constexpr int MAX_COLUMN_WIDTH = 7; ///< In "m"s.
constexpr int SHARE_PAD = 10;
constexpr char NARROWEST_SHARE_COLUMN[] = "999x (100.0%)"; ///< The share column is never narrower than this text.
constexpr double WHOLE_SHARE = 100.0;
constexpr int TITLE_GAP = 3; ///< Keeps cut titles apart.

int countPlayers(PlayerSet players)
{
    int count = 0;
    for (int player = 1; player <= NUM_OWNERS; ++player) {
        count += players.contains(player) ? 1 : 0;
    }
    return count;
}

/// With weights of 1 the weight is the number of runs, which goes with the share.
simple_string formatShare(const GSimResult& result, int64_t weight, double share)
{
    // A weight of 12 with a share of 25 gives "12 (25.0%)" if total_battle_weight is 1, else
    // "25.0%".
    return result.total_battle_weight == 1 ? strFormat("%d (%.1f%%)", weight, share) : strFormat("%.1f%%", share);
}

} // namespace

double getPercentage(int64_t part, int64_t whole)
{
    // The product is already floating-point, so 1 of 8 gives 12.5. The test avoids a division by
    // zero while no weights have been summed.
    return whole != 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

WSimClassResultList::WSimClassResultList(PlayerSet players, const GSimResult& result)
    : UIListbox(0, LIST_LINES, em(LIST_WIDTH), 0), result(result), players(players)
{
    // Reserves the height of one line for the titles that drawContent paints above the items.
    header_height = item_height;
}

void WSimClassResultList::onResultChange()
{
    size = static_cast<int>(result.classes.size());
    normalize();
    // A higher count can need a wider share column, which leaves less for the players.
    layOutColumns();
    requestRedraw();
    sig_change.raise(getId());
}

void WSimClassResultList::onExtentChange(const GfxRect& old_extent, bool silent)
{
    UIListbox::onExtentChange(old_extent, silent);
    layOutColumns();
}

void WSimClassResultList::layOutColumns()
{
    const int count = countPlayers(players);
    // Without players there are no columns to lay out, and the division below would be by zero.
    if (count == 0) {
        return;
    }
    // The cap at the list's own width keeps the rest, which the players divide, from going
    // negative.
    first_width = std::min<int>(getShareWidth() + SHARE_PAD, extent.w);
    // With 400 pixels, a share column of 120 and 4 players, each gets 70, or em(MAX_COLUMN_WIDTH)
    // if that is less. In a list that is too narrow, a width of 1 remains.
    column_width = std::clamp((extent.w - first_width) / count, 1, em(MAX_COLUMN_WIDTH));
}

/// That of the widest count with a whole share, so that the columns stay put while the shares change.
int WSimClassResultList::getShareWidth() const
{
    const GfxFont& font = *font_table[font_Normal];
    int width = font.getTextWidth(NARROWEST_SHARE_COLUMN);
    for (const GSimClassResult& outcome : result.classes) {
        width = std::max(width, font.getTextWidth(formatShare(result, outcome.weight, WHOLE_SHARE)));
    }
    return width;
}

void WSimClassResultList::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ctx.setFont(*font_table[font_Normal]);
    ctx.setColor(skin_Text).setTextAlign(align_Left, align_Top);
    ctx.transparent_bg = false;

    const GfxRect title(extent.x, extent.y, extent.w, header_height);
    ::drawBackground(ctx, title);
    int x = extent.x + first_width;
    for (int player = 1; player <= NUM_OWNERS; ++player) {
        if (players.contains(player)) {
            outTextFitted(ctx, x, extent.y, std::max(column_width - TITLE_GAP, 1), race_names.getAdjectiveName(player));
            x += column_width;
        }
    }
    canvas.update(title);

    UIListbox::drawContent(canvas);
}

void WSimClassResultList::drawItems(GfxCanvas& canvas, int from, int to)
{
    GfxContext ctx(canvas);
    for (int line = from; line < to; ++line) {
        const GfxRect rect = prepareItem(ctx, look_Menu, line);
        const int index = top + line;
        if (index < 0 || static_cast<size_t>(index) >= result.classes.size()) {
            continue;
        }

        const GSimClassResult& outcome = result.classes[index];
        const simple_string share =
            formatShare(result, outcome.weight, getPercentage(outcome.weight, result.sum_weights));
        // The numbers of the line before left the alignment at right, so it is set back here.
        outTextFitted(ctx.setTextAlign(align_Left, align_Top), rect.x, rect.y, first_width, share);

        // Right-aligned text ends at x, so x starts at the right edge of the first player's
        // column, whereas the titles start at its left edge.
        int x = rect.x + first_width + column_width;
        ctx.setTextAlign(align_Right, align_Top);
        for (int player = 1; player <= NUM_OWNERS; ++player) {
            if (players.contains(player)) {
                const int count = outcome.counts.at(player);
                outTextFitted(ctx, x, rect.y, column_width, count != 0 ? strFormat("%d", count) : "-");
                x += column_width;
            }
        }
    }
}
