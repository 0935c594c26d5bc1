/*
 * Turns defense posts into a planet's combat strength, mostly by rounded square roots with a cap.
 */
#include "game/sim/planet-formulas.h"

#include "game/ship-list.h"
#include "game/vcr/player.h"
#include "util/math.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MAX_STANDARD_BEAMS = 10;

int roundedRoot(double x)
{
    // The clamp keeps a negative defense from giving the root of a negative number, which is NaN.
    return roundToInt(std::sqrt(std::max(x, 0.0)));
}

} // namespace

int getPlanetFighters(int defense)
{
    return roundedRoot(defense);
}

int getPlanetWeaponType(int defense)
{
    return std::min(roundedRoot(defense * 0.5), NUM_BEAMS);
}

int getPlanetBeams(int total_defense, bool alternative_combat)
{
    // Unlike the halves and quarters, the hosts drop the fraction of this third.
    const int third = total_defense / 3;
    // A total defense of 50 gives a third of 16, and so 4 beams.
    return std::min(roundedRoot(third), alternative_combat ? VCR_MAX_BEAMS : MAX_STANDARD_BEAMS);
}

int getPlanetLaunchers(int total_defense)
{
    return std::min(roundedRoot(total_defense * 0.25), VCR_MAX_LAUNCHERS);
}

int limitTechByDamage(int tech, int damage)
{
    // Tech 10 at 35 damage: 65 / 10 leaves 6.
    return std::max(1, std::min(tech, (100 - damage) / 10));
}

int getTorpedoCost(int type)
{
    return getTorpLauncher(type).getTorpedo().getCost().get(el_Money);
}
