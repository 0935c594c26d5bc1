#pragma once

#include "tolvek/string.h"

class GSimShip;

/// What the simulator's screens ask of, and tell to, a loaded game turn.
class GSimulatorGameInterface {
public:
    // Answers of getShipRelation. Any other stands for a known ship of another player.

    static constexpr int UNKNOWN_SHIP = 0;
    static constexpr int OWN_SHIP = 1;

    virtual ~GSimulatorGameInterface() = default;

    virtual simple_string getPlanetName(int id) = 0;

    /// 0 when the game does not know the ship.
    virtual int getShipOwner(int id) = 0;

    /// Whether there is a turn to take ships from and write them back to.
    virtual bool hasGame() = 0;

    // These two tell whether they succeeded.

    virtual bool updateShipFromGame(GSimShip& ship) = 0;
    virtual bool writeShipToGame(const GSimShip& ship) = 0;

    // Never called.

    virtual int reservedFirst() = 0;
    virtual int reservedSecond() = 0;
    virtual int reservedThird() = 0;

    virtual int getShipRelation(const GSimShip& ship) = 0;

    /// The game's action for F1 on a ship. True when the simulator is to close.
    virtual bool handleShipF1(GSimShip& ship) = 0;
};

/// The answers for a simulator without a game turn: it knows nothing, and can do nothing.
class GSimulatorNullInterface : public GSimulatorGameInterface {
public:
    simple_string getPlanetName(int id) override;
    int getShipOwner(int) override { return 0; }
    bool hasGame() override { return false; }
    bool updateShipFromGame(GSimShip&) override { return false; }
    bool writeShipToGame(const GSimShip&) override { return false; }
    int reservedFirst() override { return 0; }
    int reservedSecond() override { return 0; }
    int reservedThird() override { return 0; }
    int getShipRelation(const GSimShip&) override { return UNKNOWN_SHIP; }
    bool handleShipF1(GSimShip&) override { return false; }
};

/// That of the simulator screen while it is shown, else null.
extern GSimulatorGameInterface* sim_game_interface;

// What sim_game_interface, which must be set, allows for a ship.

bool canUpdateFromGame(const GSimShip& ship);
bool canWriteToGame(const GSimShip& ship);
