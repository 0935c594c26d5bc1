/*
 * Adds up what each player earned in the battles with a known outcome and shows it as a table. The
 * collector fills one score per player and notes which columns have anything to show; the table
 * builder gives hidden columns no width, so the others close up. The window is sized from the
 * finished table and does not appear if no column is left.
 */
#include "client/dialogs/combat-scores.h"

#include "game/race-names.h"
#include "game/vcr/classic-database.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/rich-document-widget.h"
#include "ui/widgets/key-translator.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr int THOUSANDTHS = 1000;
constexpr int COLUMN_PAD = 5;
constexpr int NUMBER_COLUMNS = 5; ///< The least width of a column, in "m".
constexpr int RANGE_COLUMNS = 10; ///< The same for a range of build points.

int getTitleWidth(const char* title)
{
    return font_table[font_Bold]->getTextWidth(translate(title));
}

/// The width of a column; 0 if it is not shown.
int getColumnWidth(bool shown, const char* title, int least_columns)
{
    // The wider of the title and the least width counts, plus the gap: a title of 80 pixels and a
    // least width of 50 give 85.
    return shown ? std::max(getTitleWidth(title), em(least_columns)) + COLUMN_PAD : 0;
}

RichText makeHeading(const char* title)
{
    return RichText(translate(title)).withStyle(sty_Bold).withStyle(sty_Underline);
}

/// The table, with its page width set.
RichDocument makeScoreTable(const CombatScores& scores)
{
    int name_width = 0;
    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        // All players are measured, not just those listed, so the name column is as wide whoever
        // fought.
        name_width = std::max(name_width, font_table[font_Normal]->getTextWidth(race_names.getLongName(player)));
    }
    const int n = name_width;
    const int e = getColumnWidth(scores.experience, "Experience", NUMBER_COLUMNS);
    const int p = getColumnWidth(scores.build_points || scores.build_range, "Build Points",
                                 scores.build_range ? RANGE_COLUMNS : NUMBER_COLUMNS);
    const int t = getColumnWidth(scores.tons_sunk, "Tons sunk", NUMBER_COLUMNS);
    // The widths add up to the positions used below. With n = 100, e = 55, p = 0 and t = 55 the
    // table is 210 wide, the titles are centered at 127 and 182, and the numbers end at 150 and
    // 205.
    const int full = n + e + p + t;

    RichDocument doc;
    doc.page_width = full;
    if (e != 0) {
        doc.addCentered(n + e / 2, makeHeading("Experience"));
    }
    if (p != 0) {
        doc.addCentered(n + e + p / 2, makeHeading("Build Points"));
    }
    if (t != 0) {
        doc.addCentered(n + e + p + t / 2, makeHeading("Tons sunk"));
    }
    doc.addNewline();

    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        if (!scores.players.contains(player)) {
            continue;
        }
        const VcrScore& score = scores.get(player);
        doc.add(race_names.getLongName(player));
        if (scores.experience) {
            doc.addRight(n + e - COLUMN_PAD, formatNumber(static_cast<int>(score.experience)));
        }
        // One inexact player turns the column into ranges for everybody, so an exactly known 3
        // then reads "3..3".
        if (scores.build_range) {
            // The two dots stand in the middle of the column.
            doc.addRight(n + e + p / 2, simple_string(formatNumber(static_cast<int>(score.bp_min)) + ".."));
            doc.add(formatNumber(static_cast<int>(score.bp_max)));
        } else if (scores.build_points) {
            doc.addRight(n + e + p - COLUMN_PAD, formatNumber(static_cast<int>(score.bp_min)));
        }
        if (scores.tons_sunk) {
            doc.addRight(full - COLUMN_PAD, formatNumber(static_cast<int>(score.tons_sunk)));
        }
        doc.addNewline();
    }
    doc.finish();
    return doc;
}

} // namespace

CombatScores collectCombatScores(GClassicVcrDatabase& database)
{
    CombatScores result;
    for (int i = 0; i < database.getNumBattles(); ++i) {
        const GClassicVcrEntry& entry = database.getBattle(i);
        // Such a battle has no outcome to score, and its fighters do not count as players who
        // fought, unless they appear in another one.
        if (entry.result == vcrres_Unknown || entry.result == vcrres_Invalid) {
            continue;
        }
        for (int side = 0; side < NUM_VCR_SIDES; ++side) {
            const int owner = entry.before.object[side].owner;
            // Keeps owners without a slot away from the array, which has room for the players
            // 1..NUM_PLAYERS only.
            if (isPlayer(owner)) {
                entry.addScore(result.scores[static_cast<size_t>(owner - 1)], side);
                result.players += owner;
            }
        }
    }
    for (VcrScore& score : result.scores) {
        // The scores are in thousandths until here. Dividing only after the last battle lets
        // fractions add up: two battles of 600 make 1200, hence 1 point, where dividing each would
        // give 0. The flags below have to follow the division, as they judge what will be
        // displayed: 1200 and 1900 both become 1 and count as exact.
        score.bp_min /= THOUSANDTHS;
        score.bp_max /= THOUSANDTHS;
        result.experience |= score.experience > 0;
        result.build_points |= score.bp_min > 0 && score.bp_min == score.bp_max;
        result.build_range |= score.bp_min > 0 && score.bp_min != score.bp_max;
        result.tons_sunk |= score.tons_sunk > 0;
    }
    return result;
}

void showCombatScores(GClassicVcrDatabase& database)
{
    const CombatScores scores = collectCombatScores(database);
    if (!scores.hasColumns()) {
        return;
    }
    RichDocument table = makeScoreTable(scores);

    UIDialog dialog(translate("Combat Score Overview"));
    UIBuilder content = dialog.getContent();
    // The size has to be read before the next line moves the table away.
    UIRichDocument& view = content.addNew<UIRichDocument>(table.page_width, table.pen_y, 0);
    view.document = std::move(table);
    // The document was replaced behind the widget's back, so it must be told.
    view.handleDocumentChange();
    content.addRow().addSpacer().addStopButton(translate("OK"), 1, key_Enter).addSpacer();
    dialog.getKeys().add(' ', 1, true).add(key_Escape, 1, true);
    dialog.runModal();
}
