#pragma once

#include "client/sim/unit-list.h"

/// Adding and replicating stop at this many ships.
inline constexpr int MAX_SIM_SHIPS = 999;

/// The ship list of the simulator window, with all the keys that edit its ships. It needs sim_game_interface.
class WSimListWithHandler : public WSimList {
public:
    explicit WSimListWithHandler(GSimState& setup) : WSimList(setup, false) {}

    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    using ShipCommand = void (WSimListWithHandler::*)(GSimShip&);

    /// False if the key is no command.
    bool runCommand(int key);
    static ShipCommand findShipCommand(int key);

    void addShip();
    bool checkRoomForShip() const;
    void cloneCurrentShip(int count);

    // The commands below run only while there is a current ship, and are given that ship. The key handler notifies the
    // set-up's listeners afterwards.

    void replicateShip(GSimShip& ship);
    void removeShip(GSimShip& ship);
    void assignNextFriendlyCode(GSimShip& ship);
    void toggleDeactivated(GSimShip& ship);
    void toggleRandomFriendlyCode(GSimShip& ship);
    void toggleCloaked(GSimShip& ship);
    void updateShipFromGame(GSimShip& ship);
    void writeShipBack(GSimShip& ship);
    void handleGameKey(GSimShip& ship);
    void editExperienceLevel(GSimShip& ship);
    void editOwner(GSimShip& ship);
    void editHullTypeOnly(GSimShip& ship) { editHullType(ship, false); }

    // In weapon-dialogs.cpp.

    void editPrimaryWeapon(GSimShip& ship);
    void editSecondaryWeapon(GSimShip& ship);

    // In ship-dialogs.cpp.

    void editAggressiveness(GSimShip& ship);
    void editCrew(GSimShip& ship);
    void editDamage(GSimShip& ship);
    void editEngine(GSimShip& ship);
    void editFriendlyCode(GSimShip& ship);
    void editId(GSimShip& ship);
    void editInterceptTarget(GSimShip& ship);
    void editMass(GSimShip& ship);
    void editName(GSimShip& ship);
    void editShield(GSimShip& ship);

    /// With `adapt_owner`, a hull that only one player can build gives the ship to that player.
    void editHullType(GSimShip& ship, bool adapt_owner);
};
