#pragma once

#include "game/limits.h"
#include "tolvek/small-bit-set.h"

/// A set of experience levels.
using LevelSet = SmallBitSet<int>;

inline constexpr LevelSet ALL_LEVELS = LevelSet::allUpTo(MAX_EXPERIENCE_LEVEL);

/// What "all players" means to a hull function: slot 0 is among them, so that unowned ships have it too.
inline constexpr PlayerSet HULLFUNC_ALL_PLAYERS = PlayerSet::allUpTo(NUM_PLAYERS);

/// The basic functions that the program itself acts on. The definition files may add any others.
enum GHullFunctionId : int {
    hf_None = -1,
    hf_Hyperdrive = 6,
    hf_Tow = 25,
    hf_PlanetImmunity = 29,
    hf_Boarding = 31,
    hf_AntiCloakImmunity = 32,
    hf_FullWeaponry = 35,
    hf_Commander = 37,
};

/// A special ability, with the players who have it and the experience levels at which it works.
class GHullFunction {
public:
    enum Kind { AssignedToShip, AssignedToHull, AssignedToRace };

    static constexpr int NO_HOST_ID = -1;

    explicit GHullFunction(int basic_function_id = hf_None, LevelSet levels = ALL_LEVELS)
        : basic_function_id(basic_function_id), levels(levels)
    {}

    int getBasicFunctionId() const { return basic_function_id; }
    PlayerSet getPlayers() const { return players; }
    LevelSet getLevels() const { return levels; }
    Kind getKind() const { return kind; }

    /// The number under which the host knows this function at these levels; negative when unknown.
    int getHostId() const { return host_id; }

    void setBasicFunctionId(int id) { basic_function_id = id; }
    void setPlayers(PlayerSet new_players) { players = new_players; }
    void setLevels(LevelSet new_levels) { levels = new_levels; }
    void setKind(Kind new_kind) { kind = new_kind; }
    void setHostId(int id) { host_id = id; }

    /// The same function at the same levels, whoever has it.
    bool isSame(const GHullFunction& other) const
    {
        return basic_function_id == other.basic_function_id && levels == other.levels;
    }

private:
    int basic_function_id;
    PlayerSet players = HULLFUNC_ALL_PLAYERS;
    LevelSet levels;
    Kind kind = AssignedToShip;
    int host_id = NO_HOST_ID;
};
