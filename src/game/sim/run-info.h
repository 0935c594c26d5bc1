#pragma once

#include "game/vcr/database.h"
#include "tolvek/ptr.h"

#include <cstdint>

/// One run's place in its series, its weight and its battles.
///
/// Under seed control the index is a number whose lowest digit chooses the seed, and whose further digits settle the
/// run's decisions one by one, each in the base of its number of outcomes. Runs 0, 1, 2... so go through all
/// combinations, and each weighs as much as its combination is likely. Otherwise every run weighs 1 of 1.
struct GSimRunInfo {
    /// The seeds of Host are 1 to this.
    static constexpr int32_t NUM_SEEDS = 110;

    /// Prepares run n, from 0.
    void init(int32_t n);

    /// The next digit of the index, 0..k-1.
    int getSeriesChoice(int k);

    /// Settles by the next digit whether something happens that has a chance of `odds` in `scale`, and weighs the run
    /// accordingly. When `total_weight` cannot grow any more, `this_weight` shrinks instead.
    bool getWeightedChoice(int odds, int scale);

    /// Expresses the weight on another scale.
    void rescaleWeight(int32_t new_total);

    int32_t this_weight = 1;
    int32_t total_weight = 1;         ///< The scale of `this_weight`.
    int32_t series_radix = NUM_SEEDS; ///< After the run, the length of its series; at most INT32_MAX.
    int32_t series_index = 0;
    Ptr<GVcrDatabase> battles; ///< After the run never null, but perhaps empty.
};
