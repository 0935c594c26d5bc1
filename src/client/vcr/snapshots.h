#pragma once

#include "client/vcr/fighter-sprite.h"

#include <memory>
#include <vector>

/// A moment of a playback: the player's state before the cycle of that time, and the sprites of the fighters, which
/// the player knows nothing of.
struct VcrPlaybackSnapshot {
    std::unique_ptr<VcrStatus> token;
    VcrFighterState fighter_states[NUM_VCR_SIDES][VCR_MAX_TRACKS];
};

/// Snapshots at even intervals from time 0 on. A player only runs forwards, so going back means starting again from one
/// of these. When they grow too many, every second one is dropped.
class VcrSnapshotList {
public:
    static constexpr size_t MAX_SNAPSHOTS = 100;
    static constexpr int FIRST_INTERVAL = 50;

    /// Whether the next snapshot is the one of this time.
    bool isDue(int time) const { return time == getCount() * ticks_per_status; }
    /// It must be due.
    void add(VcrPlaybackSnapshot snapshot);

    /// The last one that is not later than `time`. The list must not be empty.
    const VcrPlaybackSnapshot& find(int time) const;
    /// 0 if there is none.
    int getLastSnapshotTime() const { return status.empty() ? 0 : status.back().token->time; }
    int getCount() const { return static_cast<int>(status.size()); }

private:
    void thinOut();

    std::vector<VcrPlaybackSnapshot> status;
    int ticks_per_status = FIRST_INTERVAL;
};
