/*
 * Draws two tables about the unit on the current line of a WSimList: how its fights ended, and the
 * least, average and most of its values. A signal from the list or a call of onChange() requests a
 * redraw, and drawContent() then looks the unit up afresh through findCurrentUnitResult(). The
 * result holds weighted totals, which become averages only while drawing.
 */
#include "client/sim/unit-results.h"

#include "client/sim/class-result-list.h"
#include "client/sim/tile.h"
#include "client/sim/unit-list.h"
#include "game/sim/result.h"
#include "game/sim/state.h"
#include "gfx/draw.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/table-writer.h"
#include "util/translate.h"

#include <algorithm>
#include <vector>

namespace {

// Sizes in "m"s and lines.
constexpr int SUMMARY_WIDTH = 15;
// One line each for fought, survived and captured.
constexpr int SUMMARY_LINES = 3;
constexpr int COUNT_WIDTH = 6;
constexpr int STAT_WIDTH = 20;
constexpr int STAT_LINES = 6;
constexpr int MIN_WIDTH = 3;
constexpr int AVERAGE_WIDTH = 4;
constexpr int MAX_WIDTH = 3;

// WSimUnitStat::drawContent() measures all of these for the label column. A label that
// getStatRows() uses must stand here too, or the columns could shift for the units that show it.
constexpr const char* STAT_LABELS[] = {
    "Damage:",        "Shields:",        "Defense Lost:",   "SB Ftrs Lost:", "Crew Left:", "Fighters Lost:",
    "Fighters Left:", "Min Ftr aboard:", "Torps Launched:", "Torps Left:",   "Torps Hit:", "Min Ftrs:",
};

void growBoth(UILayoutInfo& info, int columns, int lines)
{
    const GfxPoint size = getTileSize(columns, lines);
    info.setSize(size.x, size.y, li_GrowH | li_GrowV);
}

/// A right column at least as wide as its title, which the table would cut otherwise.
void addRightColumnFor(UIAbstractTableWriter& table, int columns, const simple_string& title)
{
    table.addRightColumn(std::max(em(columns), font_table[font_Normal]->getTextWidth(title)));
    // The title takes the column's first cell, so the caller's values begin one line below it.
    addValueCell(table, title, skin_Text);
}

struct StatRow {
    const char* label;
    GSimUnitValue value;
};

/// What is left of `ammo` when `used` has gone.
GSimUnitValue getLeft(int ammo, const GSimUnitValue& used, int64_t sum_weights)
{
    // The most used leaves the least, so min and max change places. The total is weighted, so the
    // ammo is weighted as well: with 50 aboard, 10 to 30 used and a total of 80 at a weight sum of
    // 4, 20 to 40 are left with a total of 120, which is 30 on average.
    return {ammo - used.max, ammo - used.min, ammo * sum_weights - used.total};
}

std::vector<StatRow> getStatRows(const GSimResult& result, const GSimUnitResult& unit, int index,
                                 const GSimState& setup)
{
    std::vector<StatRow> rows = {{"Damage:", unit.damage}, {"Shields:", unit.shield}};
    // The planet is recognised by the result's own index, and before the ships, because getShip()
    // below needs the index of a ship.
    if (index == result.planet_index) {
        rows.push_back({"Defense Lost:", unit.getDefenseLost()});
        rows.push_back({"SB Ftrs Lost:", unit.fighters_lost});
        rows.push_back({"Min Ftrs:", unit.min_fighters});
        return rows;
    }
    // The result can have a unit where the set-up has no ship. Such a unit keeps the two rows that
    // need nothing from the set-up.
    if (index >= setup.getNumShips()) {
        return rows;
    }

    const GSimShip& ship = setup.getShip(index);
    rows.push_back({"Crew Left:", unit.crew});
    // Bays are asked first, so a ship with bays gets the rows for fighters even if it has
    // launchers. One with neither ends at its crew.
    if (ship.getNumBays() > 0) {
        rows.push_back({"Fighters Lost:", unit.fighters_lost});
        rows.push_back({"Fighters Left:", getLeft(ship.getAmmo(), unit.fighters_lost, result.sum_weights)});
        rows.push_back({"Min Ftr aboard:", unit.min_fighters});
    } else if (ship.getNumLaunchers() > 0) {
        rows.push_back({"Torps Launched:", unit.torpedoes_fired});
        rows.push_back({"Torps Left:", getLeft(ship.getAmmo(), unit.torpedoes_fired, result.sum_weights)});
        rows.push_back({"Torps Hit:", unit.torpedo_hits});
    }
    return rows;
}

double getAverage(const GSimUnitValue& value, int64_t sum_weights)
{
    // A weight sum of 0 gives 0.0 instead of a division by zero. A total of 80 at a weight sum of
    // 4 gives 20.0.
    return sum_weights != 0 ? static_cast<double>(value.total) / static_cast<double>(sum_weights) : 0.0;
}

} // namespace

const GSimUnitResult* findCurrentUnitResult(const GSimResult& result, const WSimList& units)
{
    // A negative line becomes a huge unsigned number, so this one comparison rejects both ends of
    // the range.
    const auto index = static_cast<size_t>(units.getCurrent());
    return index < result.units.size() ? &result.units[index] : nullptr;
}

WSimUnitResultSummary::WSimUnitResultSummary(const GSimResult& result, WSimList& units)
    : result(result), units(units), conn_units(units.sig_change.add(this, &WSimUnitResultSummary::onChange))
{}

void WSimUnitResultSummary::getLayoutInfo(UILayoutInfo& info) const
{
    growBoth(info, SUMMARY_WIDTH, SUMMARY_LINES);
}

void WSimUnitResultSummary::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    UITableWriter table(ctx, extent, font_Normal);
    if (const GSimUnitResult* unit = findCurrentUnitResult(result, units)) {
        const int counts[] = {unit->fights, unit->survived, unit->captured};
        table.addLeftColumn(0);
        for (const char* label : {"Fought:", "Survived:", "Captured:"}) {
            addValueCell(table, translate(label), skin_Text);
        }
        table.addRightColumn(em(COUNT_WIDTH));
        for (const int count : counts) {
            addValueCell(table, strFormat("%d", count), skin_Text);
        }
        // Each run counts once here, whatever it weighs.
        table.addLeftColumn(0);
        // The same order as the labels and counts keeps each percentage on its line; 3 of 8 runs
        // appear as (37.5%).
        for (const int count : counts) {
            addValueCell(table, strFormat(" (%.1f%%)", getPercentage(count, result.num_runs)), skin_Text);
        }
    }
    table.finish();
    canvas.update(extent);
}

WSimUnitStat::WSimUnitStat(const GSimResult& result, WSimList& units, const GSimState& setup)
    : result(result), units(units), setup(setup), conn_units(units.sig_change.add(this, &WSimUnitStat::onChange))
{}

void WSimUnitStat::getLayoutInfo(UILayoutInfo& info) const
{
    growBoth(info, STAT_WIDTH, STAT_LINES);
}

void WSimUnitStat::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    UITableWriter table(ctx, extent, font_Normal);
    if (const GSimUnitResult* unit = findCurrentUnitResult(result, units)) {
        // Every column below walks through these rows in the same order, which is what keeps a
        // label and its three numbers on one line.
        const std::vector<StatRow> rows = getStatRows(result, *unit, units.getCurrent(), setup);

        // The labels of all kinds of unit fit, so that the columns stay in place from one unit to the next.
        table.addLeftColumn(0);
        // An empty cell above the labels, level with the titles of the number columns.
        table.addCell(skin_Text, "");
        for (const char* label : STAT_LABELS) {
            table.fitText(translate(label));
        }
        for (const StatRow& row : rows) {
            addValueCell(table, translate(row.label), skin_Text);
        }

        addRightColumnFor(table, MIN_WIDTH, translate("min."));
        for (const StatRow& row : rows) {
            addValueCell(table, strFormat("%d", row.value.min), skin_Text);
        }
        addRightColumnFor(table, AVERAGE_WIDTH, translate("average"));
        for (const StatRow& row : rows) {
            // Only the total has weights in it, so min and max are printed without a division.
            addValueCell(table, strFormat("%.1f", getAverage(row.value, result.sum_weights)), skin_Text);
        }
        addRightColumnFor(table, MAX_WIDTH, translate("max."));
        for (const StatRow& row : rows) {
            addValueCell(table, strFormat("%d", row.value.max), skin_Text);
        }
    }
    table.finish();
    canvas.update(extent);
}
