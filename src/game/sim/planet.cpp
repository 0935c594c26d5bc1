/*
 * Answers what a planet brings into a fight, and adjusts it after damage, capture or loading. A
 * beam tech above 0 is what makes a starbase exist, so clearing that one field removes the base
 * while its other values stay stored.
 */
#include "game/sim/planet.h"

#include "game/config.h"
#include "game/sim/planet-formulas.h"
#include "tolvek/assert.h"
#include "util/math.h"

#include <algorithm>

int GSimPlanet::getBeamType(int working_defense) const
{
    // At damage 0 the limit is 10, so this merely keeps the stored tech within 1..10. Damage
    // counts here only once applyDamageToBase() has lowered that tech.
    return std::max(getPlanetWeaponType(working_defense), hasBase() ? limitTechByDamage(base_beam_tech, 0) : 0);
}

int GSimPlanet::getTorpedoType(int working_defense) const
{
    return std::max(getPlanetWeaponType(working_defense), hasBase() ? limitTechByDamage(base_torpedo_tech, 0) : 0);
}

int GSimPlanet::getNumBaseTorpedoes(int tech) const
{
    ASSERT(tech > 0 && tech <= NUM_TORPS);
    return base_torpedoes[tech - 1];
}

void GSimPlanet::setNumBaseTorpedoes(int tech, int count)
{
    ASSERT(tech > 0 && tech <= NUM_TORPS);
    store(base_torpedoes[tech - 1], count);
}

unsigned GSimPlanet::getBaseTorpedoesAsType(int tech) const
{
    int64_t money = 0;
    for (int type = 1; type <= NUM_TORPS; ++type) {
        // Multiplied in 64 bits, as a large stock times its price can exceed an int. A stock worth
        // 300 buys 15 torpedoes that cost 20 each.
        money += int64_t{getNumBaseTorpedoes(type)} * getTorpedoCost(type);
    }
    const int cost = getTorpedoCost(tech);
    return saturate<unsigned>(cost != 0 ? money / cost : money);
}

void GSimPlanet::applyDamageToBase()
{
    if (!hasBase()) {
        return;
    }
    // Full damage needs its own case, because limitTechByDamage() never goes below 1 and so could
    // not remove the base.
    if (getDamage() >= 100) {
        setBaseBeamTech(0);
    } else {
        setBaseBeamTech(limitTechByDamage(base_beam_tech, getDamage()));
        setBaseTorpedoTech(limitTechByDamage(base_torpedo_tech, getDamage()));
    }
}

void GSimPlanet::captureBy(int player)
{
    setOwner(player);
    setBaseBeamTech(0);
    setFriendlyCode("???");
}

bool GSimPlanet::repair()
{
    bool changed = repairCommonFields();
    changed |= replaceField(base_beam_tech, 0, MAX_TECH, 0);
    changed |= replaceField(base_torpedo_tech, 1, MAX_TECH, 1);
    changed |= replaceField(base_defense, 0, config.MaximumDefenseOnBase(getOwner()), 0);
    changed |= replaceField(defense, 0, MAX_DEFENSE, 0);
    changed |= limitField(base_fighters, 0, INT32_MAX);
    for (int& count : base_torpedoes) {
        changed |= limitField(count, 0, INT32_MAX);
    }
    return changed;
}
