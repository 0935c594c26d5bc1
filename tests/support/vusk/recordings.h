#pragma once

#include "vusk/database.h"

#include <string>

class ScopedGame;

/// A game below tests/data/fleet/ with the recording "vusk1.dat". Its "expected.txt" holds the outcomes that an
/// independent model of the rules gives, as replay-report prints them.
struct RecordedFleetGame {
    const char* name;

    /// The hashText of that model's events in all battles, as a VuskEventLog writes them, with a line
    /// "time=<ticks> seed=<random state>" after each tick.
    uint32_t event_hash;

    std::string getFolder() const { return std::string("fleet/") + name; }

    /// Makes it the current game and reads the recording.
    Ptr<GVuskVcrDatabase> load(const ScopedGame& game) const;
};

inline constexpr RecordedFleetGame RECORDED_FLEET_GAMES[] = {
    {"default", 0xBD46227B},     {"default-alt", 0x2DB384BC}, {"extreme", 0x1C8A1C4D},
    {"extreme-alt", 0x7049058E}, {"varied", 0x837FE431},      {"varied-alt", 0x633D3924},
};
