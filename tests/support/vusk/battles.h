#pragma once

#include "vusk/battle.h"
#include "vusk/visualizer.h"

#include <string>
#include <vector>

// Units and battles for tests. They need a loaded ship list.

/// An unarmed ship with full shields, 100 crew and a rating of 100. It weighs 99 kt, so the formulas divide by 100.
VuskShipRecord makeVuskShip(int player);

/// The same as a planet.
VuskShipRecord makeVuskPlanet(int player);

VuskShipRecord withBeams(VuskShipRecord unit, int count, int type);
VuskShipRecord withTorpedoes(VuskShipRecord unit, int launchers, int type, int torpedoes);

/// All its fighters may be in flight at once.
VuskShipRecord withFighters(VuskShipRecord unit, int bays, int fighters);

/// Adds a standing fleet at (x, 0). Each unit's id is its index plus one.
VuskFleet& addVuskFleet(VuskBattle& battle, int32_t x, const std::vector<VuskShipRecord>& units);

/// Gives each fleet an attack list with all units of the other players, rated 10.
void declareWar(VuskBattle& battle);

/// Sets up, as the simulator would, that many mixed warships of four players in fleets of at most five.
void setUpMelee(VuskBattle& battle, int num_units);

/// Plays at most that many ticks.
void playTicks(VuskBattle& battle, int ticks);

/// The battle's dump, with every digit of its floating-point values.
std::string dumpBattle(const VuskBattle& battle);

/// The content of a recording file with one battle, which has been played to its end.
std::string packVuskRecording(const VuskBattle& battle);

/// Writes down each event as a line, such as "fireBeamShipShip unit0 unit4 True" or "killObject object False".
class VuskEventLog : public VuskVisualizer {
public:
    using VuskVisualizer::VuskVisualizer;

    void createObject(VuskObject& object, int ship) override;
    void killObject(VuskObject& object, bool explode) override;
    void killShip(int ship) override;
    void fireBeamFighterFighter(VuskObject& shooter, VuskObject& victim) override;
    void fireBeamFighterShip(VuskObject& fighter, int target) override;
    void fireBeamShipFighter(int ship, VuskObject& fighter, bool hit) override;
    void fireBeamShipShip(int ship, int target, bool hit) override;
    void hitShip(int target, int damage, int kill, int damage_power) override;

    std::string text;
};
