#pragma once

#include "vusk/battle.h"

/// A snapshot of everything that changes while a battle is played. Playing on from it gives the same battle as playing
/// through. It can be restored any number of times, but only into the battle that it was taken from.
class VuskBattle::StatusToken {
public:
    explicit StatusToken(const VuskBattle& battle);
    StatusToken(const StatusToken&) = delete;
    StatusToken& operator=(const StatusToken&) = delete;

    /// Replaces the objects in flight without telling the visualizer; their handles are those of the snapshot's time.
    void restore(VuskBattle& battle) const;

private:
    struct FleetState {
        VuskShip* enemy;
        bool alive;
        VuskPoint pos;
    };

    std::vector<FleetState> fleets;
    std::vector<VuskShipState> ships;
    std::array<VuskPlayer, NUM_OWNERS> players;
    uint32_t seed;
    int32_t time;
    bool is_terminated;
    int32_t quiet_ticks;
};
