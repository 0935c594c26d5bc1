#pragma once

#include "game/player-set.h"
#include "game/vcr/database.h"
#include "tolvek/ptr.h"

#include <cstdint>
#include <vector>

class GSimState;
struct GSimRunInfo;

/// One figure over all runs. Its average is `total` / GSimResult::sum_weights, which can be 0.
struct GSimUnitValue {
    int min = 0;
    int max = 0;
    int64_t total = 0; ///< The sum of each run's figure times its weight.

    bool operator==(const GSimUnitValue&) const = default;
};

/// What became of one unit over all runs.
struct GSimUnitResult {
    // These count runs, whatever they weigh. A destroyed unit has neither survived nor been captured.

    int fights = 0;
    int survived = 0;
    int captured = 0;

    GSimUnitValue torpedoes_fired; ///< Not for the planet.
    GSimUnitValue fighters_lost;   ///< For the planet, those of its starbase.
    GSimUnitValue damage;
    GSimUnitValue shield;
    GSimUnitValue crew;         ///< For the planet, the defense that it lost.
    GSimUnitValue torpedo_hits; ///< Not for a ship without launchers.
    GSimUnitValue min_fighters; ///< Not for a ship without bays.

    const GSimUnitValue& getDefenseLost() const { return crew; }

    bool operator==(const GSimUnitResult&) const = default;
};

/// The runs that leave every owner with the same number of units.
struct GSimClassResult {
    /// The class of one run, from the set-up after it.
    GSimClassResult(const GSimState& state, const GSimRunInfo& info);

    bool isSameClass(const GSimClassResult& other) const;

    /// Adds a later run of the same class.
    void merge(const GSimClassResult& other);

    PerPlayerArray<int> counts; ///< Slot 0 has the destroyed units, which make no difference to the class.
    int64_t weight = 0;
    Ptr<GVcrDatabase> sample; ///< The battles of the latest run; there may be none.
};

/// The statistics of any number of runs of one set-up.
struct GSimResult {
    /// Adds a run, given the set-up before and after it. The run with index 0 comes first. Whichever has the smaller
    /// scale of weights, the run or this result, is brought to that of the other, with a console warning.
    void addResult(const GSimState& old_state, const GSimState& new_state, GSimRunInfo& info);

    int32_t total_battle_weight = 0; ///< The scale of all weights in here.
    int64_t sum_weights = 0;         ///< Of all runs, and so of all classes. A run can weigh 0.
    int num_runs = 0;
    int planet_index = -1;                ///< Its place in `units`, or -1.
    std::vector<GSimUnitResult> units;    ///< The ships in their order, then the planet. Empty before the first run.
    std::vector<GSimClassResult> classes; ///< Heaviest first.
};
