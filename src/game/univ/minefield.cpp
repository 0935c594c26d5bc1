/*
 * Turns sightings of minefields into their present state and keeps the fields of a universe by id.
 * A sighting changes just the scan values; units and radius follow when updateToTurn runs, so it
 * must come between setData and a reader of either. The container owns the fields and sends each
 * removal through one erase, whose signal lets GMinefieldType move its current index on.
 */
#include "game/univ/minefield.h"

#include "game/config.h"
#include "game/host-version.h"
#include "game/race-names.h"
#include "game/univ/universe.h"
#include "tolvek/format.h"
#include "util/translate.h"

#include <cmath>
#include <memory>

GMinefield::GMinefield(int id, int report_kind) : id(id), report_kind(report_kind) {}

simple_string GMinefield::getName() const
{
    return strFormat(translate(is_web ? "Web Mine Field #%d (%s)" : "Mine Field #%d (%s)"), id,
                     race_names.getShortName(owner));
}

void GMinefield::setData(int x, int y, int new_owner, int new_units, int turn)
{
    setData(x, y, new_owner, new_units, turn, is_web);
}

void GMinefield::setData(int x, int y, int new_owner, int new_units, int turn, bool web)
{
    if (!isPossibleUnits(new_units)) {
        return;
    }
    // This compares with the old values, so it must precede the assignments below. A second report
    // of one turn leaves the previous sighting alone. With 1000 units seen in turn 5 and 900 in
    // turn 7 at the same place, the previous sighting becomes turn 5 with 1000.
    if (turn != scan_turn) {
        if (position == GPoint{x, y}) {
            previous_turn = scan_turn;
            previous_units = scan_units;
        } else {
            previous_turn = 0;
            previous_units = 0;
        }
    }
    position = {x, y};
    owner = new_owner;
    scan_units = new_units;
    scan_turn = turn;
    is_web = web;
}

void GMinefield::updateToTurn(const GUniverse& universe)
{
    // Starting from the scan, not from `units`, lets this run repeatedly without decaying twice.
    // Each turn is rounded by itself: at a rate of 5, 100 units become 95, then 90 (from 90.25),
    // and the radius 9.
    int count = scan_units;
    for (int turn = scan_turn; turn < universe.getTurnNumber(); ++turn) {
        count = decayUnits(count);
    }
    units = count;
    radius = static_cast<int>(std::sqrt(static_cast<double>(units)));
}

int GMinefield::decayUnits(int count) const
{
    const int rate = is_web ? config.WebMineDecayRate(owner) : config.MineDecayRate(owner);
    // Wide, and never below nothing: a host may decay by more than all.
    const int64_t product = int64_t{count} * (100 - rate);
    if (product <= 0) {
        return 0;
    }
    const int64_t quotient = product / 100;
    if (host_version.kind == hk_Dravn) {
        return static_cast<int>(quotient);
    }
    // The other hosts round to the nearest, and a half to the even one.
    const int64_t remainder = product % 100;
    // The parity of the quotient settles a half: 28.50 gives 100 and stays 28, 47.50 gives 101 and
    // becomes 48.
    return static_cast<int>(2 * remainder + quotient % 2 >= 101 ? quotient + 1 : quotient);
}

int GMinefield::getUnitsForNextTurn() const
{
    return host_version.kind == hk_Dravn ? decayUnits(units) : units;
}

double GMinefield::getSurvivalProbability(double distance, bool cloaked, int player) const
{
    // The odds are per light year, and those for cloaked ships come in tenths of a percent. Webs
    // ignore the cloak. Odds of 1 percent over 10 light years leave 0.99^10, about 0.90.
    const double odds = is_web    ? config.WebMineHitOdds(player) * 0.01
                        : cloaked ? config.MineHitOddsWhenCloakedX10(player) * 0.001
                                  : config.MineHitOdds(player) * 0.01;
    if (odds <= 0) {
        return 1;
    }
    if (odds >= 1) {
        return 0;
    }
    return std::pow(1 - odds, distance);
}

void GMinefield::raiseReportKind(int kind)
{
    if (kind > report_kind) {
        report_kind = kind;
    }
}

GMinefieldContainer::~GMinefieldContainer()
{
    clear();
}

GMinefield* GMinefieldContainer::getOrCreate(int id, int report_kind)
{
    if (GMinefield* existing = find(id)) {
        existing->raiseReportKind(report_kind);
        return existing;
    }
    auto minefield = std::make_unique<GMinefield>(id, report_kind);
    // The unique_ptr keeps ownership until the map holds the pointer, so a failing insertion leaks
    // nothing.
    minefields.emplace(id, minefield.get());
    return minefield.release();
}

GMinefield* GMinefieldContainer::find(int id) const
{
    const auto it = minefields.find(id);
    return it == minefields.end() ? nullptr : it->second;
}

GMinefieldContainer::iterator GMinefieldContainer::erase(iterator it)
{
    const int id = it->first;
    const std::unique_ptr<GMinefield> minefield(it->second);
    // The entry goes before the signal, so listeners that search for a successor cannot find this
    // field. The object itself lives until the return.
    it = minefields.erase(it);
    sig_erase.raise(id);
    return it;
}

void GMinefieldContainer::erase(int id)
{
    if (const auto it = minefields.find(id); it != minefields.end()) {
        erase(it);
    }
}

void GMinefieldContainer::clear()
{
    for (auto it = minefields.begin(); it != minefields.end();) {
        it = erase(it);
    }
}

GMinefieldType::GMinefieldType() : GIndexedObjectType(MAX_MINEFIELD_ID) {}

bool GMinefieldType::isExistant(int index) const
{
    return isInRange(index) && getUniverse()->getMinefields().find(index) != nullptr;
}

GObject* GMinefieldType::getObjectByIndex(int index) const
{
    return getUniverse()->getMinefields().find(index);
}

void GMinefieldType::connectUniverse()
{
    if (GUniverse* universe = getUniverse()) {
        conn_universe_erase = universe->getMinefields().sig_erase.add(this, &GMinefieldType::onMinefieldErase);
    } else {
        conn_universe_erase = nullptr;
    }
}

void GMinefieldType::onMinefieldErase(int id)
{
    // With fields 3, 7 and 9, erasing the current 7 selects 9, and erasing 9 then wraps to 3.
    if (id == getCurrentIndex()) {
        setCurrentIndex(getNextWrap(getCurrentIndex(), false));
    }
}
