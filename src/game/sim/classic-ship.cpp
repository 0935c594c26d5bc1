/*
 * Translates a ship into one side of a fight record and takes the outcome back. buildShipSide
 * copies the ship as it stands, adjustShipSide then changes the record but not the ship, and
 * applyShipSide writes the result of the fight to the ship. The friendly code ties the last two
 * together: ammunition that it withholds from the record is added back afterwards. The ship's
 * code, ammunition and kind of weapons must therefore stay the same in between.
 */
#include "game/sim/classic-ship.h"

#include "game/config.h"
#include "game/game-text.h"
#include "game/hull.h"
#include "game/race.h"
#include "game/sim/attack-rules.h"
#include "game/sim/options.h"
#include "game/sim/ship.h"
#include "game/vcr/common-rules.h"
#include "game/vcr/record.h"
#include "util/math.h"

#include <algorithm>

namespace {

constexpr uint8_t CUSTOM_SHIP_PICTURE = 200;

constexpr int FED_SHIELD_BONUS = 25;
constexpr int FED_HOST_BAYS = 3;

struct WeaponCounts {
    int64_t beams;
    int64_t launchers;
    int64_t bays;
};

/// Lowers a count to the limit, but not below 0.
template <typename Count>
void limitCount(Count& count, int64_t limit)
{
    count = saturate<Count>(std::min<int64_t>(count, std::max<int64_t>(limit, 0)));
}

bool hasCrewBonus(const GSimShip& ship, const GSimOptions& options)
{
    return options.fed_crew_bonus && ship.getRace() == race_Fed;
}

int64_t getEngineShieldRate(const GSimShip& ship, const GSimOptions& options, bool against_planet)
{
    if (isHostLikeMode(options.mode)) {
        return against_planet ? 0 : options.engine_shield_bonus;
    }
    // Against a planet the option counts only if the configuration allows it, but the experience
    // modifier applies either way.
    const int64_t rate = !against_planet || config.AllowESBonusAgainstPlanets() ? options.engine_shield_bonus : 0;
    return rate + getExperienceModifier(config.EModEngineShieldBonusRate, ship.getExperienceLevel());
}

int64_t getExtraBays(const GSimShip& ship, const GSimOptions& options)
{
    if (isHostLikeMode(options.mode)) {
        return hasCrewBonus(ship, options) ? FED_HOST_BAYS : 0;
    }
    return ship.getExtraBays();
}

WeaponCounts getHostDamageLimits(const GSimShip& ship)
{
    // The division drops the fraction, so 35 damage leaves up to 7 weapons of each kind, or 12 on
    // a strong hull. The limit reaches 0 at 100 damage, on a strong hull at 150.
    const int limit = 10 - ship.getDamage() / 10 + (ship.getRace() == RACE_WITH_STRONG_HULLS ? 5 : 0);
    return {limit, limit, limit};
}

WeaponCounts getDravnDamageLimits(const GSimShip& ship)
{
    const int fatal_damage = ship.getRace() == RACE_WITH_STRONG_HULLS ? 150 : 100;
    // The limit is a share of what the hull can carry, not of what is fitted. 10 possible beams at
    // 25 damage give 10 - 2 = 8, so a ship with 6 beams still uses all of them.
    const auto working = [&](int64_t count) { return count - count * ship.getDamage() / fatal_damage; };
    // The extra bays belong to the limit because addBonuses has already put them into the record.
    const GHull* const hull = ship.getHull();
    return {working(hull ? hull->getMaxBeams() : ship.getNumBeams()),
            working(hull ? hull->getMaxLaunchers() : ship.getNumLaunchers()),
            working((hull ? hull->getNumBays() : ship.getNumBays()) + ship.getExtraBays())};
}

void addBonuses(VcrRecord& record, int side, const GSimShip& ship, const GSimOptions& options)
{
    int64_t mass = record.mass[side];
    mass += ship.getEngineShieldMass(getEngineShieldRate(ship, options, record.isPlanetBattle()));
    if (hasCrewBonus(ship, options)) {
        mass += FED_MASS_BONUS;
        record.shield[side] = saturate<int16_t>(record.shield[side] + FED_SHIELD_BONUS);
        // With this bonus, shield and damage together may not exceed 100: a shield of 60 at 20
        // damage would rise to 85 and is cut to 80.
        limitCount(record.shield[side], 100 - ship.getDamage());
    }
    record.mass[side] = saturate<int16_t>(mass);

    // A ship without bays gets none from the bonus, so it does not turn into a carrier.
    if (int16_t& bays = record.object[side].bays; bays != 0) {
        bays = saturate<int16_t>(std::max<int64_t>(bays + getExtraBays(ship, options), 0));
    }
}

void limitAmmunition(VcrRecord& record, int side, const GSimShip& ship)
{
    if (const int limit = parseTorpedoLimitCode(ship.getFriendlyCode()); limit != NO_TORPEDO_LIMIT) {
        limitCount(record.fighters[side], limit);
        limitCount(record.torpedoes[side], limit);
    }
}

void limitDamagedWeapons(VcrRecord& record, int side, const GSimShip& ship, const GSimOptions& options)
{
    if (hasCrewBonus(ship, options) || ship.hasAbility(ab_FullWeaponry)) {
        return;
    }
    const WeaponCounts limits = isHostLikeMode(options.mode) ? getHostDamageLimits(ship) : getDravnDamageLimits(ship);
    limitCount(record.object[side].beam_count, limits.beams);
    limitCount(record.launchers[side], limits.launchers);
    limitCount(record.object[side].bays, limits.bays);
}

void clearMissingWeapons(VcrRecord& record, int side)
{
    VcrObject& object = record.object[side];
    // The setters take a count without a type. Such weapons cannot fire, and the players would stop at their first
    // shot.
    if (object.torpedo_type == 0) {
        record.launchers[side] = 0;
    }
    if (object.beam_type == 0) {
        object.beam_count = 0;
    }
    // Has to follow the check of the torpedo type, which may just have set the launchers to 0; the
    // torpedoes must then go as well. The beam type is cleared after the beam count for the same
    // reason.
    if (record.launchers[side] == 0) {
        record.torpedoes[side] = 0;
        object.torpedo_type = 0;
    }
    if (object.bays == 0) {
        record.fighters[side] = 0;
    }
    if (object.beam_count == 0) {
        object.beam_type = 0;
    }
}

} // namespace

int parseTorpedoLimitCode(const simple_string& code)
{
    if (code.size() != FRIENDLY_CODE_LENGTH || !code.starts_with("NT")) {
        return NO_TORPEDO_LIMIT;
    }
    // The position in the string is the number of tens. The digit 0 stands last, at position 10,
    // and so means 100 rather than nothing; "NT7" gives 70.
    const size_t tens = std::string_view("P1234567890").find(code[2]);
    return tens == std::string_view::npos ? NO_TORPEDO_LIMIT : 10 * static_cast<int>(tens);
}

void setIdentity(VcrObject& object, const GSimObject& unit)
{
    setGameText(object.name, unit.getName());
    object.id = saturate<int16_t>(unit.getId());
    object.owner = saturate<uint8_t>(unit.getOwner());
    object.reserved = static_cast<uint8_t>(unit.getRace());
    object.experience_level = saturate<uint8_t>(unit.getExperienceLevel());
}

void buildShipSide(VcrRecord& record, int side, const GSimShip& ship)
{
    VcrObject& object = record.object[side];
    setIdentity(object, ship);
    object.damage = saturate<int16_t>(ship.getDamage());
    object.crew = saturate<int16_t>(ship.getCrew());
    record.shield[side] = saturate<int16_t>(ship.getShield());
    record.mass[side] = saturate<int16_t>(ship.getEffectiveMass());

    const GHull* const hull = ship.getHull();
    object.picture = hull ? static_cast<uint8_t>(hull->getPictureNumber()) : CUSTOM_SHIP_PICTURE;
    object.hull = hull ? static_cast<uint8_t>(hull->getId()) : 0;

    object.beam_type = saturate<int16_t>(ship.getBeamType());
    object.beam_count = saturate<uint8_t>(ship.getNumBeams());
    // A ship has one ammunition count, and bays decide that it means fighters. Launchers beside
    // bays stay out of the record.
    if (ship.getNumBays() != 0) {
        object.bays = saturate<int16_t>(ship.getNumBays());
        record.fighters[side] = saturate<int16_t>(ship.getAmmo());
    } else if (ship.getNumLaunchers() != 0) {
        object.torpedo_type = saturate<int16_t>(ship.getTorpedoType());
        record.launchers[side] = saturate<int16_t>(ship.getNumLaunchers());
        record.torpedoes[side] = saturate<int16_t>(ship.getAmmo());
    }
}

void adjustShipSide(VcrRecord& record, int side, const GSimShip& ship, const GSimOptions& options,
                    const GSimCommanderLevels& levels)
{
    // The bonuses come first, so that an unarmed ship loses its shield bonus too and the damage
    // limits see the extra bays. The clean-up needs the final counts and has to follow the limits.
    addBonuses(record, side, ship, options);
    if (!hasWeapons(ship)) {
        record.shield[side] = 0;
    }
    limitAmmunition(record, side, ship);
    limitDamagedWeapons(record, side, ship, options);
    clearMissingWeapons(record, side);
    applyCommander(record.object[side], levels);
}

void applyShipSide(const VcrRecord& after, int side, GSimShip& ship)
{
    ship.setShield(after.shield[side]);
    ship.setDamage(after.object[side].damage);
    ship.setCrew(after.object[side].crew);

    const int limit = parseTorpedoLimitCode(ship.getFriendlyCode());
    // With 80 torpedoes and "NT3", 30 went into the record and 50 stayed aboard; if 12 are left
    // after the fight, the ship has 62. Without a limit the record held the whole stock, so
    // nothing is added.
    const int kept = limit == NO_TORPEDO_LIMIT ? 0 : std::max(ship.getAmmo() - limit, 0);
    if (ship.getNumBays() != 0) {
        ship.setAmmo(kept + after.fighters[side]);
    } else if (ship.getNumLaunchers() != 0) {
        ship.setAmmo(kept + after.torpedoes[side]);
    }
}
