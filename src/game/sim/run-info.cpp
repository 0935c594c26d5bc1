/*
 * Reads a run's decisions off the digits of its index, and tracks how likely their combination is.
 */
#include "game/sim/run-info.h"

#include "util/math.h"

void GSimRunInfo::init(int32_t n)
{
    *this = GSimRunInfo();
    series_index = n;
}

int GSimRunInfo::getSeriesChoice(int k)
{
    // Index 250 at radix 110 leaves 2, so a choice of 2 gives 0. The next one, at radix 220, gives
    // 1.
    const int choice = series_index / series_radix % k;
    series_radix = saturate<int32_t>(int64_t{series_radix} * k);
    return choice;
}

bool GSimRunInfo::getWeightedChoice(int odds, int scale)
{
    const bool happens = getSeriesChoice(2) != 0;
    // Odds of 30 in 100 turn a weight of 1 of 1 into 30 or 70 of 100.
    int64_t weight = int64_t{this_weight} * (happens ? odds : scale - odds);
    if (total_weight <= INT32_MAX / scale) {
        total_weight *= scale;
    } else {
        weight /= scale;
    }
    this_weight = saturate<int32_t>(weight);
    return happens;
}

void GSimRunInfo::rescaleWeight(int32_t new_total)
{
    this_weight = saturate<int32_t>(int64_t{new_total} * this_weight / total_weight);
    total_weight = new_total;
}
