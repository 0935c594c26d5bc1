/*
 * Translates ships and planets into the records that a fleet battle works with, and writes the
 * results back afterwards. On the way in, values are clamped to the record's 16-bit fields and
 * bonuses for mass, bays and experience are worked in. On the way out, shield, damage and crew are
 * replaced, while ammunition is reduced by what was used up, because the record may hold less than
 * the unit owns, or a mixed stock converted to one type. Ownership changes follow from the ending
 * status, which must be set by then.
 */
#include "game/sim/fleet-units.h"

#include "game/config.h"
#include "game/game-text.h"
#include "game/hull.h"
#include "game/race.h"
#include "game/sim/battle-order.h"
#include "game/sim/planet-formulas.h"
#include "game/sim/planet.h"
#include "game/sim/ship.h"
#include "util/math.h"
#include "vusk/generator.h"
#include "vusk/ship.h"

#include <algorithm>

namespace {

// Shifts battle orders so that the bands start at 1. An order of 250 becomes key 350 in band 3;
// 999 becomes 1099 in band 10, where all higher ones end up too.
constexpr int ORDER_KEY_OFFSET = 100;

/// Puts the units without a numeric code into the last band of those that have one.
constexpr int MAX_ORDER_KEY = 1099;

// Negative values become 0 and large ones stop at the maximum: 40000 is stored as 32767. The wide
// parameter lets callers pass sums that would not fit the field.
int16_t toField(int64_t value, int max = INT16_MAX)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, 0, max));
}

/// The setters take a count with any type. Only a type of the ship list can be played, so weapons of another are none.
int16_t toWeaponCount(int64_t count, int type, int num_types, int max)
{
    return type > 0 && type <= num_types ? toField(count, max) : 0;
}

FleetWorkItem startItem(GSimObject& unit)
{
    FleetWorkItem item;
    item.unit = &unit;
    item.order_key = std::min(getBattleOrderDravn(unit) + ORDER_KEY_OFFSET, MAX_ORDER_KEY);
    setGameText(item.record.name, unit.getName());
    item.record.id = saturate<int16_t>(unit.getId());
    item.record.player = toField(unit.getOwner());
    item.record.experience_level = toField(unit.getExperienceLevel());
    return item;
}

int64_t getCombatMass(const GSimShip& ship)
{
    // The experience modifier is added even where the configuration turns the general engine
    // shield bonus off.
    int64_t rate = config.AllowEngineShieldBonus() ? config.EngineShieldBonusRate(ship.getOwner()) : 0;
    rate += getExperienceModifier(config.EModEngineShieldBonusRate, ship.getExperienceLevel());
    const bool has_crew_bonus = config.AllowFedCombatBonus() && ship.getRace() == race_Fed;
    return ship.getEffectiveMass() + ship.getEngineShieldMass(rate) + (has_crew_bonus ? FED_MASS_BONUS : 0);
}

int64_t getPlanetBays(const GSimPlanet& planet)
{
    const int64_t bays = getPlanetFighters(planet.getDefense()) + (planet.hasBase() ? STARBASE_BAYS : 0);
    // Experience only enlarges an existing number of bays; a planet with none stays without.
    return bays == 0 ? 0 : bays + getExperienceModifier(config.EModExtraFighterBays, planet.getExperienceLevel());
}

bool hasChangedHands(const VuskShip& unit)
{
    // The status holds either a special code or the number of the new owner. Destruction counts as
    // a change here too.
    return unit.data.ending_status != ves_Survived && unit.data.ending_status != unit.data.player;
}

void applyFleetStatistics(const VuskShip& unit, GSimObject& object)
{
    object.stat_torpedo_hits += unit.status.torp_hits;
    object.stat_min_fighters = std::min(object.stat_min_fighters, unit.status.min_ftrs_in);
    ++object.stat_fights;
}

/// Takes one torpedo of every type in turn, as long as the money covers it.
void spendTorpedoes(GSimPlanet& planet, int64_t money)
{
    // Ends after a round in which nothing was affordable or left. With money 30 and two torpedoes
    // each of cost 5 and 10, the first round takes 15 and the second the rest. Money that buys no
    // further torpedo is dropped.
    for (bool found = true; found && money > 0;) {
        found = false;
        for (int type = 1; type <= NUM_TORPS; ++type) {
            const int count = planet.getNumBaseTorpedoes(type);
            if (count > 0 && getTorpedoCost(type) <= money) {
                planet.setNumBaseTorpedoes(type, count - 1);
                money -= getTorpedoCost(type);
                found = true;
            }
        }
    }
}

} // namespace

FleetWorkItem buildFleetShipItem(GSimShip& ship)
{
    FleetWorkItem item = startItem(ship);
    VuskShipRecord& record = item.record;
    record.damage = toField(ship.getDamage());
    record.shield = toField(ship.getShield());
    record.crew = toField(ship.getCrew());
    record.hull = toField(ship.getHull() ? ship.getHullType() : 0);
    record.mass = toField(getCombatMass(ship));

    record.beam_type = toField(ship.getBeamType());
    record.num_beams = toWeaponCount(ship.getNumBeams(), ship.getBeamType(), NUM_BEAMS, VUSK_MAX_BEAMS);
    record.torpedo_type = toField(ship.getTorpedoType());
    record.num_launchers = toWeaponCount(ship.getNumLaunchers(), ship.getTorpedoType(), NUM_TORPS, VUSK_MAX_LAUNCHERS);
    // Extra bays count only on a ship that has bays of its own.
    if (ship.getNumBays() != 0) {
        record.num_bays = toField(ship.getNumBays() + ship.getExtraBays(), VUSK_MAX_BAYS);
    }
    // Ammunition is a single count, and the launchers decide which field it goes to. With this
    // code none is entered, so the ship keeps all of it.
    if (ship.getFriendlyCode() != "NTP") {
        (ship.getNumLaunchers() != 0 ? record.num_torpedoes : record.num_fighters) = toField(ship.getAmmo());
    }

    completeRecord(record);
    return item;
}

FleetWorkItem buildFleetPlanetItem(GSimPlanet& planet)
{
    const int defense = planet.getDefense();
    // Mass, beams and launchers go by both defenses together, but the weapon types and the
    // planet's own fighters go by its own defense alone.
    const int total_defense = defense + planet.getActiveBaseDefense();

    FleetWorkItem item = startItem(planet);
    VuskShipRecord& record = item.record;
    record.flags = vsf_Planet;
    record.shield = 100;
    record.mass = toField(PLANET_BASE_MASS + total_defense);

    record.beam_type = toField(planet.getBeamType(defense));
    record.num_beams = toField(getPlanetBeams(total_defense, config.AllowAlternativeCombat()));
    record.torpedo_type = toField(planet.getTorpedoType(defense));
    record.num_launchers = toField(config.PlanetsHaveTubes() ? getPlanetLaunchers(total_defense) : 0);
    // Needs the launchers and torpedo type set above. Four launchers at 3 torpedoes each give 12,
    // plus the base's stock expressed in that type.
    record.num_torpedoes = toField(int64_t{record.num_launchers} * config.PlanetaryTorpsPerTube(planet.getOwner())
                                   + (planet.hasBase() ? planet.getBaseTorpedoesAsType(record.torpedo_type) : 0));
    record.num_bays = toField(getPlanetBays(planet), VUSK_MAX_BAYS);
    record.num_fighters = toField(getPlanetFighters(defense) + planet.getActiveBaseFighters());

    completeRecord(record);
    return item;
}

void applyFleetShipResult(const VuskShip& unit, GSimShip& ship)
{
    ship.setShield(roundToInt(unit.status.shield));
    ship.setDamage(roundToInt(unit.status.damage));
    ship.setCrew(roundToInt(unit.status.crew));

    // By the difference, so that what never entered the battle stays aboard.
    const int used = unit.data.num_launchers != 0 ? unit.data.num_torpedoes - unit.status.torps
                                                  : unit.data.num_fighters - unit.status.ftrs_in;
    // If 100 torpedoes were entered and 30 are left, 70 are taken off.
    ship.setAmmo(ship.getAmmo() - used);

    // Must be tested before hasChangedHands, which is also true for a destroyed ship and would
    // lead to a capture.
    if (unit.data.ending_status == ves_Destroyed) {
        ship.setOwner(0);
        ship.setAggressiveness(agg_Passive);
    } else if (hasChangedHands(unit)) {
        ship.captureBy(unit.data.ending_status);
    }
    applyFleetStatistics(unit, ship);
}

void applyFleetPlanetResult(const VuskShip& unit, GSimPlanet& planet)
{
    planet.setDamage(roundToInt(unit.status.damage));
    planet.setShield(roundToInt(unit.status.shield));
    planet.applyDamageToBase();
    if (planet.hasBase()) {
        const int lost_fighters = unit.data.num_fighters - unit.status.ftrs_in;
        // The battle's count includes the planet's own fighters, so more can be lost than the base
        // holds: 30 lost of 20 leaves 0.
        planet.setBaseFighters(std::max(planet.getBaseFighters() - lost_fighters, 0));
        if (const int64_t fired = unit.data.num_torpedoes - unit.status.torps; fired > 0) {
            // The base's torpedoes of all types fought as one type, so those fired are turned into
            // money and paid from the real stock. A sum above the stock's worth empties it.
            spendTorpedoes(planet, fired * getTorpedoCost(unit.data.torpedo_type));
        }
    }

    if (hasChangedHands(unit)) {
        // A destroyed planet goes to nobody. Defense and shield are cleared after the battle's
        // shield was stored, so that these zeros remain.
        planet.captureBy(unit.data.ending_status == ves_Destroyed ? 0 : unit.data.ending_status);
        planet.setDefense(0);
        planet.setShield(0);
    }
    applyFleetStatistics(unit, planet);
}
