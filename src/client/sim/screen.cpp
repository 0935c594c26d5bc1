/*
 * Shows the battle simulator's main window and carries out the commands that concern the whole
 * set-up. runSimulator() publishes the game interface, then builds the screen and runs it modally.
 * The screen has no set-up of its own: it works on the shared sim_setup and sim_options, and after
 * a change to the set-up it calls notifyListeners() so that list, tiles and buttons catch up. Keys
 * pass through the table in handleEvent() first; those not found there go on to the dialog and its
 * widgets.
 */
#include "client/sim/screen.h"

#include "client/dialogs/help-dialog.h"
#include "client/sim/fleet-cost-dialog.h"
#include "client/sim/options-dialog.h"
#include "client/sim/planet-button.h"
#include "client/sim/planet-editor.h"
#include "client/sim/result-window.h"
#include "client/sim/ship-button.h"
#include "client/sim/ship-commands.h"
#include "client/sim/ship-tiles.h"
#include "client/sim/sort-orders.h"
#include "client/sim/unit-texts.h"
#include "client/widgets/label.h"
#include "game/sim/game-interface.h"
#include "game/sim/options.h"
#include "game/sim/state.h"
#include "ui/root.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/message-box.h"
#include "ui/widgets/standard-listbox.h"
#include "ui/widgets/static-text.h"
#include "util/string-table.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr int SHIP_FRAME_PAD = 5;

/// Makes a game the sim_game_interface for as long as it lives.
class GameInterfaceScope {
public:
    explicit GameInterfaceScope(GSimulatorGameInterface& game) { sim_game_interface = &game; }
    GameInterfaceScope(const GameInterfaceScope&) = delete;
    GameInterfaceScope& operator=(const GameInterfaceScope&) = delete;
    // The pointer goes back to null and not to an earlier value, so two of these must not overlap.
    ~GameInterfaceScope() { sim_game_interface = nullptr; }
};

void explainMissingFights()
{
    // One disabled ship is enough for the hint about re-enabling, even if the fights are missing
    // for another reason.
    const bool has_disabled_ship =
        std::ranges::any_of(sim_setup.getShips(), [](const GSimShip& ship) { return ship.hasFlag(sim_Deactivated); });
    showMessageBox(has_disabled_ship ? translate("There are no fights in this arrangement. You have disabled some "
                                                 "ships, try re-enabling them using [.].")
                                     : translate("There are no fights in this arrangement. Did you set all owners and "
                                                 "aggression settings correctly?"),
                   translate("Simulator"));
}

} // namespace

int runSimulator(GSimulatorGameInterface& game)
{
    // This must come before the screen is built, since addShipColumn() already asks
    // sim_game_interface whether there is a game.
    const GameInterfaceScope scope(game);
    // sim_setup can outlive a game, so the name of its planet is fetched anew from the present
    // one.
    if (sim_setup.hasPlanet()) {
        setPlanetNameFromGame(sim_setup.getPlanet());
    }

    WSimScreen screen;
    screen.setExtent(ui_root->getExtent());
    return ui_root->runModal(screen);
}

// The list is a reference member and must be bound here, before init() hands it to the tiles and
// buttons. The holder owns it.
WSimScreen::WSimScreen()
    : UIDialog(translate("Battle Simulator"), frame_Blue, wsk_Dark),
      list(*holder.add(new WSimListWithHandler(sim_setup)))
{
    init();
}

void WSimScreen::init()
{
    const UIBuilder columns = getContent().addRow();
    addListColumn(columns.addColumn());
    addShipColumn(columns.addColumn());
    addButtonRows();
    getContent().addNew<WHelpWidget>("orvex2:bsim");
    pack();

    list.sig_menu.add(this, &WSimScreen::doSortMenu);
}

void WSimScreen::addListColumn(UIBuilder column)
{
    addLabel(column, "Ships in simulation:", style_BigWhite);
    column.addGroup<UIFrameGroup>(vbox_layout_0).add(list);

    const UIBuilder planet_row = column.addGroup(hbox_layout_0);
    planet_row.addNew<WSimPlanetButton>(sim_setup);
    planet_row.addKeyButton("P", 'p');
}

void WSimScreen::addShipColumn(UIBuilder column)
{
    addLabel(column, "This ship:", style_BigWhite);
    const UIBuilder tiles = column.addGroup<UIFrameGroup>(vbox_layout_5, SHIP_FRAME_PAD);

    const UIBuilder top_row = tiles.addRow();
    top_row.addNew<WSimShipImageTile>(list);
    top_row.addNew<WSimShipTypeTile>(list);
    tiles.addNew<WSimShipDamageTile>(list);
    tiles.addNew<WSimShipWeaponTile>(list).setTitle(translate("Weapons")).setTitleMode(tm_TitleAndContent);
    tiles.addSpacer();

    // Without a game there is nothing to update from or write to, so the row is left out. This is
    // decided once, when the screen is built.
    if (sim_game_interface->hasGame()) {
        const UIBuilder game_row = tiles.addRow();
        game_row.addNew<WSimShipButton>(list, "U", 'u');
        game_row.addNew<WSimShipButton>(list, "W", 'w');
        addLabel(game_row, "Update/Write back", style_BigWhite);
        game_row.addSpacer().addNew<WSimShipButton>(list, "F1", key_F1);
    }
}

void WSimScreen::addButtonRows()
{
    const UIBuilder upper = getContent().addRow();
    upper.addKeyButton(translate("Ins - Add"), key_Insert);
    upper.addNew<WSimShipButton>(list, translate("Del - Remove"), key_Delete);
    upper.addNew<WSimShipButton>(list, translate("Ctrl-S - Save"), km_Ctrl | 's');
    upper.addSpacer().addKeyButton(translate("Ctrl-O - Options"), km_Ctrl | 'o');

    const UIBuilder lower = getContent().addRow();
    // Enter gets a button that knows about ships, so it is greyed out while there are fewer than
    // two units.
    lower.addNew<WSimShipButton>(list, translate("ENTER - Simulate"), key_Enter);
    lower.addStopButton(translate("ESC"), SIM_CLOSED, key_Escape);
    lower.addKeyButton(translate("Ctrl-R - Load"), km_Ctrl | 'r');
    lower.addSpacer().addKeyButton(translate("Help"), 'h');
}

bool WSimScreen::handleEvent(const UIEvent& event, bool second_pass)
{
    static constexpr struct {
        int key;
        void (WSimScreen::*run)();
    } COMMANDS[] = {
        {key_Enter, &WSimScreen::simulate},
        {'#', &WSimScreen::doSortMenu},
        {'\\', &WSimScreen::doSortMenu},
        {'p', &WSimScreen::editPlanet},
        {km_Ctrl | 'c', &WSimScreen::showFleetCost},
        {km_Ctrl | 'o', &WSimScreen::editOptions},
        {km_Ctrl | 'r', &WSimScreen::loadSetup},
        {km_Ctrl | 's', &WSimScreen::saveSetup},
        {km_Ctrl | 'u', &WSimScreen::updateFromGame},
        {km_Ctrl | 'w', &WSimScreen::writeBack},
        {km_Ctrl | key_Delete, &WSimScreen::clearSetup},
    };
    // The first match wins and uses up the key. Two entries may share a command, as '#' and the
    // backslash do, but a key listed twice would reach only its first command.
    for (const auto& command : COMMANDS) {
        if (event.isKey(command.key)) {
            (this->*command.run)();
            return true;
        }
    }
    return UIDialog::handleEvent(event, second_pass);
}

void WSimScreen::simulate()
{
    // A battle takes two units. The key gets here directly, whatever the state of the button, so
    // the test is repeated.
    if (sim_setup.getNumUnits() < 2) {
        return;
    }
    // Without that option the codes are drawn once per visit to the result window. As each run
    // there copies sim_setup, all of them start with the same codes.
    if (!sim_options.randomize_fcodes_every_time) {
        sim_setup.randomizeFriendlyCodes();
        sim_setup.notifyListeners();
    }

    WSimResultWindow results(sim_setup, sim_options);
    // The first run happens before the window appears. If it brings no battle, the user gets an
    // explanation in place of an empty window.
    if (!results.runFirst()) {
        explainMissingFights();
    } else if (ui_root->runCentered(results) == cm_OK) {
        editUnit(results.getCurrentUnit());
    }
}

void WSimScreen::editUnit(int index)
{
    // The planet comes after the ships: with 5 ships, 0 to 4 are ships and 5 is the planet. For a
    // ship it is enough to move the cursor, as the screen itself is its editor.
    if (index >= sim_setup.getNumShips() && sim_setup.hasPlanet()) {
        editPlanet();
    } else {
        list.setCurrent(index, +1);
    }
}

void WSimScreen::doSortMenu()
{
    static constexpr struct {
        const char* text;
        ShipOrder goes_before;
    } ORDERS[] = {
        {"Sort by Id", compareById},
        {"Sort by Owner", compareByOwner},
        {"Sort by Hull", compareByHull},
        {"Sort by Battle Order", compareByBattleOrder},
    };
    // sortShips() asks for the current ship, so there has to be one.
    if (sim_setup.getNumShips() == 0) {
        return;
    }

    StringList items;
    for (const auto& order : ORDERS) {
        // Each item gets its position as its id, 0 to 3, and so the choice can serve as an index
        // into ORDERS.
        items.add(items.size(), translate(order.text));
    }
    int choice = 0;
    if (UIStandardListbox(items).chooseInMenu(list, choice)) {
        sortShips(ORDERS[choice].goes_before);
    }
}

void WSimScreen::sortShips(ShipOrder goes_before)
{
    // Sorting changes the positions, but not the ids. The id is noted so that the cursor can
    // return to the same ship.
    const int current_id = sim_setup.getShip(list.getCurrent()).getId();
    for (int unsorted = 1; unsorted < sim_setup.getNumShips(); ++unsorted) {
        // An insertion sort that needs nothing but swaps of neighbours. Keys 5, 3, 4 become 3, 5,
        // 4 and then 3, 4, 5. A ship moves only past those it strictly goes before, so equal ones
        // keep their order: sorting by owner and then by hull leaves each hull sorted by owner.
        for (int i = unsorted; i > 0 && goes_before(sim_setup.getShip(i), sim_setup.getShip(i - 1)); --i) {
            sim_setup.swapShips(i, i - 1);
        }
    }
    list.setCurrent(sim_setup.findIndexById(current_id), +1);
    sim_setup.notifyListeners();
}

void WSimScreen::editPlanet()
{
    // The editor gets a copy, or a new planet if there is none. Unless the user confirms, the copy
    // is dropped and the set-up keeps what it had.
    GSimPlanet planet = sim_setup.hasPlanet() ? sim_setup.getPlanet() : GSimPlanet();
    setPlanetNameFromGame(planet);

    WSimPlanetEditor editor(planet);
    const int result = ui_root->runCentered(editor);
    if (result == cm_OK) {
        // The set-up may have no planet yet, so one is added before getPlanet() is used to
        // overwrite it.
        sim_setup.addPlanet();
        sim_setup.getPlanet() = planet;
        sim_setup.getPlanet().markDirty();
    } else if (result == cm_NoPlanet) {
        sim_setup.removePlanet();
    }
    sim_setup.notifyListeners();
}

void WSimScreen::editOptions()
{
    editSimOptions(sim_options);
}

void WSimScreen::showFleetCost()
{
    if (sim_setup.getNumShips() > 0) {
        WFleetCostDialog dialog(sim_setup);
        ui_root->runCentered(dialog);
    }
}

void WSimScreen::clearSetup()
{
    if (UIMessageBox(translate("Clear this simulation arrangement?"), translate("Battle Simulator")).doYesNoDialog()) {
        // Ships and planet go, but sim_options stay as they are, unlike in resetSimulator().
        sim_setup = GSimState();
        sim_setup.notifyListeners();
    }
}
