#pragma once

#include "game/components.h"
#include "game/hull-function.h"

#include <vector>

class GHullFunctionList;

/// Who was given a function, and from whom it was taken although the host configuration may grant it.
struct GHullFunctionAssignment {
    int function; ///< An id of hullfunc_definitions.
    PlayerSet added;
    PlayerSet removed;
};

using GHullFunctionAssignments = std::vector<GHullFunctionAssignment>;

/// A hull and its functions. These stand in two lists, which `to_hull` chooses between: the hull's own, and the one
/// that each ship receives when it is built.
class GHull final : public GComponent {
public:
    GHull(int id, const GHullRecord& record);

    int getMass() const override { return record.mass; }
    int getTechLevel() const override { return record.tech_level; }
    GCost getCost() const override;
    simple_string getName() const override;
    simple_string getShortName() const override;

    int getPictureNumber() const { return record.picture; }
    int getMaxFuel() const { return record.max_fuel; }
    int getMaxCrew() const { return record.max_crew; }
    int getNumEngines() const { return record.num_engines; }
    int getMaxCargo() const { return record.max_cargo; }
    int getNumBays() const { return record.num_bays; }
    int getMaxLaunchers() const { return record.max_launchers; }
    int getMaxBeams() const { return record.max_beams; }

    /// The players who have a basic function, or one that implies it, at one of the levels. `hull_and_racial` asks
    /// the hull's own list and the racial abilities; without it, only the list for ships is asked.
    PlayerSet getPlayersForFunction(int function, bool hull_and_racial, LevelSet levels) const;

    /// Whether the player, which may be any number, is one of getPlayersForFunction.
    bool hasFunction(int function, int player, bool hull_and_racial, LevelSet levels) const;

    /// Appends what any of the players has at any of the levels: racial abilities, ship functions, the hull's own.
    void getFunctions(GHullFunctionList& out, PlayerSet players, LevelSet levels, bool include_ship,
                      bool include_racial) const;

    /// Leaves only what the host configuration grants.
    void resetFunctions();

    void changeFunction(int function, PlayerSet add, PlayerSet remove, bool to_hull);

    /// Null when the list has no entry for that function id.
    const GHullFunctionAssignment* findAssignment(int function, bool to_hull) const;

    const GHullFunctionAssignments& getHullAssignments() const { return hull_assignments; }

    /// Who has a function id by the hull's own list, with what the host configuration grants at this moment.
    PlayerSet getAssignedPlayers(int function) const;

    /// Takes a function id off the hull's own list.
    void removeAssignment(int function);

private:
    const GHullFunctionAssignments& getAssignments(GHullFunction::Kind kind) const;
    PlayerSet getEffectivePlayers(const GHullFunctionAssignment& entry, GHullFunction::Kind kind) const;
    PlayerSet findPlayers(GHullFunction::Kind kind, int function, LevelSet levels) const;
    void listFunctions(GHullFunctionList& out, GHullFunction::Kind kind, PlayerSet players, LevelSet levels) const;

    GHullRecord record;
    GHullFunctionAssignments ship_assignments;
    GHullFunctionAssignments hull_assignments;
};
