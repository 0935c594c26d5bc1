#pragma once

#include "game/vcr/record.h"

#include <array>
#include <optional>

class DravnBattle;

/// Ends a Dravn battle in which the units have closed in and nothing has changed for a long time.
class StalemateDetector {
public:
    /// For a battle whose units have done nothing but approach each other until that time.
    constexpr explicit StalemateDetector(int time)
        : next_check(time > 0 ? (time + APPROACH_INTERVAL - 1) / APPROACH_INTERVAL * APPROACH_INTERVAL
                              : APPROACH_INTERVAL)
    {}

    /// Asked before each tick. After a step back in time it waits for the check that was due, so the battle ends
    /// where it would have.
    bool isStalemate(const DravnBattle& battle, int time);

private:
    static constexpr int APPROACH_INTERVAL = 100;

    struct SideSnapshot {
        int64_t shield_value;
        int64_t damage_value;
        int64_t crew_value;
        int fighters; ///< Aboard and in flight.
        int torpedoes;

        bool operator==(const SideSnapshot&) const = default;
    };
    using Snapshot = std::array<SideSnapshot, NUM_VCR_SIDES>;

    static SideSnapshot takeSnapshot(const DravnBattle& battle, int side);
    int64_t getInterval(const DravnBattle& battle) const;

    int64_t next_check;
    std::optional<Snapshot> snapshot;
};
