#pragma once

#include "game/vcr/player.h"
#include "game/vcr/thost-random.h"

/// The rules of Host combat, and the state of one battle. A copy is a snapshot. Only VcrPlayerTHost uses it.
class THostBattle {
public:
    static constexpr int MAX_BEAMS = 10;
    static constexpr int MAX_LAUNCHERS = 10;
    static constexpr int NUM_TRACKS = 19;

    /// The arrays are as long as any host's, so that a display can ask for any index.
    struct Side {
        int beam_charge[VCR_MAX_BEAMS] = {};       ///< 0..100.
        int launcher_load[VCR_MAX_LAUNCHERS] = {}; ///< 0..41.
        VcrFighterStatus fighter_status[VCR_MAX_TRACKS] = {};
        int fighter_x[VCR_MAX_TRACKS] = {};
        int launched_fighters = 0;
        int object_x = 0;
        int damage_limit = 0;
    };

    /// Sets up the battle from a record that has passed checkRecord.
    void start();

    /// Whether a unit is out of the fight.
    bool isDecided() const;

    void playTick();

    /// Before the first tick: skips the approach if it is uneventful, and gives the ticks that it would have taken.
    int skipApproach();

    /// Recalls the fighters and gives the result flags.
    int finish();

    int getDistance() const { return sides[1].object_x - sides[0].object_x; }

    VcrRecord record;
    Side sides[NUM_VCR_SIDES];
    bool nuhost = false;

private:
    void startSide(int side);
    bool canRaiseShield(int side) const;
    int getFate(int side) const;

    int divideAndRound(int64_t numerator, int denominator) const;
    void hit(int side, int damage_power, int kill_power);
    void degradePlanetBeams();

    void closeIn(int steps);
    void fireBeams();
    void fireBeamsAtUnit(int side);
    void fireBeamsAtFighters(int side);
    int findNearestFighter(int side) const;
    void dischargeBeam(int side, int beam);
    void rechargeBeams(int side);
    void fireTorpedoes(int side);
    void fireTorpedo(int side, int launcher);

    void launchFighter(int side);
    void flyFighters();
    void moveFighter(int side, int track);
    void strikeWithFighter(int side, int track);
    void fightDogfights(int left);
    void shootFighter(int side, int source, int target);
    void killFighter(int side, int track);
    void landFighter(int side, int track);
    void clearTrack(int side, int track);

    THostRandom random{0};
};
