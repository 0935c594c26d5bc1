/*
 * Gathers the runs of one set-up into weighted statistics. addResult() sizes the result on the
 * first run, brings run and result to one scale of weights, adds each unit's figures by comparing
 * it before and after, and files the run under its outcome class. The scales must match before
 * anything is summed, since a total is a sum of figures times weights. Units are matched by index,
 * so both states need the same units in the same order.
 */
#include "game/sim/result.h"

#include "game/sim/planet-formulas.h"
#include "game/sim/run-info.h"
#include "game/sim/state.h"
#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/translate.h"

#include <algorithm>

namespace {

// The weighted figures that rescaleResult() goes through. One that is missing here would keep its
// total on the old scale.
constexpr GSimUnitValue GSimUnitResult::*UNIT_VALUES[] = {
    &GSimUnitResult::torpedoes_fired, &GSimUnitResult::fighters_lost, &GSimUnitResult::damage,
    &GSimUnitResult::shield,          &GSimUnitResult::crew,          &GSimUnitResult::torpedo_hits,
    &GSimUnitResult::min_fighters,
};

// A 64-bit sum times a 32-bit weight needs 128 bits in between. A result that does not fit into 64
// bits sticks at the nearest limit.
int64_t narrow(__int128 wide)
{
    return static_cast<int64_t>(std::clamp<__int128>(wide, INT64_MIN, INT64_MAX));
}

void addValue(GSimUnitValue& figure, int value, const GSimRunInfo& info)
{
    // Run 0 sets both limits outright, because the 0 they start with would otherwise pass for a
    // real figure.
    const bool is_first = info.series_index == 0;
    figure.min = is_first ? value : std::min(figure.min, value);
    figure.max = is_first ? value : std::max(figure.max, value);
    // A figure of 40 in a run that weighs 3 adds 120. A run of weight 0 adds nothing here, but
    // still moves the limits.
    figure.total = narrow(figure.total + __int128{value} * info.this_weight);
}

void addCommonOutcome(GSimUnitResult& unit, const GSimObject& before, const GSimObject& after, const GSimRunInfo& info)
{
    if (after.stat_fights != 0) {
        ++unit.fights;
    }
    if (after.getOwner() != 0) {
        ++(after.getOwner() == before.getOwner() ? unit.survived : unit.captured);
    }
    addValue(unit.damage, after.getDamage(), info);
    addValue(unit.shield, after.getShield(), info);
}

void addShipOutcome(GSimUnitResult& unit, const GSimShip& before, const GSimShip& after, const GSimRunInfo& info)
{
    addCommonOutcome(unit, before, after, info);
    addValue(unit.crew, after.getCrew(), info);

    // The equipment before the run decides what the ammo is: 50 before and 38 after count as 12
    // torpedoes with launchers, or as 12 fighters with bays. The figure that does not apply still
    // gets its 0.
    const bool has_launchers = before.getNumLaunchers() != 0;
    const bool has_bays = before.getNumBays() != 0;
    const int ammo_used = before.getAmmo() - after.getAmmo();
    addValue(unit.torpedoes_fired, has_launchers ? ammo_used : 0, info);
    addValue(unit.fighters_lost, has_bays ? ammo_used : 0, info);
    if (has_launchers) {
        addValue(unit.torpedo_hits, after.stat_torpedo_hits, info);
    }
    if (has_bays) {
        addValue(unit.min_fighters, after.stat_min_fighters, info);
    }
}

/// Like a fight, this counts the planet's own fighters and those of its starbase together.
int getStartingFighters(const GSimPlanet& planet)
{
    return getPlanetFighters(planet.getDefense()) + planet.getActiveBaseFighters();
}

void addPlanetOutcome(GSimUnitResult& unit, const GSimPlanet& before, const GSimPlanet& after, const GSimRunInfo& info)
{
    addCommonOutcome(unit, before, after, info);
    addValue(unit.fighters_lost, before.getBaseFighters() - after.getBaseFighters(), info);
    addValue(unit.crew, before.getDefense() - after.getDefense(), info);
    addValue(unit.torpedo_hits, after.stat_torpedo_hits, info);

    // The marker is INT32_MAX and would swamp the total, so a planet that launched nothing counts
    // with the fighters it started with.
    const bool has_launched = after.stat_min_fighters != GSimPlanet::NO_MIN_FIGHTERS;
    addValue(unit.min_fighters, has_launched ? after.stat_min_fighters : getStartingFighters(before), info);
}

void startResult(GSimResult& result, const GSimState& state, int32_t total_weight)
{
    result.units.resize(state.getNumShips());
    if (state.hasPlanet()) {
        result.planet_index = state.getNumShips();
        result.units.emplace_back();
    }
    result.total_battle_weight = total_weight;
}

void rescaleResult(GSimResult& result, int32_t new_total)
{
    // Multiplies before it divides, so that only the last step rounds: 30 on a scale of 100
    // becomes 300 on a scale of 1000.
    const auto rescale = [&](int64_t& sum) { sum = narrow(__int128{sum} * new_total / result.total_battle_weight); };
    for (GSimUnitResult& unit : result.units) {
        for (const auto value : UNIT_VALUES) {
            rescale((unit.*value).total);
        }
    }
    // Summed anew from the rounded class weights, so that it stays exactly their sum.
    result.sum_weights = 0;
    for (GSimClassResult& outcome : result.classes) {
        rescale(outcome.weight);
        result.sum_weights += outcome.weight;
    }
    result.total_battle_weight = new_total;
}

void matchScales(GSimResult& result, GSimRunInfo& info)
{
    const int32_t total_weight = result.total_battle_weight;
    if (total_weight < info.total_weight) {
        logWarning(strFormat(translate("Simulator: changing weight from %d to %d"), total_weight, info.total_weight));
        rescaleResult(result, info.total_weight);
    } else if (info.total_weight < total_weight) {
        logWarning(
            strFormat(translate("Simulator: incoming fight weight %d, expecting %d"), info.total_weight, total_weight));
        // Changes the caller's run info too, so its weight has to be read after this.
        info.rescaleWeight(total_weight);
    }
}

void addToClass(std::vector<GSimClassResult>& classes, const GSimClassResult& run)
{
    auto place = std::ranges::find_if(classes, [&](const GSimClassResult& known) { return known.isSameClass(run); });
    if (place != classes.end()) {
        place->merge(run);
    } else {
        // insert() invalidates the old iterator and returns the new entry's place, from which the
        // sorting below goes on.
        place = classes.insert(place, run);
    }
    // Only this entry has gained weight, so moving it up past lighter ones restores the order.
    // With weights 50, 30, 30 and the last one raised to 40, it moves up once. Equal weights do
    // not swap.
    for (; place != classes.begin() && place->weight > (place - 1)->weight; --place) {
        std::iter_swap(place, place - 1);
    }
}

} // namespace

GSimClassResult::GSimClassResult(const GSimState& state, const GSimRunInfo& info)
    : weight(info.this_weight), sample(info.battles)
{
    const auto count = [this](const GSimObject& unit) {
        // Leaves out an owner for whom the array has no slot, instead of indexing past its end.
        if (counts.isValidIndex(unit.getOwner())) {
            ++counts.at(unit.getOwner());
        }
    };
    std::ranges::for_each(state.getShips(), count);
    if (state.hasPlanet()) {
        count(state.getPlanet());
    }
}

bool GSimClassResult::isSameClass(const GSimClassResult& other) const
{
    for (int owner = 1; owner <= NUM_OWNERS; ++owner) {
        if (counts.at(owner) != other.counts.at(owner)) {
            return false;
        }
    }
    return true;
}

void GSimClassResult::merge(const GSimClassResult& other)
{
    ASSERT(isSameClass(other));
    weight += other.weight;
    sample = other.sample;
}

void GSimResult::addResult(const GSimState& old_state, const GSimState& new_state, GSimRunInfo& info)
{
    ASSERT(old_state.getNumShips() == new_state.getNumShips());
    ASSERT(old_state.hasPlanet() == new_state.hasPlanet());

    GSimResult& result = *this;
    if (units.empty()) {
        // Takes over the scale of this run, so that matchScales() then finds nothing to change.
        startResult(result, old_state, info.total_weight);
    }
    matchScales(result, info);
    const int32_t total_weight = info.total_weight;
    ASSERT(result.total_battle_weight == total_weight);

    for (int i = 0; i < old_state.getNumShips(); ++i) {
        addShipOutcome(units.at(i), old_state.getShip(i), new_state.getShip(i), info);
    }
    if (old_state.hasPlanet()) {
        ASSERT(planet_index >= 0);
        addPlanetOutcome(units[planet_index], old_state.getPlanet(), new_state.getPlanet(), info);
    }
    addToClass(classes, GSimClassResult(new_state, info));
    sum_weights += info.this_weight;
    ++num_runs;
}
