#pragma once

#include "game/vcr/classic-database.h"

#include <string>

class ScopedGame;

/// The FNV-1a hash, which stands in for a text too long to keep.
uint32_t hashText(const std::string& text);

/// A game below tests/data/classic/ with the recording "vcr1.dat". Its "expected.txt" holds the outcomes that an
/// independent model of the rules gives, as replay-report prints them.
struct RecordedGame {
    const char* name;

    /// The FNV-1a hash of that model's events in all battles, as an EventLog writes them.
    uint32_t event_hash;

    std::string getFolder() const { return std::string("classic/") + name; }

    /// Makes it the current game and reads the recording.
    Ptr<GClassicVcrDatabase> load(const ScopedGame& game) const;
};

inline constexpr RecordedGame RECORDED_GAMES[] = {
    {"host-default", 0xB4BFA4C7},       {"host-extreme", 0x70C911E7},          {"nuhost-varied", 0xD7A00240},
    {"dravn2-varied", 0x9A58050A},      {"dravn3-default", 0x38283CEF},        {"dravn3-sluggish", 0x7E276D23},
    {"dravn3-varied-alt", 0x0B89C8EF},  {"dravn4-004-varied", 0x7434D7D7},     {"dravn4-103-extreme-alt", 0xD0BD87A3},
    {"dravn4-107-extreme", 0xDB8E825D}, {"dravn4-107-varied-alt", 0x58744C37}, {"dravn4-10f-varied", 0x021A8D33},
};
