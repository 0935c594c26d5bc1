#pragma once

#include "game/vcr/dravn-player.h"
#include "game/vcr/dravn-rules.h"

/// The rules of Dravn combat, and the state of one battle. A copy is a snapshot. Only VcrPlayerDravn uses it.
///
/// Options can be any 32-bit number, so whatever adds them up or multiplies by them has 64 bits.
class DravnBattle {
public:
    /// A weapon or a bay is ready from this charge on.
    static constexpr int FULL_CHARGE = 1000;

    /// No battle is longer. Ships that cannot move would otherwise approach each other for ever.
    static constexpr int MAX_TIME = 1'000'000;

    /// What changes on one side while the battle runs.
    struct Running {
        int beam_charge[VCR_MAX_BEAMS] = {};
        int launcher_charge[VCR_MAX_LAUNCHERS] = {};
        int bay_charge[VCR_MAX_BAYS] = {};
        VcrFighterStatus fighter_status[VCR_MAX_TRACKS] = {};
        int16_t fighter_strikes[VCR_MAX_TRACKS] = {};
        int64_t fighter_position[VCR_MAX_TRACKS] = {};
        int64_t position = 0;
        int launched_fighters = 0;
        int launch_countdown = 0;

        // In the units that DravnRules::scale describes.
        int64_t shield_value = 0;
        int64_t damage_value = 0;
        int64_t crew_value = 0;
    };

    struct Side {
        DravnRules rules;
        Running r;

        // Rounded to the units of a record.
        int getShield() const;
        int getDamage() const;
        int getCrew() const;
    };

    /// Sets up the battle from a record that has passed checkRecord.
    void start(DravnVersion version, uint16_t new_capabilities);

    /// Whether either side has something left to hurt the other with.
    bool canAnyoneFight() const { return canFight(0) || canFight(1); }

    /// True when a hit in this tick has decided the battle.
    bool playTick();

    /// Before the first tick: skips the approach if it is uneventful, and gives the ticks that it would have taken.
    int skipApproach();

    /// Brings the record up to date, recalls the fighters and gives the result flags.
    int finish();

    int64_t getDistance() const { return status[1].r.position - status[0].r.position; }

    VcrRecord record;
    Side status[NUM_VCR_SIDES];

private:
    // The start, the end and the effect of a hit: dravn-battle.cpp.
    void startSide(int side);
    void setDogfightOdds(DravnVersion version);
    bool canFight(int side) const;
    int64_t getReach() const;
    int finishSide(int side);
    bool hit(int side, DravnShot shot);
    int64_t scaleHit(int side, int64_t power) const;
    int hitShield(int side, int64_t strength);
    bool hitCrew(int side, const DravnShot& shot, int percent);

    // One tick: dravn-tick.cpp. Whatever fires returns true when it has decided the battle.
    void recharge();
    void launchFighter(int side);
    bool strikeWithFighters(int side);
    bool fireTorpedo(int side);
    bool fireBeam(int side);
    bool tryBeamAtFighter(int side, int beam);
    bool fireBeamAtUnit(int side, int beam);
    int findFighterTarget(int side) const;
    void dischargeBeam(int side, int beam);
    void fightDogfights();
    int findOpponent(int left) const;
    void winDogfight(int side, int track, int enemy_track);
    void moveFighters(int side);
    void moveUnits();
    void killFighter(int side, int track);
    void landFighter(int side, int track);

    DravnRandom random{0};
    uint16_t capabilities = 0;
    int64_t kill_odds = 0;  ///< The chance, in percent, that a left fighter looks for a dogfight.
    int64_t kill_share = 0; ///< The chance that it loses one.
};
