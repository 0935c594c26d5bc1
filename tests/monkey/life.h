#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One run of the program from its start to its end, with a random user.
struct Life {
    uint64_t seed = 0;
    int actions = 0;
    std::vector<std::string> arguments; ///< The program's command line, from its name on.
    int patience_seconds = 0;           ///< See Watchdog.
};

/// The exit status of a life that could not keep its writes in `folder`.
constexpr int UNFENCED_STATUS = 77;

/// Runs a life in this process, which must be a fresh one, and gives the program's exit status, or the status of a
/// finding: a leak, a hang, a program that cannot be left. All changes to files are kept inside `folder`; the working
/// directory and the settings must lie there.
///
/// Standard output gets `actions=N ticks=N` and then a line `screen=...` for each window met (see RandomUser).
int live(const Life& life, const std::string& folder);
