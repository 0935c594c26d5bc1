/*
 * Edits the options of the fleet cost comparison in a small modal dialog. Each option is one line
 * with a letter; the tile base class asks for the text of a line's value and reports the letter
 * whose option is to change. The tile writes straight into the struct it was given, so the dialog
 * hands it a copy and takes that over on OK.
 */
#include "client/dialogs/fleet-cost-options.h"

#include "client/sim/option-tile.h"
#include "game/sim/fleet-cost.h"
#include "ui/dialog.h"
#include "util/string-table.h"
#include "util/translate.h"

namespace {

// The letters are capitals here, but the methods below get them in lower case. 'Y' has no case of
// its own there and is what "default" stands for, so a new line needs its own case in both.
constexpr WOptionTile::Line LINES[] = {
    {'F', "Fighter cost"},     {'T', "Include torpedoes"},   {'E', "Include engines"}, {'P', "Include planet defense"},
    {'B', "Include starbase"}, {'L', "Include tech levels"}, {'Y', "Display by"},
};

/// Where the texts for the values 0, 1, ... of an option begin in VALUES.
enum FirstValue {
    // Each start is the previous one plus its number of texts, which gives 0, 2 and 4. The order
    // and the counts must match VALUES.
    val_YesNo = 0,
    val_PlayerTeam = val_YesNo + 2,
    val_FighterCost = val_PlayerTeam + 2,
};

// clang-format off
constexpr const char* VALUES[] = {
    "no", "yes",
    "player", "team",
    "not included", "built by \"lfm\"", "built on starbase",
    nullptr,
};
// clang-format on

simple_string getText(FirstValue first, int value)
{
    // A bool counts as 0 or 1: by_team set gives entry 2 + 1, "team", and a fighter cost of 2
    // gives entry 4 + 2, "built on starbase".
    return translate(VALUES[first + value]);
}

/// The options, one a line, with a letter that changes each.
class WFleetCostOptionsTile : public WOptionTile {
public:
    explicit WFleetCostOptionsTile(FleetCostOptions& options)
        : WOptionTile(LINES, StaticTranslatedStringTable(VALUES), 0), options(options)
    {}

private:
    simple_string getValueText(int key) const override;
    void changeOption(int key) override;

    FleetCostOptions& options;
};

simple_string WFleetCostOptionsTile::getValueText(int key) const
{
    switch (key) {
    case 'f':
        return getText(val_FighterCost, options.fighter_cost);
    case 't':
        return getText(val_YesNo, options.include_torpedoes);
    case 'e':
        return getText(val_YesNo, options.include_engines);
    case 'p':
        return getText(val_YesNo, options.include_planet_defense);
    case 'b':
        return getText(val_YesNo, options.include_starbase);
    case 'l':
        return getText(val_YesNo, options.include_tech_levels);
    default:
        return getText(val_PlayerTeam, options.by_team);
    }
}

void WFleetCostOptionsTile::changeOption(int key)
{
    switch (key) {
    case 'f':
        // Steps to the next pricing and from the last back to 0. Each pricing needs its text in
        // VALUES, ahead of the closing nullptr.
        options.fighter_cost = static_cast<GFighterPricing>((options.fighter_cost + 1) % NUM_FIGHTER_PRICINGS);
        break;
    case 't':
        options.include_torpedoes = !options.include_torpedoes;
        break;
    case 'e':
        options.include_engines = !options.include_engines;
        break;
    case 'p':
        options.include_planet_defense = !options.include_planet_defense;
        break;
    case 'b':
        options.include_starbase = !options.include_starbase;
        break;
    case 'l':
        options.include_tech_levels = !options.include_tech_levels;
        break;
    default:
        options.by_team = !options.by_team;
        break;
    }
}

} // namespace

bool editFleetCostOptions(FleetCostOptions& options)
{
    FleetCostOptions edited = options;
    UIDialog dialog(translate("Fleet Cost Comparison"));
    const UIBuilder content = dialog.getContent();
    content.addNew<WFleetCostOptionsTile>(edited);
    content.addRow().addOkCancel().addSpacer();
    if (dialog.runModal() != cm_OK) {
        return false;
    }
    options = edited;
    return true;
}
