/*
 * Lists what the units of one player or one team in a simulator set-up cost, and lets the user
 * step through the owners. handleEvent turns keys into calls of browse, which moves the selection,
 * and updateRows, which rebuilds `rows` and refreshes the displays. browse itself shows nothing,
 * so updateRows must follow it. The shared fleet_cost_options decide between players and teams,
 * and browse sets the current player along with the team so that the view can switch.
 */
#include "client/sim/fleet-cost-dialog.h"

#include "client/dialogs/fleet-cost-options.h"
#include "client/dialogs/help-dialog.h"
#include "client/sim/unit-texts.h"
#include "client/widgets/bill-display.h"
#include "client/widgets/flexible-text.h"
#include "game/race-names.h"
#include "game/sim/fleet-cost.h"
#include "game/sim/options.h"
#include "game/sim/state.h"
#include "game/teams.h"
#include "ui/widgets/scrollbar.h"
#include "util/translate.h"

namespace {

constexpr int BILL_ID = 1000;
constexpr int BILL_LINES = 20;
constexpr int CLOSED = 1;

// Teams go into a PlayerSet so that nextInSet can walk them like players, which needs team numbers
// from 1 to NUM_OWNERS.
PlayerSet getTeams(PlayerSet players)
{
    PlayerSet teams;
    for (int player = 1; player <= NUM_OWNERS; ++player) {
        if (players.contains(player)) {
            teams += getPlayerTeam(player);
        }
    }
    return teams;
}

} // namespace

// Takes at least one step, +1 or -1, and wraps at both ends. In {2, 5}, +1 from 5 wraps to 1 and
// stops at 2, while -1 from 2 wraps from 1 to NUM_OWNERS and comes down to 5. A single member
// leads back to itself, and 0 with +1 finds the lowest member. The bounded loop ends for an empty
// set too, but the result is then not in the set.
int nextInSet(PlayerSet set, int start, int step)
{
    int candidate = start;
    for (int i = 0; i < NUM_OWNERS; ++i) {
        candidate += step;
        if (candidate > NUM_OWNERS) {
            candidate = 1;
        } else if (candidate <= 0) {
            candidate = NUM_OWNERS;
        }
        if (set.contains(candidate)) {
            break;
        }
    }
    return candidate;
}

WFleetCostDialog::WFleetCostDialog(const GSimState& setup)
    : UIDialog(translate("Fleet Cost Comparison")), setup(setup), players(setup.getOwners()), teams(getTeams(players))
{
    const int viewpoint = getViewpointPlayer();
    // The viewpoint player is shown first if he owns something here, else the owner with the
    // lowest number.
    current_player = players.contains(viewpoint) ? viewpoint : nextInSet(players, 0, +1);
    current_team = getPlayerTeam(current_player);
    init();
}

void WFleetCostDialog::init()
{
    const UIBuilder content = getContent();
    const UIBuilder table = content.addGroup(hbox_layout_0);
    const UIBuilder column = table.addGroup(vbox_layout_0);
    bill = &column.addNew<WBillDisplay>(BILL_ID, BILL_LINES, true, rows);
    total = &column.addNew<WBillTotalDisplay>(rows);
    table.addNew<UIScrollbar>(*bill);

    const UIBuilder selection = content.addRow();
    selection.addKeyButton("<", km_Shift | key_Tab);
    label = &selection.addNew<WFlexibleText>();
    selection.addKeyButton(">", key_Tab);

    content.addRow()
        .addStopButton(translate("Close"), CLOSED, key_Enter)
        .addKeyButton(translate("O - Options"), 'o')
        .addSpacer()
        .addKeyButton(translate("Help"), 'h');
    content.addNew<WHelpWidget>("orvex2:fleetcost");

    pack();
    // Fills the rows and the label, which are still empty at this point.
    updateRows();
}

void WFleetCostDialog::browse(int direction)
{
    if (!fleet_cost_options.by_team) {
        current_player = nextInSet(players, current_player, direction);
        // The team follows the player, so that a switch to teams starts at his.
        current_team = getPlayerTeam(current_player);
        return;
    }

    current_team = nextInSet(teams, current_team, direction);
    // A team needs a player to show after a switch back: the viewpoint player if it is his team,
    // else its lowest-numbered owner.
    if (getPlayerTeam(getViewpointPlayer()) == current_team) {
        current_player = getViewpointPlayer();
        return;
    }
    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        if (players.contains(player) && getPlayerTeam(player) == current_team) {
            current_player = player;
            return;
        }
    }
}

bool WFleetCostDialog::isSelected(int owner) const
{
    return fleet_cost_options.by_team ? getPlayerTeam(owner) == current_team : owner == current_player;
}

void WFleetCostDialog::updateRows()
{
    rows.clear();
    for (const GSimShip& ship : setup.getShips()) {
        if (isSelected(ship.getOwner())) {
            // A ship gets a row even if it costs nothing, unlike the planet and its starbase.
            rows.pushBackNew(new GBillItem{describeShip(ship), getShipCost(ship, fleet_cost_options)});
        }
    }
    if (setup.hasPlanet() && isSelected(setup.getPlanet().getOwner())) {
        const GSimPlanet& planet = setup.getPlanet();
        addRowUnlessFree(translate("Planet"), getPlanetDefenseCost(planet, fleet_cost_options));
        addRowUnlessFree(translate("Starbase"), getStarbaseCost(planet, fleet_cost_options, sim_options.mode));
    }

    bill->update();
    total->update();
    label->setText(fleet_cost_options.by_team ? getTeamName(current_team) : race_names.getShortName(current_player));
}

void WFleetCostDialog::addRowUnlessFree(const simple_string& name, const GCost& cost)
{
    if (!cost.isZero()) {
        rows.pushBackNew(new GBillItem{name, cost});
    }
}

bool WFleetCostDialog::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type != ev_Key) {
        return UIDialog::handleEvent(event, second_pass);
    }
    switch (event.key) {
    case key_Tab:
    case key_Right:
        browse(+1);
        updateRows();
        return true;
    case km_Shift | key_Tab:
    case key_Left:
        browse(-1);
        updateRows();
        return true;
    case key_Enter:
    case key_Escape:
        stop(CLOSED);
        return true;
    case 'o':
    case km_Ctrl | 'o':
        // New options can change both the costs and the grouping, so the rows are rebuilt although
        // nobody has browsed.
        if (editFleetCostOptions(fleet_cost_options)) {
            updateRows();
        }
        return true;
    default:
        return UIDialog::handleEvent(event, second_pass);
    }
}
