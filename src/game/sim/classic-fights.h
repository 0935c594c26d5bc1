#pragma once

#include "game/sim/commanders.h"
#include "game/vcr/classic-database.h"
#include "game/vcr/player.h"

class GSimObject;
class GSimPlanet;
class GSimShip;
struct GSimRunInfo;

/// Plays the classic fights of one run, and records them. No other VcrPlayer may be made while it exists.
class GSimClassicFights {
public:
    /// Gives the run info a new database of that type. The options and the run info must outlive this.
    GSimClassicFights(const GSimState& state, const GSimOptions& options, GSimRunInfo& info, VcrType type);

    // If the two fight at all, these leave them as they are afterwards.

    void playClassicFight(GSimShip& a, GSimShip& b);
    void playClassicPlanetFight(GSimShip& ship, GSimPlanet& planet);

    int getNumBattles() const { return database->getNumBattles(); }

private:
    bool chooseToSwapSides();
    int getBattleSeed() const;
    VcrRecord startRecord(bool against_planet) const;
    void setUpShipSide(VcrRecord& record, int side, const GSimShip& ship) const;
    const GClassicVcrEntry& play(VcrRecord& record, GSimObject& left, GSimObject& right);

    const GSimOptions& options;
    GSimRunInfo& info;
    const GSimCommanderLevels levels;
    const Ptr<GClassicVcrDatabase> database;
    const Ptr<VcrPlayer> player;
};
