/*
 * Lets the user pick a battle from a diagram of how the units met. The units are collected first,
 * behind a busy indicator, and then handed to a modal dialog that holds the diagram, a race legend
 * and the switches. A click stores the battle in the dialog and ends it with a result of its own,
 * by which the caller tells a choice from a plain close.
 */
#include "client/dialogs/combat-overview.h"

#include "client/dialogs/combat-diagram.h"
#include "client/dialogs/combat-scores.h"
#include "client/widgets/race-list.h"
#include "game/limits.h"
#include "game/vcr/classic-database.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/keys.h"
#include "ui/root.h"
#include "ui/widgets/busy-widget.h"
#include "ui/widgets/button.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/key-translator.h"
#include "util/translate.h"

namespace {

constexpr int SCREEN_MARGIN = 10;
constexpr int LEGEND_COLUMNS = 30; ///< The width of the race list, in "m".
constexpr int LEGEND_FLAGS = rl_Wrap;

// ID_CLOSE must differ from CLICKED, since both come back as the result of runModal().
enum { ID_TEAM_COLORS = 0, ID_CLOSE = 1, ID_SCORES = 2 };

/// The result of a click on the diagram.
constexpr int CLICKED = 2;

// The collector raises the progress signal while it works, and each time the busy widget moves on.
// Both are local, so they last just as long as the work, even if an exception ends it.
void computeUnits(CombatUnitNodes& units, GClassicVcrDatabase& database)
{
    UIBusyWidget busy;
    busy.show();
    Signal0 progress;
    progress.add(&busy, &UIBusyWidget::animate);
    collectCombatUnits(units, database, progress);
}

/// The diagram with its legend and switches. Clicking a battle ends it with CLICKED.
class WCombatDiagramDialog : public UIDialog {
public:
    WCombatDiagramDialog(GClassicVcrDatabase& db, const CombatUnitNodes& units)
        : UIDialog(translate("Combat Overview")), db(db), diagram(getContent().addNew<WCombatDiagramWidget>(db, units))
    {
        diagram.sig_click.add([this] {
            chosen = diagram.getCurrentBattle();
            stop(CLICKED);
        });
        getContent().addNew<WRaceList>(em(LEGEND_COLUMNS), LEGEND_FLAGS, 1, NUM_OWNERS);

        const UIBuilder buttons = getContent().addRow();
        buttons.addNew<UIButton>(translate("Scores"), ID_SCORES, 's').sig_fire.add([this] {
            // The "this->" is needed: plain db would name the constructor's parameter, which the
            // lambda does not capture.
            showCombatScores(this->db);
        });
        UICheckbox& team_colors = buttons.addNew<UICheckbox>(ID_TEAM_COLORS, translate("Team colors"), 't');
        // The box takes over the diagram's present setting before the handler is connected, so
        // this first value is not sent back to the diagram.
        team_colors.setValue(diagram.getTeamColors());
        team_colors.sig_change.add([this, &team_colors] { diagram.setTeamColors(team_colors.getValue() != 0); });
        buttons.addSpacer().addStopButton(translate("Close"), ID_CLOSE, key_Enter);
        getKeys().add(' ', ID_CLOSE, true).add(key_Escape, ID_CLOSE, true);
    }

    int getChosen() const { return chosen; }

private:
    GClassicVcrDatabase& db;
    WCombatDiagramWidget& diagram;
    int chosen = -1;
};

} // namespace

int showCombatOverview(GClassicVcrDatabase& database)
{
    if (database.getNumBattles() <= 1) {
        return -1;
    }
    CombatUnitNodes units;
    computeUnits(units, database);

    WCombatDiagramDialog dialog(database, units);
    const GfxRect& screen = ui_root->getExtent();
    // Leaves the margin free on all four sides: a screen of 800 x 600 at 0, 0 gives a dialog of
    // 780 x 580 at 10, 10.
    dialog.setExtent({screen.x + SCREEN_MARGIN, screen.y + SCREEN_MARGIN, screen.w - 2 * SCREEN_MARGIN,
                      screen.h - 2 * SCREEN_MARGIN});
    return ui_root->runModal(dialog) == CLICKED ? dialog.getChosen() : -1;
}
