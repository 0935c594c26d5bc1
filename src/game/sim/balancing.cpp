/*
 * Changes a battle record before the fight so that its right side, side 1, gets stronger. The
 * options select one of two methods, or neither. Both methods settle chances by a random decision
 * and add their bonus with saturation. Under seed control the number of decisions drawn matters as
 * much as their result, since the run's series is shared by all of them.
 */
#include "game/sim/balancing.h"

#include "game/sim/master-at-arms-tables.h"
#include "game/sim/options.h"
#include "game/sim/run-info.h"
#include "game/vcr/record.h"
#include "util/math.h"
#include "util/random.h"

#include <algorithm>

namespace {

constexpr int BONUS_MASS = 360;
constexpr int HEAVIEST_WITHOUT_BONUS = 140;
constexpr int BONUS_MASS_ODDS = 59;
constexpr int EVEN_ODDS = 50;

constexpr int BAY_BONUS_SCALE = 100;
constexpr int FIGHTER_BONUS_SCALE = 10;

/// The fighters that the enemy's beams are expected to leave.
int getEffectiveFighters(const VcrRecord& record, int side)
{
    const int enemy = getOtherSide(side);
    // With 20 fighters against 4 beams, an enemy shield of 100 leaves 20 - 12 = 8 and one of 99
    // leaves 20 - 8 = 12. The result can be negative, and the caller raises it to 0.
    const int shots_per_beam = record.shield[enemy] >= 100 ? 3 : 2;
    return record.fighters[side] - shots_per_beam * record.object[enemy].beam_count;
}

int getEffectiveBays(const VcrRecord& record, int side)
{
    const int enemy_beams = record.object[getOtherSide(side)].beam_count;
    // The division rounds a fifth of the enemy's beams to the nearest number: 6 bays against 8
    // beams give 6 - 2 + 1 = 5. The clamp is needed because the result indexes the bonus tables.
    return std::clamp(record.object[side].bays - (enemy_beams + 2) / 5 + 1, 0, MASTER_AT_ARMS_BAYS - 1);
}

/// `amount` / `scale`, rounded up with a chance as large as the fraction. It takes a decision even without a fraction.
int roundByChance(int amount, int scale, GSimRunInfo& info, const GSimOptions& options)
{
    const int fraction = amount % scale;
    // 250 at a scale of 100 gives 2 or 3, each with an even chance.
    const bool up =
        options.seed_control ? info.getWeightedChoice(fraction, scale) : random_generator.next(scale) < fraction;
    return amount / scale + (up ? 1 : 0);
}

void increase(int16_t& field, int amount)
{
    // The sum is formed as int, so it can pass the range of the field before it is saturated.
    field = saturate<int16_t>(field + amount);
}

} // namespace

void balanceSides(VcrRecord& record, GSimRunInfo& info, const GSimOptions& options)
{
    if (options.balancing_mode == bm_360kt) {
        balance360kt(record, info, options);
    } else if (options.balancing_mode == bm_MasterAtArms) {
        balanceMasterAtArms(record, info, options);
    }
}

void balance360kt(VcrRecord& record, GSimRunInfo& info, const GSimOptions& options)
{
    if (record.isPlanetBattle()) {
        return;
    }
    // The mass must be above the limit: 140 gets nothing, 141 may get the bonus.
    if (record.mass[1] > HEAVIEST_WITHOUT_BONUS && record.object[0].bays != 0) {
        // Without seed control, the values 41 to 99 win, which are 59 out of 100.
        if (options.seed_control ? info.getWeightedChoice(BONUS_MASS_ODDS, 100)
                                 : random_generator.next(100) >= 100 - BONUS_MASS_ODDS) {
            increase(record.mass[1], BONUS_MASS);
        }
    } else if (options.seed_control) {
        // With the sides exchanged the rule may apply, and all runs of a series should be of the same length and scale.
        info.getWeightedChoice(EVEN_ODDS, 100);
    }
}

void balanceMasterAtArms(VcrRecord& record, GSimRunInfo& info, const GSimOptions& options)
{
    if (record.object[0].bays == 0 || record.object[1].bays == 0) {
        return;
    }
    const int dogfights = std::max(0, std::min(getEffectiveFighters(record, 0), getEffectiveFighters(record, 1)));
    // 1.4 times the dogfights, rounded, in tenths of a fighter: 10 dogfights allow 14, which is
    // one fighter and a 40% chance of a second.
    const int max_fighter_bonus = (14 * dogfights + 5) / 10;

    const int kind = record.isPlanetBattle() ? 1 : 0;
    const int left = getEffectiveBays(record, 0);
    const int right = getEffectiveBays(record, 1);
    // The right side is the row and the left side the column.
    const int bay_bonus = MASTER_AT_ARMS_BAY_BONUS[kind][right][left];
    const int fighter_bonus = std::min<int>(MASTER_AT_ARMS_FIGHTER_BONUS[kind][right][left], max_fighter_bonus);

    // Both decisions are drawn even for a bonus of 0, and bays come before fighters. Another order
    // would hand the series' decisions to the wrong bonus.
    increase(record.object[1].bays, roundByChance(bay_bonus, BAY_BONUS_SCALE, info, options));
    increase(record.fighters[1], roundByChance(fighter_bonus, FIGHTER_BONUS_SCALE, info, options));
}
