#pragma once

#include "game/vcr/record.h"
#include "game/vcr/result.h"
#include "game/vcr/visualizer.h"
#include "tolvek/ptr.h"

#include <memory>

// The rules that a Dravn 4 recording can ask for.

/// A weapon without damage power passes shield and hull, and only kills crew.
inline constexpr uint16_t vcrcap_DeathRay = 1;
/// The records carry experience levels.
inline constexpr uint16_t vcrcap_Experience = 2;
/// Beams may fire at the unit while its fighters are out, and a fighter that overshoots turns back.
inline constexpr uint16_t vcrcap_FighterRules = 4;
/// The fighters of a unit with death-ray beams fire death rays too.
inline constexpr uint16_t vcrcap_DeathRayBeams = 0x100;

inline constexpr uint16_t vcrcap_All = vcrcap_DeathRay | vcrcap_Experience | vcrcap_FighterRules | vcrcap_DeathRayBeams;

// The most that a side has in a battle of any host.
inline constexpr int VCR_MAX_BEAMS = 20;
inline constexpr int VCR_MAX_LAUNCHERS = 20;
inline constexpr int VCR_MAX_BAYS = 50;
inline constexpr int VCR_MAX_TRACKS = 50;

enum VcrFighterStatus : uint8_t { fs_Idle, fs_Attacking, fs_Returning };

/// What one side has done in a battle.
struct VcrStatistic {
    int min_fighters = 0; ///< The fewest fighters that were aboard.
    int torpedo_hits = 0;
    int fights = 0;
};

/// A snapshot of the battle in progress.
class VcrStatus {
public:
    explicit VcrStatus(int time) : time(time) {}
    virtual ~VcrStatus() = default;

    const int time;
};

/// Recomputes a classic battle tick by tick, the way its host did:
///
///     player->setVisualizer(visualizer);
///     player->initBattle(record);
///     while (player->playCycle()) {
///     }
///     player->doneBattle(outcome);
///
/// All players share one battle and one visualizer. Starting a battle silently ends the previous one, and
/// constructing or destroying any player releases the visualizer.
class VcrPlayer {
public:
    VcrPlayer();
    VcrPlayer(const VcrPlayer&) = delete;
    VcrPlayer& operator=(const VcrPlayer&) = delete;
    virtual ~VcrPlayer();

    /// Repairs what is out of range, and tells whether that makes the record unplayable. A bad owner does not.
    virtual bool checkRecord(VcrRecord& record) = 0;

    /// Needs a visualizer. For a record that checkRecord refuses, it raises no event and the result is vcrres_Invalid.
    virtual void initBattle(const VcrRecord& record) = 0;

    /// Once playCycle has returned false: recalls the fighters, sets the result and hands out the final state. For a
    /// refused record it only hands out the repaired copy.
    virtual void doneBattle(VcrRecord& outcome) = 0;

    /// False, with nothing changed, unless the player knows every one of these vcrcap_ bits.
    virtual bool setCapabilities(uint16_t capabilities) = 0;

    /// Plays one tick. False, with nothing played, when the battle is over.
    virtual bool playCycle() = 0;

    /// Before the first tick: skips the approach, if nothing can happen during it. The outcome stays the same.
    virtual void playFastForward() {}

    // A weapon that the side does not have may be asked for, up to the VCR_MAX_ limits, and so may any track.

    /// 100 is full; it can be a little more.
    virtual int getBeamStatus(int side, int beam) const = 0;
    /// 100 is ready; it can be a little more.
    virtual int getLauncherStatus(int side, int launcher) const = 0;
    virtual int getNumTorpedoes(int side) const = 0;
    /// Those aboard, without those in flight.
    virtual int getNumFighters(int side) const = 0;
    virtual int getShield(int side) const = 0;
    virtual int getDamage(int side) const = 0;
    virtual int getCrew(int side) const = 0;
    /// On a screen 640 wide, which a fighter can leave.
    virtual int getFighterX(int side, int track) const = 0;
    virtual VcrFighterStatus getFighterStatus(int side, int track) const = 0;
    /// On a screen 640 wide.
    virtual int getObjectX(int side) const = 0;
    /// In the host's units: two ships start at 58000.
    virtual int getDistance() const = 0;

    /// Everything but the statistics.
    virtual std::unique_ptr<VcrStatus> createStatusToken() const = 0;

    /// Goes back to a snapshot of the battle in progress, time and result included.
    virtual void restoreStatus(const VcrStatus& token) = 0;

    /// Plays the whole battle, up to but without doneBattle.
    void playBattle(const VcrRecord& record);

    /// Replaces the installed visualizer. It may be null.
    void setVisualizer(Ptr<VcrVisualizer> new_visualizer);

    /// Null when none is installed.
    static const Ptr<VcrVisualizer>& getVisualizer() { return visualizer; }

    /// The ticks played so far.
    static int getTime() { return time; }

    /// The vcrres_ flags.
    static int getResult() { return result; }

    /// initBattle resets it; a caller that counts over several battles overwrites it afterwards.
    static VcrStatistic& getStatistic(int side) { return statistics[side]; }

protected:
    /// The repairs that every host needs. True when the record is unplayable.
    static bool repairRecord(VcrRecord& record, int max_beams, int max_launchers);

    void initStatistics() const;

    /// Sets the result and reports the destroyed units.
    static void announceResult(int flags);

    static inline int time = 0;
    static inline int result = vcrres_Unknown;

private:
    static void releaseVisualizer();

    static Ptr<VcrVisualizer> visualizer;
    static VcrStatistic statistics[NUM_VCR_SIDES];
};
