/*
 * Works out which players have which special functions on a hull. Assignments come from three
 * lists: the racial abilities, which all hulls share, and the hull's own two. getAssignments picks
 * the list for a kind, getEffectivePlayers turns an entry into the players it serves, and
 * findPlayers and listFunctions walk the list with both, one to answer for a single function, the
 * other to collect definitions. Configured grants are looked up at each query and not stored here.
 */
#include "game/hull.h"

#include "game/game-text.h"
#include "game/hull-function-definitions.h"
#include "game/hull-function-list.h"
#include "game/racial-abilities.h"
#include "game/short-names.h"

#include <algorithm>

namespace {

/// The functions that the host configuration can grant. A grant shows only through an entry in the hull's own list.
constexpr int CONFIGURED_FUNCTIONS[] = {hf_Tow, hf_Boarding, hf_AntiCloakImmunity, hf_PlanetImmunity, hf_FullWeaponry};

// Finds the first match only, so a list must not hold an id twice; changeFunction keeps to this by
// updating an existing entry in place.
template <typename Assignments>
auto findEntry(Assignments& list, int function)
{
    return std::find_if(list.begin(), list.end(), [function](const auto& entry) { return entry.function == function; });
}

/// Gives the entry's definition as well.
bool worksAtAnyLevel(const GHullFunctionAssignment& entry, LevelSet levels, GHullFunction& definition)
{
    return hullfunc_definitions.getFunctionDefinition(entry.function, definition)
           && definition.getLevels().containsAnyOf(levels);
}

} // namespace

GHull::GHull(int id, const GHullRecord& record) : GComponent(id), record(record)
{
    resetFunctions();
}

GCost GHull::getCost() const
{
    return GCost(GCostRecord{record.money, record.tritanium, record.duranium, record.molybdenum});
}

simple_string GHull::getName() const
{
    return getGameText(record.name);
}

simple_string GHull::getShortName() const
{
    // Without the `::` the name would find this member, which takes no arguments, and not compile.
    return ::getShortName(sn_Hulls, getId(), getName());
}

PlayerSet GHull::getPlayersForFunction(int function, bool hull_and_racial, LevelSet levels) const
{
    if (!hull_and_racial) {
        return findPlayers(GHullFunction::AssignedToShip, function, levels);
    }
    return findPlayers(GHullFunction::AssignedToRace, function, levels)
           + findPlayers(GHullFunction::AssignedToHull, function, levels);
}

bool GHull::hasFunction(int function, int player, bool hull_and_racial, LevelSet levels) const
{
    return getPlayersForFunction(function, hull_and_racial, levels).contains(player);
}

void GHull::getFunctions(GHullFunctionList& out, PlayerSet players, LevelSet levels, bool include_ship,
                         bool include_racial) const
{
    if (include_racial) {
        listFunctions(out, GHullFunction::AssignedToRace, players, levels);
    }
    if (include_ship) {
        listFunctions(out, GHullFunction::AssignedToShip, players, levels);
    }
    listFunctions(out, GHullFunction::AssignedToHull, players, levels);
}

void GHull::resetFunctions()
{
    ship_assignments.clear();
    hull_assignments.clear();
    for (const int function : CONFIGURED_FUNCTIONS) {
        hull_assignments.push_back({function, {}, {}});
    }
}

// A player in one of the entry's two sets leaves the other, so they stay disjoint. With added
// {1,2} and removed {3}, adding {3} and removing {2} gives added {1,3} and removed {2}. A player
// in both arguments ends up in neither set.
void GHull::changeFunction(int function, PlayerSet add, PlayerSet remove, bool to_hull)
{
    GHullFunctionAssignments& list = to_hull ? hull_assignments : ship_assignments;
    if (const auto entry = findEntry(list, function); entry != list.end()) {
        entry->added = entry->added + add - remove;
        entry->removed = entry->removed + remove - add;
    } else if (add.nonEmpty()) {
        list.push_back({function, add - remove, remove - add});
    }
}

// The pointer goes into the vector, so it must not be kept across changeFunction, removeAssignment
// or resetFunctions.
const GHullFunctionAssignment* GHull::findAssignment(int function, bool to_hull) const
{
    const GHullFunctionAssignments& list = to_hull ? hull_assignments : ship_assignments;
    const auto entry = findEntry(list, function);
    return entry != list.end() ? &*entry : nullptr;
}

// Compares the id itself, whereas findPlayers also accepts functions that imply the one asked for,
// and checks levels.
PlayerSet GHull::getAssignedPlayers(int function) const
{
    const GHullFunctionAssignment* entry = findAssignment(function, true);
    return entry != nullptr ? getEffectivePlayers(*entry, GHullFunction::AssignedToHull) : PlayerSet();
}

void GHull::removeAssignment(int function)
{
    if (const auto entry = findEntry(hull_assignments, function); entry != hull_assignments.end()) {
        hull_assignments.erase(entry);
    }
}

const GHullFunctionAssignments& GHull::getAssignments(GHullFunction::Kind kind) const
{
    if (kind == GHullFunction::AssignedToRace) {
        return racial_abilities;
    }
    return kind == GHullFunction::AssignedToHull ? hull_assignments : ship_assignments;
}

PlayerSet GHull::getEffectivePlayers(const GHullFunctionAssignment& entry, GHullFunction::Kind kind) const
{
    PlayerSet players = entry.added;
    if (kind == GHullFunction::AssignedToHull) {
        players += hullfunc_definitions.getPlayersForImpliedFunction(entry.function, *this);
    }
    // Removal comes last so that it also beats the configuration: added {4}, a grant to {1,2} and
    // removed {2} give {1,4}.
    return players - entry.removed;
}

PlayerSet GHull::findPlayers(GHullFunction::Kind kind, int function, LevelSet levels) const
{
    PlayerSet players;
    for (const GHullFunctionAssignment& entry : getAssignments(kind)) {
        GHullFunction definition;
        // The first test must stay first: it fills the definition that the second reads, and drops
        // ids that have none.
        if (worksAtAnyLevel(entry, levels, definition)
            && hullfunc_definitions.implies(function, definition.getBasicFunctionId())) {
            players += getEffectivePlayers(entry, kind);
        }
    }
    return players;
}

void GHull::listFunctions(GHullFunctionList& out, GHullFunction::Kind kind, PlayerSet players, LevelSet levels) const
{
    for (const GHullFunctionAssignment& entry : getAssignments(kind)) {
        // Only the players asked for are reported: with owners {2,5} and players {1,2}, the
        // definition goes out with {2}.
        const PlayerSet owners = getEffectivePlayers(entry, kind) & players;
        GHullFunction definition;
        if (owners.nonEmpty() && worksAtAnyLevel(entry, levels, definition)) {
            definition.setPlayers(owners);
            definition.setKind(kind);
            out.add(definition);
        }
    }
}
