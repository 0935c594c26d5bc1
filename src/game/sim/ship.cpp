/*
 * Keeps a simulated ship in line with its hull from the ship list, and works out what hull, owner
 * and experience level give it in a fight. Choosing a known hull equips the ship to that hull's
 * maximum, while an unknown one changes nothing but the type. Equipping gives a ship either bays
 * or launchers, so that its single ammo count has one meaning.
 */
#include "game/sim/ship.h"

#include "game/config.h"
#include "game/ship-list.h"
#include "game/vcr/player.h"

namespace {

constexpr int PRIZE_CREW = 10;

} // namespace

const GHull* GSimShip::getHull() const
{
    return findHull(hull_type);
}

void GSimShip::setHullType(int hull_id)
{
    // Choosing the same hull again must not undo changes made to the equipment since.
    if (hull_id == hull_type) {
        return;
    }
    store(hull_type, hull_id);
    if (const GHull* const hull = getHull()) {
        equip(*hull);
    }
}

void GSimShip::equip(const GHull& hull)
{
    num_beams = hull.getMaxBeams();
    // A type that is already set stays, and only a ship without one gets the highest. Unlike the
    // torpedo type, it also stays on a hull without such weapons.
    if (num_beams != 0 && beam_type == 0) {
        beam_type = NUM_BEAMS;
    }

    num_bays = hull.getNumBays();
    num_launchers = num_bays != 0 ? 0 : hull.getMaxLaunchers();
    if (num_launchers == 0) {
        torpedo_type = 0;
    } else if (torpedo_type == 0) {
        torpedo_type = NUM_TORPS;
    }
    ammo = num_bays != 0 || num_launchers != 0 ? hull.getMaxCargo() : 0;

    crew = hull.getMaxCrew();
    mass = hull.getMass();
}

int GSimShip::getEffectiveMass() const
{
    const GHull* const hull = getHull();
    return hull ? hull->getMass() : mass;
}

int64_t GSimShip::getExtraBays() const
{
    // Widened before the addition, so that the sum of two large settings cannot overflow.
    return int64_t{config.ExtraFighterBays(getOwner())}
           + getExperienceModifier(config.EModExtraFighterBays, getExperienceLevel());
}

// The rate is a percentage of the engine's price in money: a rate of 50 and a price of 300 give
// 150.
int64_t GSimShip::getEngineShieldMass(int64_t rate) const
{
    // Without a bonus the engine is not looked at, so that any engine type will do.
    return rate != 0 ? rate * getEngine(engine_type).getCost().get(el_Money) / 100 : 0;
}

bool GSimShip::isMatchingShipList() const
{
    const GHull* const hull = getHull();
    if (!hull) {
        return hull_type == 0;
    }
    // Beams, launchers and ammo may fall short of the hull's maximum, but the number of bays has
    // to be exact.
    return hull->getMaxBeams() >= num_beams && hull->getMaxLaunchers() >= num_launchers
           && hull->getNumBays() == num_bays && hull->getMaxCargo() >= ammo;
}

bool GSimShip::hasAbility(GSimAbility ability) const
{
    const GSimAbilityInfo& info = SIM_ABILITIES[ability];
    // The ship's own setting goes first: one flag tells that there is a setting, the other whether
    // it is on. Without a setting the hull decides.
    return hasFlag(info.set_flag) ? hasFlag(info.value_flag) : hasHullAbility(ability);
}

bool GSimShip::hasHullAbility(GSimAbility ability) const
{
    const GHull* const hull = getHull();
    return hull && hull->hasFunction(SIM_ABILITIES[ability].function, getOwner(), true, LevelSet(getExperienceLevel()));
}

void GSimShip::captureBy(int player)
{
    setOwner(player);
    setCrew(PRIZE_CREW);
    setAggressiveness(agg_Passive);
}

bool GSimShip::repair()
{
    bool changed = repairCommonFields();
    changed |= replaceField(engine_type, 1, NUM_ENGINES, NUM_ENGINES);
    changed |= repairWeapon(beam_type, NUM_BEAMS, num_beams, VCR_MAX_BEAMS);
    changed |= repairWeapon(torpedo_type, NUM_TORPS, num_launchers, VCR_MAX_LAUNCHERS);
    changed |= limitField(num_bays, 0, VCR_MAX_BAYS);
    changed |= limitField(mass, 1, INT32_MAX);
    changed |= limitField(crew, 0, INT32_MAX);
    changed |= limitField(ammo, 0, INT32_MAX);
    return changed;
}

bool GSimShip::repairWeapon(int& type, int num_types, int& count, int max_count)
{
    // The type comes first because it limits the count: type 0 allows no weapons, so a type that
    // is reset to 0 clears its count too.
    const bool type_changed = replaceField(type, 0, num_types, 0);
    const bool count_changed = limitField(count, 0, type == 0 ? 0 : max_count);
    // Both repairs are done by now, as || would skip the second one after a change in the first.
    return type_changed || count_changed;
}
