/*
 * Decides whether two units fight, from their owners, orders, friendly codes, cloaking, alliances
 * and the host configuration. isFightPossible picks the rule by the kinds of the units. Between
 * ships the question is one-sided, so it is asked in both directions, while the rule for a ship
 * and a planet covers both directions at once. None of these answers depends on whether a ship can
 * do harm, except for one racial rule about beams, so callers who care must ask hasWeapons as
 * well.
 */
#include "game/sim/attack-rules.h"

#include "game/config.h"
#include "game/race.h"
#include "game/sim/options.h"
#include "game/sim/planet.h"
#include "game/sim/ship.h"

#include <algorithm>
#include <initializer_list>

namespace {

/// No planet attacks its ships while they have beams but no fuel.
constexpr int RACE_THAT_PLAYS_DEAD = 3;

bool areOpponents(const GSimObject& a, const GSimObject& b)
{
    // Owner 0 is nobody. Classic fights give it to destroyed units, which therefore take part in
    // no further fight.
    return !a.hasFlag(sim_Deactivated) && !b.hasFlag(sim_Deactivated) && a.getOwner() != b.getOwner()
           && a.getOwner() != 0 && b.getOwner() != 0;
}

/// Whether the ship's orders are to attack that player.
bool wantsToAttack(const GSimShip& ship, int player, const GSimOptions& options)
{
    // An alliance overrides everything else, even agg_Kill. Aggressiveness can also hold a player
    // number: a ship set to 5 attacks player 5, but player 7 only if its owner's enemy settings
    // include 7.
    return isAggressive(ship) && !options.isAlly(ship.getOwner(), player)
           && (ship.getAggressiveness() == agg_Kill || ship.getAggressiveness() == player
               || options.enemy_settings.get(ship.getOwner(), player));
}

/// Whether their friendly codes keep two units at peace. Codes with a special meaning never do.
bool haveMatchingCodes(const GSimObject& a, const GSimObject& b, std::initializer_list<std::string_view> special)
{
    const simple_string code = a.getFriendlyCode();
    // Two ships that both have "abc" stay at peace, but two that both have "mkt" do not, as that
    // code is on the ships' special list.
    return code == b.getFriendlyCode() && std::ranges::find(special, code.view()) == special.end()
           && !isExtraFriendlyCode(code);
}

bool isPlanetAttacking(const GSimPlanet& planet, const GSimShip& ship, const GSimOptions& options)
{
    const simple_string code = planet.getFriendlyCode();
    // "NUK" goes for ships without regard to their fuel orders, while "ATT" spares those with
    // agg_NoFuel. Neither touches an ally.
    return !options.isAlly(planet.getOwner(), ship.getOwner())
           && (code == "NUK" || (code == "ATT" && ship.getAggressiveness() != agg_NoFuel)) && !isSafeFromPlanet(ship);
}

} // namespace

bool hasWeapons(const GSimShip& ship)
{
    return ship.getNumBeams() != 0 || ship.getNumLaunchers() != 0 || ship.getNumBays() != 0;
}

bool isAggressive(const GSimShip& ship)
{
    return ship.getAggressiveness() != agg_Passive && ship.getAggressiveness() != agg_NoFuel;
}

bool isShipAttacking(const GSimShip& a, const GSimShip& b, const GSimOptions& options)
{
    if (!areOpponents(a, b) || !wantsToAttack(a, b.getOwner(), options)) {
        return false;
    }
    // The configuration can let a cloaked ship attack, but a cloaked target is never attacked, as
    // the next test shows.
    if (a.hasFlag(sim_Cloaked) && !config.AllowCloakedShipsAttack()) {
        return false;
    }
    return !b.hasFlag(sim_Cloaked) && b.getAggressiveness() != agg_NoFuel
           && !haveMatchingCodes(a, b, {"mkt", "lfm", "NTP", "???"});
}

bool isSafeFromPlanet(const GSimShip& ship)
{
    // The first three exemptions go by the ship's race, which need not be its owner's number.
    const int race = ship.getRace();
    return (race == race_Rebel && !config.PlanetsAttackRebels())
           || (race == race_Klingon && !config.PlanetsAttackKlingons())
           || (race == RACE_THAT_PLAYS_DEAD && ship.getAggressiveness() == agg_NoFuel && ship.getNumBeams() != 0)
           || ship.hasAbility(ab_PlanetImmunity) || ship.hasFlag(sim_Cloaked);
}

bool isPlanetFight(const GSimShip& ship, const GSimPlanet& planet, const GSimOptions& options)
{
    // Cloaking rules out the fight in both directions here, whatever AllowCloakedShipsAttack says.
    if (!areOpponents(ship, planet) || ship.hasFlag(sim_Cloaked)
        || haveMatchingCodes(ship, planet, {"ATT", "NUK", "???"})) {
        return false;
    }
    return wantsToAttack(ship, planet.getOwner(), options) || isPlanetAttacking(planet, ship, options);
}

bool isFightPossible(const GSimObject& x, const GSimObject& y, const GSimOptions& options)
{
    const GSimShip* const a = x.asShip();
    const GSimShip* const b = y.asShip();
    if (a && b) {
        // Asked both ways because a peaceful ship can still be the target of the other one.
        return isShipAttacking(*a, *b, options) || isShipAttacking(*b, *a, options);
    }
    if (a) {
        return isPlanetFight(*a, *y.asPlanet(), options);
    }
    // Here x is no ship, so it is taken as the planet. Two planets give false, because b is null
    // then.
    return b && isPlanetFight(*b, *x.asPlanet(), options);
}
