/*
 * Predicts what the host makes of a planet: building limits, mining, population, happiness changes
 * and income, and from these the tax rates to suggest. Most formulas split by host, because Dravn
 * and the others round at different steps; the order of multiplications and divisions is therefore
 * part of the result. Overloads that take a tax and a building count answer what-if questions,
 * while the shorter ones fill in the planet's own values. The suggestions hand such what-if
 * functions to findSuggestedTax, which tries the rates one by one. Where the result is a Maybe, an
 * unknown input gives an unknown result.
 */
#include "game/univ/planet-formulas.h"

#include "game/config.h"
#include "game/host-version.h"
#include "game/player-set.h"
#include "game/tech-level-cost.h"
#include "game/univ/planet.h"
#include "util/math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

// Populations times rates can leave the range of int, so products are formed in 64 bits, and only the result is cut
// back to an int.

namespace {

/// The race that plays as that player; a number that is no player's is taken as a race.
int getRace(int player)
{
    return isPlayer(player) ? config.PlayerRace(player) : player;
}

// The player races that have rules of their own.
constexpr int RACE_BOVINOID_TAXES = 2;
constexpr int RACE_AVIAN_CLIMATE = 4;
constexpr int RACE_INSECTOID_TAXES = 6;
constexpr int RACE_CRYSTALLINE = 7;
constexpr int RACE_COLD_CLIMATE = 10;

bool isDesertRace(int player)
{
    return getRace(player) == RACE_CRYSTALLINE && config.CrystalsPreferDeserts() != 0;
}

/// The quotient rounded to the nearest integer, halves to the even one. A negative dividend is truncated.
int64_t divideRoundingToEven(int64_t x, int64_t d)
{
    const int64_t q = x / d;
    const int64_t r = x % d;
    // With a divisor of 10, 25 gives 2 and 35 gives 4. The divisor must be positive.
    return 2 * r > d || (2 * r == d && q % 2 != 0) ? q + 1 : q;
}

int toInt(int64_t value)
{
    return saturate<int>(value);
}

/// Truncates towards zero, and keeps to the range of int.
int truncateToInt(double value)
{
    // std::clamp would let NaN through, and converting that to int is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

double rootOf(double value)
{
    return value > 0 ? std::sqrt(value) : 0;
}

int getMaxNativeTax(const GPlanet& planet)
{
    if (host_version.isDravn()) {
        return 100;
    }
    switch (getRace(planet.getOwner())) {
    case RACE_INSECTOID_TAXES:
        return 20;
    case RACE_BOVINOID_TAXES:
        return 75;
    default:
        return 100;
    }
}

int getMaxColonistTax(const GPlanet& planet)
{
    return !host_version.isDravn() && getRace(planet.getOwner()) == RACE_BOVINOID_TAXES ? 75 : 100;
}

bool hasNativeRace(const GPlanet& planet, int race)
{
    const MaybeShort known = planet.getNativeRace();
    // An unknown race matches none, so no racial bonus is applied on a guess.
    return known.isKnown() && known.get() == race;
}

/// The buildings of the planet, if both kinds are known.
MaybeSignedInt getPlanetBuildings(const GPlanet& planet)
{
    const MaybeShort mines = planet.getNumBuildings(bt_Mines);
    const MaybeShort factories = planet.getNumBuildings(bt_Factories);
    if (!mines.isKnown() || !factories.isKnown()) {
        return {};
    }
    return mines.get() + factories.get();
}

/// The highest tax up to `highest` under which the happiness still recovers, if it may, else 0; then raised while
/// that changes the happiness no further, and lowered while that costs no income.
template <class Change, class Income>
int16_t findSuggestedTax(int highest, bool may_recover, int happiness, const Change& change, const Income& income)
{
    int tax = 0;
    // Happiness too low to recover starts the search at 0, so the result is the highest rate that
    // does no more harm than no tax, less whatever brings no income.
    if (may_recover) {
        const int required = getRequiredHappinessChange(happiness);
        tax = highest;
        // This relies on the change not rising with the tax. For natives with government 6, a
        // count of 10000, no buildings and a happiness of 94, the change is (700 - 85 * tax) / 100
        // and must be 1: rate 8 gives 0, rate 7 gives 105 / 100 = 1, so 7 is taken.
        while (tax > 0 && change(tax) < required) {
            --tax;
        }
    }
    // Division by 100 makes neighbouring rates share one change, so a higher rate can be free of
    // further harm.
    while (tax < highest && change(tax + 1) == change(tax)) {
        ++tax;
    }
    const int best = income(tax);
    // Income can stay flat through rounding or a cap. The lowest rate with the same income is
    // enough.
    while (tax > 0 && income(tax - 1) == best) {
        --tax;
    }
    return static_cast<int16_t>(tax);
}

} // namespace

int getTechLevelCost(const GObject& object, int level)
{
    return getTechLevelCost(object.getOwner(), level);
}

int getBuildingLimit(int clans, int threshold)
{
    if (clans <= threshold) {
        return clans;
    }
    // Up to the threshold each clan allows one building, beyond it only the root of the excess
    // counts: 600 clans allow 200 + 20 = 220 mines.
    return toInt(threshold + roundToInt(rootOf(double(int64_t{clans} - threshold))));
}

int getMaxBuildings(const GPlanet& planet, GBuildingType type, int clans)
{
    switch (type) {
    case bt_Mines:
        return getBuildingLimit(clans, 200);
    case bt_Factories:
        return getBuildingLimit(clans, 100);
    case bt_Defense:
        return getBuildingLimit(clans, 50);
    case bt_BaseDefense:
        // The clans do not matter here. Without a base and its record the limit is 0.
        return planet.hasBase() && planet.hasBaseRecord() ? config.MaximumDefenseOnBase(planet.getBaseOwner()) : 0;
    }
    return 0;
}

int getMiningYield(const GPlanet& planet, GElement mineral, int mines)
{
    // The density must be known; an unknown owner, in contrast, mines at 100 percent.
    const int64_t density = planet.getOreDensity(mineral).get();
    const int64_t rate = planet.isOwnerKnown() ? config.RaceMiningRate(planet.getOwner()) : 100;
    const MaybeInt natives = planet.getNatives();
    // Reptilian natives double the yield unless their number is known to be 0.
    const int64_t factor = hasNativeRace(planet, nr_Reptilian) && (!natives.isKnown() || natives.get() > 0) ? 2 : 1;
    if (host_version.isDravn()) {
        const int version = host_version.version;
        // Adding 50 before a division by 100 rounds to the nearest; adding 0 truncates. For
        // density 50, rate 75 and 10 mines, the first gives 38 and then 4, the second 37 and then
        // 3.
        const int64_t rounding = version >= 401000 || (version >= 305000 && version <= 399999) ? 50 : 0;
        return toInt(((density * rate + rounding) / 100 * factor * mines + rounding) / 100);
    }
    // Here the mines are multiplied in before the first rounding, and the doubling comes after the
    // last, unlike above.
    return toInt(divideRoundingToEven(divideRoundingToEven(mines * density, 100) * rate, 100) * factor);
}

MaybeInt getMaxColonists(const GPlanet& planet, int player)
{
    const bool dravn = host_version.isDravn();
    if (config.ClimateLimitsPopulation() == 0) {
        return dravn ? 250000 : 100000;
    }
    const MaybeShort temperature = planet.getTemperature();
    if (!temperature.isKnown()) {
        return {};
    }
    const int t = temperature.get();
    const int64_t slope = config.MaxColTempSlope();
    const int race = getRace(player);
    const bool desert = isDesertRace(player);

    int64_t clans = 0;
    if (dravn) {
        if (desert) {
            if (config.CrystalSinTempBehavior() == 0) {
                return t * 1000;
            }
            return t <= 14 ? toInt(t * slope / 100 + 3) : truncateToInt(std::sin(t * std::numbers::pi / 100) * 100000);
        }
        clans = t >= 85   ? slope * (100 - t) / 100 + 1
                : t <= 14 ? t * slope / 100 + 3
                          : truncateToInt(std::sin(t * std::numbers::pi / 100) * 100000);
    } else {
        if (desert) {
            return t * 1000;
        }
        // Linear ramps at both ends enclose a sine that peaks in the middle: 10 degrees give 23
        // clans, 50 give 100000, and 90 give 21.
        clans = t >= 85   ? 201 - 2 * t
                : t <= 14 ? 2 * t + 3
                          : truncateToInt(std::sin((100 - t) * 0.0314) * 100000 + 0.5);
    }

    // A floor, not a bonus: at 19 degrees the non-Dravn sine gives about 56300, which becomes
    // 90000 for this race.
    if (race == RACE_COLD_CLIMATE && t <= 19 && clans <= 89999) {
        clans = 90000;
    }
    // On a non-Dravn host, 90 degrees give these races 60 clans instead of 21.
    if ((race == RACE_AVIAN_CLIMATE || race > 8) && t >= 84 && clans <= 59) {
        clans = 60;
    }
    return toInt(clans);
}

MaybeSignedInt getColonistChange(const GPlanet& planet, int tax, int buildings)
{
    const MaybeSignedInt colonists = planet.getColonists();
    const MaybeShort temperature = planet.getTemperature();
    if (!colonists.isKnown() || !planet.isOwnerKnown() || !temperature.isKnown()) {
        return {};
    }
    // The sum is in hundredths of a happiness point. On a non-Dravn host, a tax of 5, 10000 clans,
    // 90 buildings and 50 degrees give 1000 - 400 - 100 - 30 = 470, a change of 4.
    const double base = double(1000 - 80 * int64_t{tax}) - rootOf(colonists.get());
    const int t = temperature.get();
    const bool desert = isDesertRace(planet.getOwner());
    int change = 0;
    if (host_version.isDravn()) {
        // Dravn keeps the fractions of the buildings and the climate until the end, whereas the
        // branch below drops them at the division by 3.
        const double x = base - buildings / 3.0;
        change = truncateToInt(desert ? x - (100 - t) / 0.66 : x - std::abs(t - 50) / 0.33);
    } else {
        const int64_t y = buildings / 3 + (desert ? 3 * (100 - t) : std::abs(3 * t - 150));
        change = truncateToInt(base - static_cast<double>(y));
    }
    // Truncates towards zero, so sums from -99 to 99 all mean no change.
    return change / 100;
}

MaybeSignedInt getColonistChange(const GPlanet& planet)
{
    const MaybeShort tax = planet.getColonistTax();
    const MaybeSignedInt buildings = getPlanetBuildings(planet);
    if (!tax.isKnown() || !buildings.isKnown()) {
        return {};
    }
    return getColonistChange(planet, tax.get(), buildings.get());
}

int getColonistTaxIncome(const GPlanet& planet, int tax)
{
    ASSERT(planet.isOwnerKnown() && planet.getColonists().isKnown());
    const int64_t clans = planet.getColonists().get();
    const int64_t rate = config.ColonistTaxRate(planet.getOwner());
    if (host_version.isDravn()) {
        // Halves go up here and to the even number below: 100 clans at tax 25 and a rate of 100
        // pay 3 under Dravn, 2 otherwise.
        return toInt(((clans * tax + 500) / 1000 * rate + 50) / 100);
    }
    return toInt(divideRoundingToEven(divideRoundingToEven(clans * tax, 1000) * rate, 100));
}

int getColonistIncome(const GPlanet& planet, int tax, int& remaining)
{
    const int income = getColonistTaxIncome(planet, tax);
    const int limit = config.MaxPlanetaryIncome(planet.getOwner());
    if (income < limit) {
        // What the planet's income limit still leaves: a limit of 5000 and an income of 4200 leave
        // 800.
        remaining = limit - income;
        return income;
    }
    remaining = 0;
    return limit;
}

MaybeSignedInt getNativeChange(const GPlanet& planet, int tax, int buildings)
{
    const MaybeShort government = planet.getNativeGovernment();
    const MaybeInt natives = planet.getNatives();
    if (!government.isKnown() || !natives.isKnown()) {
        return {};
    }
    // Also in hundredths. Government 5, tax 10, 100 buildings and 2500 natives give 750 - 850 - 50
    // - 50 = -200, a change of -2. The Avian bonus comes after the division, so it is 10 whole
    // points and makes that 8.
    const int64_t plain = 500 + 50 * int64_t{government.get()} - 85 * int64_t{tax};
    // NOLINTBEGIN(bugprone-integer-division): follows the host's arithmetic
    const double x = host_version.isDravn() ? static_cast<double>(plain) - buildings / 2.0
                                            : static_cast<double>(plain - buildings / 2);
    // NOLINTEND(bugprone-integer-division)
    int change = truncateToInt(x - rootOf(natives.get())) / 100;
    if (hasNativeRace(planet, nr_Avian)) {
        change += 10;
    }
    return change;
}

MaybeSignedInt getNativeChange(const GPlanet& planet)
{
    const MaybeShort tax = planet.getNativeTax();
    const MaybeSignedInt buildings = getPlanetBuildings(planet);
    if (!tax.isKnown() || !buildings.isKnown()) {
        return {};
    }
    return getNativeChange(planet, tax.get(), buildings.get());
}

int getNativeTaxIncome(const GPlanet& planet, int tax)
{
    ASSERT(planet.getNativeRace().isKnown() && planet.getNativeGovernment().isKnown());
    ASSERT(planet.getNatives().isKnown() && planet.isOwnerKnown());
    return computeNativeTaxIncome(tax, planet.getNativeRace().get(), planet.getNativeGovernment().get(),
                                  planet.getNatives().get(), planet.getOwner());
}

int computeNativeTaxIncome(int tax, int race, int government, int natives, int owner)
{
    const int64_t x = int64_t{tax} * government * natives;
    int64_t income = 0;
    if (host_version.isDravn()) {
        income = ((x + 2500) / 5000 * config.NativeTaxRate(owner) + 50) / 100;
    } else {
        // Host taxes natives at the colonists' rate.
        income = divideRoundingToEven(divideRoundingToEven(x, 5000) * config.ColonistTaxRate(owner), 100);
    }
    // Doubled after the rounding. Tax 10, government 5 and 5000 natives at a rate of 100 give 50,
    // for Insectoids 100.
    if (race == nr_Insectoid) {
        income *= 2;
    }
    return toInt(income);
}

int getNativeIncome(const GPlanet& planet, int tax, int limit)
{
    const int race = planet.getNativeRace().get();
    if (race == nr_Amorphous) {
        return 0;
    }
    // A rate above the owner's maximum counts as that maximum.
    const int64_t income = getNativeTaxIncome(planet, std::min(tax, getMaxNativeTax(planet)));
    const int64_t clans = planet.getColonists().get();
    const int owner = planet.getOwner();
    const int64_t factor = race == nr_Insectoid ? 2 : 1;
    // The colonists bound what can be collected. For Insectoids, 15 clans at a rate of 50 collect
    // up to 15 under Dravn, but 14 otherwise, where truncation precedes the doubling. Once this
    // cap holds, a higher tax brings nothing more, and findSuggestedTax goes back down.
    const int64_t cap = host_version.isDravn() ? (clans * factor * config.NativeTaxRate(owner) + 50) / 100
                                               : clans * config.ColonistTaxRate(owner) / 100 * factor;
    return toInt(std::min({income, cap, int64_t{limit}}));
}

int computeBovinoidSupplies(int natives, int owner)
{
    if (host_version.isDravn()) {
        // Only full hundreds count, and they are formed before the rate: 250 natives at a rate of
        // 50 give 1.
        return toInt(int64_t{natives / 100} * config.ProductionRate(owner) / 100);
    }
    return natives / 100;
}

int getBovinoidSupplies(const GPlanet& planet)
{
    if (!hasNativeRace(planet, nr_Bovinoid) || !planet.isOwnerKnown() || !planet.getNatives().isKnown()) {
        return 0;
    }
    return computeBovinoidSupplies(planet.getNatives().get(), planet.getOwner());
}

int getBovinoidSuppliesLimited(const GPlanet& planet)
{
    const MaybeSignedInt colonists = planet.getColonists();
    if (!hasNativeRace(planet, nr_Bovinoid) || !colonists.isKnown()) {
        return 0;
    }
    const int64_t clans = colonists.get();
    // Each clan carries one unit, under Dravn scaled by the production rate.
    const int64_t limit = host_version.isDravn() ? clans * config.ProductionRate(planet.getOwner()) / 100 : clans;
    return toInt(std::min<int64_t>(getBovinoidSupplies(planet), limit));
}

int getRequiredHappinessChange(int happiness)
{
    if (happiness >= 100) {
        return 0;
    }
    // A sixth of what is missing to 100, but at least 1, so that 97 still recovers: 70 requires 5,
    // 94 requires 1.
    return std::max((100 - happiness) / 6, 1);
}

MaybeShort getSuggestedColonistTax(const GPlanet& planet, int buildings)
{
    const MaybeSignedShort happiness = planet.getColonistHappiness();
    if (!planet.isOwnerKnown() || !planet.getColonists().isKnown() || !planet.getColonistTax().isKnown()
        || !happiness.isKnown() || !planet.getTemperature().isKnown()) {
        return {};
    }
    // The checks above cover each input that getColonistChange needs, so its result is known for
    // every rate tried.
    const auto change = [&](int tax) { return getColonistChange(planet, tax, buildings).get(); };
    const auto income = [&](int tax) {
        int remaining = 0;
        return getColonistIncome(planet, tax, remaining);
    };

    const bool may_recover = happiness.get() > 69;
    return findSuggestedTax(getMaxColonistTax(planet), may_recover, happiness.get(), change, income);
}

MaybeShort getSuggestedNativeTax(const GPlanet& planet, int buildings)
{
    const MaybeSignedShort happiness = planet.getNativeHappiness();
    const MaybeInt natives = planet.getNatives();
    if (!planet.isOwnerKnown() || !planet.getColonists().isKnown() || !planet.getNativeRace().isKnown()
        || !natives.isKnown() || !planet.getNativeGovernment().isKnown() || !happiness.isKnown()
        || natives.get() <= 0) {
        return {};
    }
    const auto change = [&](int tax) { return getNativeChange(planet, tax, buildings).get(); };
    // INT_MAX lifts the planet's income limit, leaving the tax and the colonists' cap to decide.
    // Amorphous natives yield 0 at every rate, which brings their suggestion down to 0.
    const auto income = [&](int tax) { return getNativeIncome(planet, tax, INT_MAX); };

    const bool may_recover = happiness.get() >= 70 && !hasNativeRace(planet, nr_Amorphous);
    return findSuggestedTax(getMaxNativeTax(planet), may_recover, happiness.get(), change, income);
}

MaybeShort getHighestNativeTax(const GPlanet& planet, int min_change)
{
    const MaybeShort government = planet.getNativeGovernment();
    const MaybeInt natives = planet.getNatives();
    if (!planet.isOwnerKnown() || !planet.getNativeRace().isKnown() || !natives.isKnown() || !government.isKnown()) {
        return {};
    }
    if (natives.get() == 0 || hasNativeRace(planet, nr_Amorphous)) {
        return 0;
    }
    const int bonus = hasNativeRace(planet, nr_Avian) ? 10 : 0;
    // Going down from the maximum makes the first match the highest rate.
    for (int tax = getMaxNativeTax(planet); tax >= 1; --tax) {
        // Starting from 450 instead of 500 equals getNativeChange with 100 buildings.
        const double plain = double(450 + 50 * int64_t{government.get()} - 85 * int64_t{tax});
        if (truncateToInt(plain - rootOf(natives.get())) / 100 + bonus >= min_change) {
            return static_cast<int16_t>(tax);
        }
    }
    // No rate from 1 up reaches the wanted change, so 0 does not promise it either.
    return 0;
}

int getStepPercentage(int level)
{
    if (host_version.isDravn()) {
        return level >= 70 ? 5 : level < 50 ? 40 : 20;
    }
    // Falls by one per level and stays at 5 from level 90 on. Level 60 gives 35 here, but 20 under
    // Dravn.
    return level > 90 ? 5 : 95 - level;
}
