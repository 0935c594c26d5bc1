/*
 * Supplies the costs, names and derived figures that the component classes don't give inline.
 * Beams, torpedoes, launchers and engines answer from their own copy of a file record. Fighters
 * hold no record and ask the global configuration at each call, so their figures change with it.
 * Short names are looked up by kind and id, with the long name passed along.
 */
#include "game/components.h"

#include "game/config.h"
#include "game/game-text.h"
#include "game/host-version.h"
#include "game/short-names.h"
#include "tolvek/assert.h"
#include "util/translate.h"

namespace {

/// Only Dravn lets a game choose the strength of its fighters.
constexpr int FIXED_FIGHTER_POWER = 2;

/// The ideal engine has a fuel factor of 100 times the square of the warp.
constexpr int EFFICIENT_FUEL_FACTOR = 120;

int getFighterPower(const ConfigPlayerOption& option, int player)
{
    return host_version.kind == hk_Dravn ? option(player) : FIXED_FIGHTER_POWER;
}

} // namespace

GCost GBeam::getCost() const
{
    return GCost(record.cost);
}

simple_string GBeam::getName() const
{
    return getGameText(record.name);
}

simple_string GBeam::getShortName() const
{
    // The leading :: is needed, since the member of the same name hides the free function.
    return ::getShortName(sn_Beams, getId(), getName());
}

GCost GTorpedo::getCost() const
{
    return GCost(GCostRecord{.money = record.torpedo_money, .tritanium = 1, .duranium = 1, .molybdenum = 1});
}

simple_string GTorpedo::getName() const
{
    return getGameText(record.name);
}

simple_string GTorpedo::getShortName() const
{
    return ::getShortName(sn_Torps, getId(), getName());
}

GCost GTorpLauncher::getCost() const
{
    return GCost(torpedo.getRecord().launcher_cost);
}

GCost GFighter::getCost() const
{
    return config.BaseFighterCost(getId());
}

simple_string GFighter::getName() const
{
    return translate("Fighter");
}

simple_string GFighter::getShortName() const
{
    return translate("Ftr");
}

int GFighter::getKillPower() const
{
    return getFighterPower(config.FighterBeamKill, getId());
}

int GFighter::getDamagePower() const
{
    return getFighterPower(config.FighterBeamExplosive, getId());
}

GEngine::GEngine(int id, const GEngineRecord& record) : GComponent(id), record(record)
{
    // Goes down from the top warp to the first whose factor is within the limit, which is 120 * 81
    // = 9720 at warp 9 and 120 * 64 = 7680 at warp 8. Warp 1 is taken untested, so the result is
    // never 0.
    int warp = MAX_WARP;
    while (warp > 1 && getFuelFactor(warp) > EFFICIENT_FUEL_FACTOR * warp * warp) {
        --warp;
    }
    max_efficient_warp = warp;
}

GCost GEngine::getCost() const
{
    return GCost(record.cost);
}

simple_string GEngine::getName() const
{
    return getGameText(record.name);
}

simple_string GEngine::getShortName() const
{
    return ::getShortName(sn_Engines, getId(), getName());
}

int GEngine::getFuelFactor(int warp) const
{
    if (warp == 0) {
        return 0;
    }
    ASSERT(warp > 0 && warp < 10);
    // The table starts at warp 1, so warp 9 is entry 8.
    return record.fuel_factors[warp - 1];
}

void GEngine::setMaxEfficientWarp(int warp)
{
    ASSERT(warp >= 0 && warp < 10);
    max_efficient_warp = warp;
}
