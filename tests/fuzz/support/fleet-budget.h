#pragma once

#include "support/fuzz-game.h"

#include <cstdint>
#include <vector>

class VuskBattle;
struct VuskShip;

// A battle whose fleets never meet runs on to the stalemate limit of 100,000 ticks: seconds under the sanitizers while
// nothing flies, and a minute and more while fighters circle. So the fleet-recording target plays, and checks, the
// battles of one input only as far as a budget goes, which the replays after a seek share. The budget counts what the
// engine does rather than time, so that an input stops at the same tick on any machine.

/// The work of all battles of one input, in nanoseconds of the fuzz build: some seconds, in which a stalemate where
/// nothing flies still comes to its end, replay included. The one of tests/data/fleet/varied-alt/vusk1.dat, 16 units
/// for 100,076 ticks, takes 3.9 of them.
inline constexpr std::int64_t WORK_PER_INPUT = 4'000'000'000;

/// Counts what the ticks of one battle cost, about, by what the battle holds after each. It keeps each fleet's target
/// from one tick to the next, since a fleet whose target was lost in a tick chooses again in that tick.
class FleetWorkCounter {
public:
    /// The battle has just been started, which chose every fleet's first target.
    explicit FleetWorkCounter(const VuskBattle& battle);

    /// What the start cost.
    std::int64_t countStart() const;

    /// What the tick just played cost.
    std::int64_t countTick();

private:
    const VuskBattle& battle;
    std::vector<const VuskShip*> targets; ///< Each fleet's after the tick before.
};

/// How far one battle of an input went.
struct FleetBattlePlay {
    std::int32_t ticks = 0;
    bool is_over = false; ///< It came to its end inside the budget.
    std::int64_t work = 0;
};

/// Plays the battles of a fleet-combat recording to their ends, or as far as WORK_PER_INPUT goes, each with a seek
/// back as the playback screen makes one, and aborts where the seek does not come to the same point. The game must be
/// loaded. Throws FileProblemException for a recording that does not load.
std::vector<FleetBattlePlay> playFleetRecording(FuzzInput input);
