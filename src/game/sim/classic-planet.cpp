/*
 * Turns a planet into the right side of a fight record, and the outcome of the fight back into
 * losses of the planet. Building and applying both branch on the mode, and the two halves must
 * agree on what the damage means. Host-like modes start a fight without damage and charge its
 * losses at once. Dravn starts from the damage stored in the planet, weakens the weapons by it,
 * and settles it against the stored defense in applyDravnPlanetDamage after the last fight.
 */
#include "game/sim/classic-planet.h"

#include "game/config.h"
#include "game/sim/classic-ship.h"
#include "game/sim/planet-formulas.h"
#include "game/sim/planet.h"
#include "game/vcr/record.h"
#include "util/math.h"

#include <algorithm>

namespace {

constexpr int PLANET_SIDE = 1;
constexpr uint8_t PLANET_PICTURE = 1;
constexpr int FULL_DAMAGE = 100;

/// A recording has one byte for them.
constexpr int MAX_PLANET_TORPEDOES = 255;

int getIntactPercentage(int damage)
{
    return std::max(FULL_DAMAGE - damage, 0);
}

/// Dravn drops the fraction.
int getDravnRemainder(int amount, int damage)
{
    return amount * getIntactPercentage(damage) / 100;
}

/// Host rounds a half to the even neighbour.
int getHostRemainder(int amount, int damage)
{
    const int hundredths = amount * getIntactPercentage(damage);
    const int whole = hundredths / 100;
    // Twice the fraction is compared with 100, and an odd whole part adds 1, which tips an exact
    // half upwards. At 50 damage, 5 gives 250 and stays at 2, while 15 gives 750 and becomes 8.
    return 2 * (hundredths % 100) + whole % 2 > 100 ? whole + 1 : whole;
}

/// The beams, fighters and bays that both families derive from a defense in the same way.
void armPlanet(VcrRecord& record, const GSimPlanet& planet, int defense, int beams, bool has_base_bays)
{
    VcrObject& object = record.object[PLANET_SIDE];
    object.beam_type = saturate<int16_t>(std::max(planet.getBeamType(defense), 1));
    object.beam_count = saturate<uint8_t>(beams);
    object.bays = saturate<int16_t>(getPlanetFighters(defense) + (has_base_bays ? STARBASE_BAYS : 0));
    record.fighters[PLANET_SIDE] = saturate<int16_t>(getPlanetFighters(defense) + planet.getActiveBaseFighters());
}

void buildHostPlanet(VcrRecord& record, const GSimPlanet& planet)
{
    const int total_defense = planet.getDefense() + planet.getActiveBaseDefense();
    // The number of beams follows the defense of planet and starbase together, but the beam type
    // and the fighters from defense follow the planet's own.
    armPlanet(record, planet, planet.getDefense(), getPlanetBeams(total_defense, false),
              planet.getActiveBaseFighters() != 0);
    // Needs the fighters that armPlanet has just set.
    record.object[PLANET_SIDE].crew = record.fighters[PLANET_SIDE];
    record.mass[PLANET_SIDE] = saturate<int16_t>(PLANET_BASE_MASS + total_defense);
    record.shield[PLANET_SIDE] = saturate<int16_t>(total_defense != 0 ? planet.getShield() : 0);
}

void addDravnLaunchers(VcrRecord& record, const GSimPlanet& planet, int defense, int total_defense)
{
    const int type = planet.getTorpedoType(defense);
    const int launchers = getPlanetLaunchers(total_defense);
    // A negative modifier can push this below 0, hence the clamp at the end. 3 launchers at 5
    // torpedoes each with a modifier of 1 give 18, before the starbase's stock is added.
    int64_t torpedoes = launchers
                        * (int64_t{config.PlanetaryTorpsPerTube(planet.getOwner())}
                           + getExperienceModifier(config.EModPlanetaryTorpsPerTube, planet.getExperienceLevel()));
    if (planet.hasBase() && config.UseBaseTorpsInCombat(planet.getOwner()) && getTorpedoCost(type) != 0) {
        torpedoes += planet.getBaseTorpedoesAsType(type);
    }
    record.object[PLANET_SIDE].torpedo_type = saturate<int16_t>(type);
    record.launchers[PLANET_SIDE] = saturate<int16_t>(launchers);
    record.torpedoes[PLANET_SIDE] = saturate<int16_t>(std::clamp<int64_t>(torpedoes, 0, MAX_PLANET_TORPEDOES));
}

void buildDravnPlanet(VcrRecord& record, const GSimPlanet& planet)
{
    const int damage = planet.getDamage();
    const int defense = getDravnRemainder(planet.getDefense(), damage);
    const int base_defense = getDravnRemainder(planet.getActiveBaseDefense(), damage);
    // The sum is reduced as a whole, so it can exceed its reduced parts by one: 15 and 15 at 50
    // damage give 7 and 7, but 15 together. Beams and launchers use this total, the mass uses the
    // parts.
    const int total_defense = getDravnRemainder(planet.getDefense() + planet.getActiveBaseDefense(), damage);

    armPlanet(record, planet, defense, getPlanetBeams(total_defense, config.AllowAlternativeCombat()),
              planet.hasBase());
    record.object[PLANET_SIDE].damage = saturate<int16_t>(damage);
    record.mass[PLANET_SIDE] = saturate<int16_t>(PLANET_BASE_MASS + defense + base_defense);
    record.shield[PLANET_SIDE] = saturate<int16_t>(planet.getShield());
    if (config.PlanetsHaveTubes()) {
        addDravnLaunchers(record, planet, defense, total_defense);
    }
}

/// The starbase loses its fighters first; each further one costs a defense post.
void loseFighters(GSimPlanet& planet, int lost)
{
    const int from_base = std::min(lost, planet.getActiveBaseFighters());
    planet.setBaseFighters(planet.getBaseFighters() - from_base);
    planet.setDefense(std::max(planet.getDefense() - (lost - from_base), 0));
}

/// Takes one torpedo of every type in turn, and always finishes such a pass.
void loseTorpedoes(GSimPlanet& planet, int fired)
{
    // A pass that finds no stock ends the loop, even if more was fired than the starbase holds.
    // The count may drop below 0: 1 fired with three types in stock takes 3.
    for (bool found = true; found && fired > 0;) {
        found = false;
        for (int type = 1; type <= NUM_TORPS; ++type) {
            if (const int count = planet.getNumBaseTorpedoes(type); count > 0) {
                planet.setNumBaseTorpedoes(type, count - 1);
                --fired;
                found = true;
            }
        }
    }
}

void applyHostLosses(GSimPlanet& planet, int damage, int lost_fighters)
{
    // The damage has to come before the fighters. 100 posts at 20 damage, with 5 fighters lost
    // beyond those of the starbase, leave 75; the other order would leave 76.
    planet.setDefense(getHostRemainder(planet.getDefense(), damage));
    loseFighters(planet, lost_fighters);
    if (!planet.hasBase()) {
        return;
    }
    planet.setBaseDefense(getHostRemainder(planet.getBaseDefense(), damage));
    planet.setBaseBeamTech(std::max(getHostRemainder(planet.getBaseBeamTech(), damage), 1));
    planet.setBaseTorpedoTech(std::max(getHostRemainder(planet.getBaseTorpedoTech(), damage), 1));
    // The damage of successive fights adds up to 100 at most. 60 and 40 are stored as 100, but 60
    // and 41 leave the 60 in place and set the beam tech to 0 instead.
    if (planet.getDamage() + damage <= FULL_DAMAGE) {
        planet.setDamage(planet.getDamage() + damage);
    } else {
        planet.setBaseBeamTech(0);
    }
}

/// Whether the torpedoes of a Dravn fight were paid for from the starbase's stock.
bool usesBaseTorpedoes(const GSimPlanet& planet, int torpedo_type)
{
    return config.PlanetsHaveTubes() && config.UseBaseTorpsInCombat(planet.getOwner())
           && getTorpedoCost(torpedo_type) > 0;
}

} // namespace

void buildPlanetSide(VcrRecord& record, const GSimPlanet& planet, GSimMode mode)
{
    setIdentity(record.object[PLANET_SIDE], planet);
    record.object[PLANET_SIDE].picture = PLANET_PICTURE;
    if (isHostLikeMode(mode)) {
        buildHostPlanet(record, planet);
    } else {
        buildDravnPlanet(record, planet);
    }
}

void applyPlanetSide(const VcrRecord& after, GSimPlanet& planet, const VcrRecord& before, const GSimOptions& options)
{
    // Under Host this is the damage of this fight alone, because buildHostPlanet does not put any
    // earlier damage into the record. Under Dravn it includes the earlier fights, so it replaces
    // the planet's value below instead of being added.
    const int damage = after.object[PLANET_SIDE].damage;
    const int lost_fighters = before.fighters[PLANET_SIDE] - after.fighters[PLANET_SIDE];
    planet.setShield(after.shield[PLANET_SIDE]);
    if (isHostLikeMode(options.mode)) {
        applyHostLosses(planet, damage, lost_fighters);
        return;
    }

    planet.setDamage(damage);
    if (planet.hasBase()) {
        loseFighters(planet, lost_fighters);
        if (usesBaseTorpedoes(planet, before.object[PLANET_SIDE].torpedo_type)) {
            loseTorpedoes(planet, before.torpedoes[PLANET_SIDE] - after.torpedoes[PLANET_SIDE]);
        }
    }
}

void applyDravnPlanetDamage(GSimPlanet& planet)
{
    const int damage = planet.getDamage();
    // buildDravnPlanet reduces the defense by the whole damage for each fight, so storing the
    // reduced value before the last fight would count the damage twice.
    planet.setDefense(getDravnRemainder(planet.getDefense(), damage));
    if (planet.hasBase() && damage < FULL_DAMAGE) {
        planet.setBaseDefense(getDravnRemainder(planet.getBaseDefense(), damage));
    }
    planet.applyDamageToBase();
}
