/*
 * Turns units into numbers that say who fights earlier, and compares units by them. Units with
 * equal numbers are ordered by id, so the comparisons give the same sequence whatever order the
 * units came in.
 */
#include "game/sim/battle-order.h"

#include "game/config.h"
#include "game/sim/attack-rules.h"
#include "game/sim/planet.h"
#include "game/sim/ship.h"

#include <tuple>

namespace {

// The orders of the units without a numeric code.

constexpr int HOST_AGGRESSIVE_SHIP = 1000;
constexpr int HOST_PEACEFUL_SHIP = 1015;

constexpr int DRAVN_ATTACKING_PLANET = 0;
constexpr int DRAVN_ARMED_SHIP = 1000;
constexpr int DRAVN_ARMED_PLANET = 1001;
constexpr int DRAVN_UNARMED_SHIP = 1002;
constexpr int DRAVN_UNARMED_PLANET = 1003;

} // namespace

int getBattleOrderHost(const GSimShip& ship)
{
    const int value = getNumericFriendlyCodeValue(ship.getFriendlyCode());
    // A value of 0 counts as no number here, and the ship falls back to its aggressiveness. The
    // Dravn order does accept 0.
    if (value > 0 && value < NON_NUMERIC_FRIENDLY_CODE_VALUE) {
        return value;
    }
    return isAggressive(ship) ? HOST_AGGRESSIVE_SHIP : HOST_PEACEFUL_SHIP;
}

bool compareBattleOrderHost(const GSimShip& a, const GSimShip& b)
{
    const auto key = [](const GSimShip& ship) { return std::tuple(getBattleOrderHost(ship), ship.getId()); };
    return key(a) < key(b);
}

int getBattleOrderDravn(const GSimObject& unit)
{
    const simple_string code = unit.getFriendlyCode();
    const int value = getNumericFriendlyCodeValue(code);
    if (value < NON_NUMERIC_FRIENDLY_CODE_VALUE) {
        return value;
    }
    // Ships are settled here by their weapons alone, so "ATT" and "NUK" matter for planets only.
    if (const GSimShip* const ship = unit.asShip()) {
        return hasWeapons(*ship) ? DRAVN_ARMED_SHIP : DRAVN_UNARMED_SHIP;
    }
    if (config.AllowPlanetAttacks() && (code == "ATT" || code == "NUK")) {
        // Puts the planet level with a numeric code of 0 and ahead of all higher ones.
        return DRAVN_ATTACKING_PLANET;
    }
    return unit.asPlanet()->getDefense() != 0 ? DRAVN_ARMED_PLANET : DRAVN_UNARMED_PLANET;
}

bool compareBattleOrderDravn(const GSimObject& a, const GSimObject& b)
{
    const auto key = [](const GSimObject& unit) {
        // A ship and a planet can share an id. As false sorts before true, the ship then comes
        // first.
        return std::tuple(getBattleOrderDravn(unit), unit.getId(), unit.asPlanet() != nullptr);
    };
    return key(a) < key(b);
}

bool compareIdDescending(const GSimShip& a, const GSimShip& b)
{
    return a.getId() > b.getId();
}
