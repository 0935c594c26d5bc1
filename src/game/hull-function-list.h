#pragma once

#include "game/hull-function.h"

#include <cstddef>
#include <vector>

/// The functions that apply to one ship, in the order in which they were added.
class GHullFunctionList {
public:
    void add(const GHullFunction& function) { data.push_back(function); }
    void clear() { data.clear(); }

    size_t size() const { return data.size(); }
    const GHullFunction& operator[](size_t i) const;
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

    /// Sorts by function, merges entries that differ only in their players, and drops those that nobody has. Of a
    /// hull's function and the same racial ability, one goes when the other covers its players.
    void simplify();

    /// Sorts for display: racial abilities last, and within both groups first what these players have.
    void sortForPlayers(PlayerSet players);

private:
    void mergePlayers();
    void dropCoveredEntries();

    std::vector<GHullFunction> data;
};

/// The lowest experience level of the set, or one beyond the highest possible when it holds none.
int getLowestLevel(LevelSet levels);
