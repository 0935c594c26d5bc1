/*
 * Keeps the ships of a set-up in one vector and its optional planet beside a flag, and records
 * changes instead of announcing them. Methods that add, remove or reorder units set
 * structure_changed, while changes within a unit are tracked by its own dirty mark;
 * notifyListeners turns both into signals and clears them. The non-const forms of getShip,
 * findShipById and getPlanet forward to the const ones, so that each check or search is written
 * once. An index names a ship only until the structure changes.
 */
#include "game/sim/state.h"

#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "util/translate.h"

#include <algorithm>
#include <utility>

GSimState sim_setup;

namespace {

void resetStatisticsOf(GSimObject& unit, int min_fighters)
{
    unit.stat_min_fighters = min_fighters;
    unit.stat_torpedo_hits = 0;
    unit.stat_fights = 0;
}

} // namespace

// The signals and structure_changed are left out, so a copy starts without listeners and with no
// structural change to report.
GSimState::GSimState(const GSimState& other) : ships(other.ships), planet(other.planet), has_planet(other.has_planet) {}

GSimState& GSimState::operator=(const GSimState& other)
{
    // The copying, which can throw, is done before this object is touched. The swap then sets
    // structure_changed here, which the copy itself leaves false.
    GSimState copy(other);
    swap(copy);
    return *this;
}

void GSimState::swap(GSimState& other)
{
    std::swap(ships, other.ships);
    std::swap(planet, other.planet);
    std::swap(has_planet, other.has_planet);
    structure_changed = true;
    other.structure_changed = true;
}

GSimShip& GSimState::getShip(int sid)
{
    return const_cast<GSimShip&>(std::as_const(*this).getShip(sid));
}

const GSimShip& GSimState::getShip(int sid) const
{
    // The check for a negative index comes first, so the comparison of mixed signs is sound.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
    ASSERT(sid >= 0 && sid < ships.size());
#pragma GCC diagnostic pop
    return ships[sid];
}

int GSimState::addShip()
{
    ships.emplace_back();
    structure_changed = true;
    return getNumShips() - 1;
}

void GSimState::cloneShip(int index, int new_id)
{
    // Works on a copy because the insertion below can move the ships in memory, and because the
    // original must keep its id and name.
    GSimShip clone = getShip(index);
    clone.setId(new_id);
    clone.setName(strFormat(translate("Ship %d"), new_id));
    // With three ships and index 1, the clone gets index 2 and the last ship moves to 3.
    ships.insert(ships.begin() + index + 1, clone);
    structure_changed = true;
}

void GSimState::removeShip(int index)
{
    if (index >= 0 && index < getNumShips()) {
        ships.erase(ships.begin() + index);
        structure_changed = true;
    }
}

void GSimState::swapShips(int i, int j)
{
    std::swap(getShip(i), getShip(j));
    structure_changed = true;
}

GSimShip* GSimState::findShipById(int id)
{
    return const_cast<GSimShip*>(std::as_const(*this).findShipById(id));
}

const GSimShip* GSimState::findShipById(int id) const
{
    const int index = findIndexById(id);
    return index < getNumShips() ? &ships[index] : nullptr;
}

int GSimState::findIndexById(int id) const
{
    return static_cast<int>(std::ranges::find(ships, id, &GSimShip::getId) - ships.begin());
}

int GSimState::getIndexOfShip(const GSimShip& ship) const
{
    // Compares addresses and not ids, as nothing here keeps ids unique. A copy of a ship is
    // therefore not found.
    const auto found = std::ranges::find_if(ships, [&](const GSimShip& own) { return &own == &ship; });
    return static_cast<int>(found - ships.begin());
}

bool GSimState::isShipIdUsed(int id) const
{
    return findShipById(id) != nullptr;
}

int GSimState::findUnusedShipId() const
{
    // With the ids 1, 2 and 4 in use, this gives 3. Id 0 is never tried, which leaves it free to
    // mean failure.
    for (int id = 1; id <= MAX_SHIP_ID; ++id) {
        if (!isShipIdUsed(id)) {
            return id;
        }
    }
    return 0;
}

GSimPlanet& GSimState::getPlanet()
{
    return const_cast<GSimPlanet&>(std::as_const(*this).getPlanet());
}

const GSimPlanet& GSimState::getPlanet() const
{
    ASSERT(has_planet);
    return planet;
}

void GSimState::addPlanet()
{
    planet = GSimPlanet();
    if (has_planet) {
        // Replacing a planet keeps the number of units, so it is reported as a change of the
        // planet. The mark must follow the assignment, which replaces the whole object.
        planet.markDirty();
    } else {
        has_planet = true;
        structure_changed = true;
    }
}

void GSimState::removePlanet()
{
    if (has_planet) {
        has_planet = false;
        structure_changed = true;
    }
}

void GSimState::randomizeFriendlyCodes()
{
    for (GSimShip& ship : ships) {
        ship.randomizeFriendlyCode();
    }
    if (has_planet) {
        planet.randomizeFriendlyCode();
    }
}

void GSimState::resetStatistics()
{
    for (GSimShip& ship : ships) {
        // The minimum starts at the present ammunition, so reset the statistics after the last
        // change to it.
        resetStatisticsOf(ship, ship.getAmmo());
    }
    if (has_planet) {
        resetStatisticsOf(planet, GSimPlanet::NO_MIN_FIGHTERS);
    }
}

bool GSimState::isMatchingShipList() const
{
    return std::ranges::all_of(ships, &GSimShip::isMatchingShipList);
}

PlayerSet GSimState::getOwners() const
{
    PlayerSet owners;
    for (const GSimShip& ship : ships) {
        owners += ship.getOwner();
    }
    if (has_planet) {
        owners += planet.getOwner();
    }
    return owners;
}

void GSimState::notifyListeners()
{
    // The structure goes first, so that listeners can rebuild their lists before a ship's index
    // reaches them.
    if (structure_changed) {
        sig_structure_change.raise();
        structure_changed = false;
    }
    if (has_planet && planet.isDirty()) {
        sig_planet_change.raise();
        planet.clearDirty();
    }
    for (int i = 0; i < getNumShips(); ++i) {
        if (ships[i].isDirty()) {
            sig_ship_change.raise(i);
            getShip(i).clearDirty();
        }
    }
}
