/*
 * Shows the simulation options as letter-keyed lines and changes them in place. Each key is
 * handled twice, once to turn the option into text and once to change it, and the texts come from
 * one flat table addressed by offsets. The tile writes straight into the options it was given, so
 * the dialog function hands it a local copy and copies that back on OK.
 */
#include "client/sim/options-dialog.h"

#include "client/dialogs/help-dialog.h"
#include "game/sim/options.h"
#include "tolvek/format.h"
#include "ui/dialog.h"
#include "ui/widgets/decimal-selector.h"
#include "util/string-table.h"
#include "util/translate.h"

namespace {

constexpr int COLUMN_GAP = 15;
constexpr int MAX_BONUS_RATE = 500;
constexpr int BONUS_RATE_STEP = 10;

// Each letter needs a case, in lower case, in both getValueText and changeOption. A letter without
// one is treated as 'f', which has no case of its own and uses the default branch.
constexpr WOptionTile::Line LINES[] = {
    {'E', "Engine-Shield Bonus:"},    {'C', "Fed Crew Bonus:"}, {'R', "Random Left/Right:"},
    {'L', "Left/Right Balance:"},     {'P', "VCR Algorithm:"},  {'A', "Honor alliances/teams:"},
    {'B', "Battles per simulation:"}, {'S', "Seed control:"},   {'F', "Randomize FCodes:"},
};

/// Where the texts for the values 0, 1, ... of an option begin in VALUES.
enum FirstValue {
    val_Mode = 0,
    // Each offset is the previous one plus its number of texts, so a new mode needs its text at
    // the matching place in VALUES. With six modes and three balancing modes, val_YesNo is 9 and
    // val_OneBattle is 11.
    val_Balance = val_Mode + NUM_SIM_MODES,
    val_YesNo = val_Balance + NUM_SIM_BALANCING_MODES,
    val_OneBattle = val_YesNo + 2,
    val_RandomizeCodes = val_OneBattle + 2,
};

// clang-format off
constexpr const char* VALUES[] = {
    "Host", "Dravn 2", "Dravn 3", "Dravn 4", "VUSK", "NuHost",
    "none", "360 kt (Host)", "Master at Arms",
    "No", "Yes",
    "complete", "one",
    "once", "every time",
    nullptr,
};
// clang-format on

simple_string getText(FirstValue first, int value)
{
    // A bool counts as 0 or 1 here. With val_YesNo at 9, false gives entry 9, "No", and true gives
    // entry 10, "Yes".
    return translate(VALUES[first + value]);
}

// Returns the new state, which the linked options 'b' and 's' test to decide whether the other one
// must follow.
bool toggle(bool& flag)
{
    flag = !flag;
    return flag;
}

template <class Enum>
void cycle(Enum& value, int count)
{
    // The remainder wraps the last value to the first: with a count of 3, the values go 0, 1, 2,
    // 0.
    value = static_cast<Enum>((value + 1) % count);
}

} // namespace

WSimOptionTile::WSimOptionTile(GSimOptions& options)
    : WOptionTile(LINES, StaticTranslatedStringTable(VALUES), COLUMN_GAP), options(options)
{}

simple_string WSimOptionTile::getValueText(int key) const
{
    switch (key) {
    case 'e':
        return options.engine_shield_bonus != 0 ? strFormat(translate("%d%%"), options.engine_shield_bonus)
                                                : translate("none");
    case 'c':
        return getText(val_YesNo, options.fed_crew_bonus);
    case 'r':
        return getText(val_YesNo, options.random_left_right);
    case 'l':
        return getText(val_Balance, options.balancing_mode);
    case 'p':
        return getText(val_Mode, options.mode);
    case 'a':
        return getText(val_YesNo, options.honor_alliances);
    case 'b':
        return getText(val_OneBattle, options.only_one_battle);
    case 's':
        return getText(val_YesNo, options.seed_control);
    default:
        return getText(val_RandomizeCodes, options.randomize_fcodes_every_time);
    }
}

void WSimOptionTile::changeOption(int key)
{
    switch (key) {
    case 'e':
        editEngineShieldBonus();
        break;
    case 'c':
        toggle(options.fed_crew_bonus);
        break;
    case 'r':
        toggle(options.random_left_right);
        break;
    case 'l':
        cycle(options.balancing_mode, NUM_SIM_BALANCING_MODES);
        break;
    case 'p':
        cycle(options.mode, NUM_SIM_MODES);
        break;
    case 'a':
        toggle(options.honor_alliances);
        break;
    case 'b':
        // A series covers the seeds of one battle only, so this option and the next go together.
        if (!toggle(options.only_one_battle)) {
            options.seed_control = false;
        }
        break;
    case 's':
        // Switching seed control on forces single battles, but switching it off leaves the battle
        // count alone. Together with 'b', this keeps the two keys from producing seed control with
        // a complete series.
        if (toggle(options.seed_control)) {
            options.only_one_battle = true;
        }
        break;
    default:
        toggle(options.randomize_fcodes_every_time);
        break;
    }
}

void WSimOptionTile::editEngineShieldBonus()
{
    int& rate = options.engine_shield_bonus;
    // If no number comes back, value_or stores the old rate again, so the option stays as it was.
    rate = askNumber(translate("Engine-Shield Bonus"), translate("Rate [%]"), rate, 0, MAX_BONUS_RATE, BONUS_RATE_STEP)
               .value_or(rate);
}

void editSimOptions(GSimOptions& options)
{
    // The tile changes this copy while the dialog is open, so leaving by any way other than OK
    // simply drops the edits.
    GSimOptions edited = options;
    UIDialog dialog(translate("Simulator Options"));
    const UIBuilder content = dialog.getContent();
    content.addNew<WSimOptionTile>(edited);
    content.addRow().addOkCancel().addSpacer().addKeyButton(translate("Help"), 'h');
    content.addNew<WHelpWidget>("orvex2:simopts");
    if (dialog.runModal() == cm_OK) {
        options = edited;
    }
}
