#pragma once

#include "ui/dialog.h"

class GSimShip;
class GSimulatorGameInterface;
class WSimListWithHandler;

// Results of runSimulator().
inline constexpr int SIM_CLOSED = 0;
inline constexpr int SIM_SHIP_HANDED_OVER = 1; ///< The game has taken a ship with F1.

/// Shows the battle simulator for sim_setup and sim_options until the user leaves it. Meanwhile `game` is the
/// sim_game_interface. A ship list must be loaded.
int runSimulator(GSimulatorGameInterface& game);

/// The window of runSimulator(). The keys that act on one ship belong to its list.
class WSimScreen : public UIDialog {
public:
    WSimScreen();

    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    using ShipOrder = bool (*)(const GSimShip&, const GSimShip&);

    void init();
    void addListColumn(UIBuilder column);
    void addShipColumn(UIBuilder column);
    void addButtonRows();

    void simulate();
    void editUnit(int index);
    void doSortMenu();
    void sortShips(ShipOrder goes_before);
    void editPlanet();
    void editOptions();
    void showFleetCost();
    void clearSetup();

    // In screen-exchange.cpp: files and the game.

    void loadSetup();
    void saveSetup();
    void updateFromGame();
    void writeBack();

    WSimListWithHandler& list;
};
