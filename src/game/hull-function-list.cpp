/*
 * Sorts and condenses the functions of one ship. The two passes of simplify() compare neighbours
 * only and compact the vector in place, so they depend on the sort before them. Merging has to
 * come first: it leaves at most one entry for each function, level set and kind, and the second
 * pass can then compare a hull's entry with a single racial one.
 */
#include "game/hull-function-list.h"

#include "tolvek/assert.h"

#include <algorithm>
#include <tuple>

namespace {

template <typename KeyFunction>
void sortByKey(std::vector<GHullFunction>& data, KeyFunction key)
{
    std::sort(data.begin(), data.end(),
              [&](const GHullFunction& a, const GHullFunction& b) { return key(a) < key(b); });
}

bool isHullAndRacialPair(const GHullFunction& a, const GHullFunction& b)
{
    return a.isSame(b) && a.getKind() == GHullFunction::AssignedToHull && b.getKind() == GHullFunction::AssignedToRace;
}

} // namespace

const GHullFunction& GHullFunctionList::operator[](size_t i) const
{
    ASSERT(i < data.size());
    return data[i];
}

void GHullFunctionList::simplify()
{
    // This order makes neighbours of the entries that the two passes compare.
    sortByKey(data, [](const GHullFunction& f) {
        // Kind comes after function and levels, so a hull's entry stands right before the racial
        // one, as isHullAndRacialPair() expects.
        return std::tuple(f.getBasicFunctionId(), f.getLevels().toInteger(), f.getKind(), f.getPlayers().toInteger());
    });
    mergePlayers();
    dropCoveredEntries();
}

void GHullFunctionList::sortForPlayers(PlayerSet players)
{
    sortByKey(data, [players](const GHullFunction& f) {
        // False sorts before true, hence the negation: entries that these players have come first.
        return std::tuple(f.getKind() == GHullFunction::AssignedToRace, !f.getPlayers().containsAnyOf(players),
                          getLowestLevel(f.getLevels()), f.getBasicFunctionId(), f.getKind(),
                          f.getPlayers().toInteger());
    });
}

void GHullFunctionList::mergePlayers()
{
    // `out` never overtakes `in`, so no entry is overwritten before it is read.
    auto out = data.begin();
    for (auto in = data.begin(); in != data.end();) {
        GHullFunction merged = *in++;
        for (; in != data.end() && in->isSame(merged) && in->getKind() == merged.getKind(); ++in) {
            merged.setPlayers(merged.getPlayers() + in->getPlayers());
        }
        if (merged.getPlayers().nonEmpty()) {
            *out++ = merged;
        }
    }
    data.erase(out, data.end());
}

void GHullFunctionList::dropCoveredEntries()
{
    auto out = data.begin();
    for (auto in = data.begin(); in != data.end();) {
        GHullFunction kept = *in++;
        if (in != data.end() && isHullAndRacialPair(kept, *in)) {
            // If the hull gives it to players 1 and 2 and the race to 2, the racial entry goes.
            // With equal sets the hull's entry stays, and sets that merely overlap keep both.
            if (kept.getPlayers().contains(in->getPlayers())) {
                ++in;
            } else if (in->getPlayers().contains(kept.getPlayers())) {
                kept = *in++;
            }
        }
        *out++ = kept;
    }
    data.erase(out, data.end());
}

int getLowestLevel(LevelSet levels)
{
    int level = 0;
    while (level <= MAX_EXPERIENCE_LEVEL && !levels.contains(level)) {
        ++level;
    }
    return level;
}
