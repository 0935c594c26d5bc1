/*
 * Holds the planets, ships, ion storms and minefields of a game by id, answers what lies at a
 * point of the map, and takes in data from messages. createObjects makes the blank objects that
 * the lookups hand out; postprocess, run once they are filled, combines their data, marks what is
 * playable and brings minefields and ufos to the current turn. From then on a new minefield report
 * is brought up to date at once. notifyListeners passes on changes, first for single objects and
 * then for the universe as a whole.
 */
#include "game/univ/universe.h"

#include "game/config.h"
#include "game/host-version.h"
#include "game/univ/ion-storm.h"
#include "game/univ/map-geometry.h"
#include "game/univ/message-info.h"
#include "game/univ/planet-sets.h"
#include "game/univ/planet.h"
#include "game/univ/score-database.h"
#include "game/univ/ship-sets.h"
#include "game/univ/ship.h"
#include "game/univ/statistics-file.h"
#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "util/translate.h"

#include <exception>

namespace {

/// Under other hosts than Dravn, a gravity well reaches this far (squared), from planet to planet.
constexpr int64_t HOST_GRAVITY_WELL_SQUARED = 9;

/// Minefield ids and the owners whose race names exist.
constexpr int MAX_MINEFIELD_ID = GMinefieldType::MAX_MINEFIELD_ID;
constexpr int MAX_MINEFIELD_OWNER = NUM_OWNERS;

/// The report kind of a minefield report that names none.
constexpr int DEFAULT_MINEFIELD_REPORT_KIND = 3;

/// Calls notifyIfDirty on every dirty member of the set; true when there was one.
bool notifyMembers(GObjectType& set, GUniverse& universe)
{
    // The set needs its universe before it can be walked. Index 0 is no member: it starts the walk
    // and also ends it.
    set.setUniverse(&universe);
    bool any = false;
    for (int index = set.getNextNoWrap(0, false); index != 0; index = set.getNextNoWrap(index, false)) {
        GObject* object = set.getObjectByIndex(index);
        if (object->isDirty()) {
            object->notifyIfDirty();
            any = true;
        }
    }
    return any;
}

} // namespace

GUniverse::GUniverse() = default;

GUniverse::~GUniverse()
{
    clearObjects();
}

void GUniverse::createObjects()
{
    // Also resets is_postprocessed, so minefield reports that arrive while the new objects are
    // being filled wait for postprocess.
    clearObjects();
    for (int id = 1; id <= NUM_PLANETS; ++id) {
        planets[id - 1] = std::make_unique<GPlanet>(id);
    }
    for (int id = 1; id <= NUM_SHIPS; ++id) {
        ships[id - 1] = std::make_unique<GShip>(id);
    }
    for (int id = 1; id <= NUM_STORMS; ++id) {
        ion_storms[id - 1] = std::make_unique<GIonStorm>(id);
    }
    minefields.clear();
}

void GUniverse::clearObjects()
{
    for (auto& planet : planets) {
        planet.reset();
    }
    for (auto& ship : ships) {
        ship.reset();
    }
    for (auto& storm : ion_storms) {
        storm.reset();
    }
    minefields.clear();
    is_postprocessed = false;
}

// The id must be in 1..NUM_PLANETS, which is why callers with ids from outside check first. The
// result is null while the objects have not been created.
GPlanet* GUniverse::getPlanet(int id)
{
    ASSERT(id > 0 && id <= NUM_PLANETS);
    return planets[id - 1].get();
}

const GPlanet* GUniverse::getPlanet(int id) const
{
    ASSERT(id > 0 && id <= NUM_PLANETS);
    return planets[id - 1].get();
}

GShip* GUniverse::getShip(int id)
{
    ASSERT(id > 0 && id <= NUM_SHIPS);
    return ships[id - 1].get();
}

const GShip* GUniverse::getShip(int id) const
{
    ASSERT(id > 0 && id <= NUM_SHIPS);
    return ships[id - 1].get();
}

GIonStorm* GUniverse::getIonStorm(int sid)
{
    ASSERT(sid > 0 && sid <= NUM_STORMS);
    return ion_storms[sid - 1].get();
}

const GIonStorm* GUniverse::getIonStorm(int sid) const
{
    ASSERT(sid > 0 && sid <= NUM_STORMS);
    return ion_storms[sid - 1].get();
}

// A planet exactly at the point wins over any gravity well around it; 0 means neither was found.
int GUniverse::findPlanetAt(GPoint pt, bool gravity) const
{
    const int planet = findExactPlanetAt(pt);
    return planet == 0 && gravity ? findGravityPlanet(pt) : planet;
}

int GUniverse::findExactPlanetAt(GPoint pt) const
{
    // Planets are compared by exact position, so a point given outside the map's canonical range
    // must first be brought into it. If several visible planets share the point, the lowest id is
    // returned.
    pt = getCanonicalLocation(pt);
    for (const auto& planet : planets) {
        if (planet && planet->isVisible() && planet->getPosition() == pt) {
            return planet->getId();
        }
    }
    return 0;
}

int GUniverse::findGravityPlanet(GPoint pt) const
{
    if (config.AllowGravityWells() == 0) {
        return 0;
    }
    if (host_version.kind == hk_Dravn) {
        const int64_t range = config.GravityWellRange();
        const int64_t range_squared = range * range;
        // Counts down, so where wells overlap the planet with the highest id wins.
        for (int id = NUM_PLANETS; id > 0; --id) {
            const GPlanet* planet = planets[id - 1].get();
            if (!planet || !planet->isVisible()) {
                continue;
            }
            if (config.RoundGravityWells() != 0) {
                // The round well compares the distance, the square one each axis by itself. With a
                // range of 3, a point 3 across and 1 up is outside the round well (9 + 1 > 9) but
                // inside the square one (9 and 1).
                if (getWrappedSquaredDistance(planet->getPosition(), pt) <= range_squared) {
                    return id;
                }
            } else {
                // Measures from the copy of the planet nearest to the point, so that a well
                // reaches across the map's seam. The differences are widened to 64 bits before
                // they are squared.
                const GPoint image = getNearestImage(planet->getPosition(), pt.x, pt.y);
                const int64_t dx = int64_t{image.x} - pt.x;
                const int64_t dy = int64_t{image.y} - pt.y;
                if (dx * dx <= range_squared && dy * dy <= range_squared) {
                    return id;
                }
            }
        }
        return 0;
    }

    // The host moves a ship into each well in turn, so one well can pass it on to the next.
    int result = 0;
    GPoint reference = pt;
    // Goes by ascending id, and the order matters. From (100,100), planet 5 at (103,100) is 9 away
    // squared and becomes the reference; planet 9 at (106,100) is then 9 from there and is the
    // result. With the two positions swapped, planet 5 would be 36 away and skipped, and planet 9
    // would be reached directly.
    for (const auto& planet : planets) {
        if (planet && planet->isVisible()
            && getSquaredDistance(planet->getPosition(), reference) <= HOST_GRAVITY_WELL_SQUARED) {
            result = planet->getId();
            reference = planet->getPosition();
        }
    }
    return result;
}

int GUniverse::findShipAt(GPoint pt) const
{
    pt = getCanonicalLocation(pt);
    for (const auto& ship : ships) {
        if (ship && ship->isVisible() && ship->getPosition() == pt) {
            return ship->getId();
        }
    }
    return 0;
}

int GUniverse::countPlayableShipsAt(GPoint pt) const
{
    pt = getCanonicalLocation(pt);
    int count = 0;
    for (const auto& ship : ships) {
        if (ship && ship->isVisible() && ship->isPlayable() && ship->getPosition() == pt) {
            ++count;
        }
    }
    return count;
}

// Looks for a playable ship whose mission is to tow this one. A ship that names itself as its
// target does not count, and tows by ships that are not playable go unnoticed.
bool GUniverse::isTowed(int ship_id) const
{
    for (const auto& ship : ships) {
        if (ship && ship->getId() != ship_id && ship->isPlayable() && ship->getMission().getRaw() == MISSION_TOW
            && ship->getTowTarget().getRaw() == ship_id) {
            return true;
        }
    }
    return false;
}

simple_string GUniverse::getPlanetName(int planet_id, int flags) const
{
    const GPlanet* planet = getPlanet(planet_id);
    // An id in range without an object still gets a name, such as "? (#12)".
    const simple_string name = planet ? planet->getName() : simple_string("?");
    const bool orbit = (flags & ln_Orbit) != 0;
    const bool long_form = (flags & ln_Long) != 0;
    const char* format = orbit ? (long_form ? "Orbit of %s (Planet #%d)" : "Orbit of %s (#%d)")
                               : (long_form ? "%s (Planet #%d)" : "%s (#%d)");
    return strFormat(translate(format), name, planet_id);
}

// Tries the most exact description first: a planet at the point, then a ship, then a gravity well,
// then bare coordinates. Ships and wells are tried only when their flags ask for them, and
// ln_NoDeepSpace gives an empty text in place of coordinates.
simple_string GUniverse::getLocationName(GPoint pt, int flags) const
{
    if (const int planet = findExactPlanetAt(pt)) {
        return getPlanetName(planet, flags);
    }
    if ((flags & ln_Ships) != 0) {
        if (const int ship = findShipAt(pt)) {
            return getShip(ship)->getLongName();
        }
    }
    if ((flags & ln_GravityWells) != 0) {
        if (const int planet = findGravityPlanet(pt)) {
            // Without ln_Orbit, since the point is beside the planet; otherwise the text would
            // read "near Orbit of ...".
            return strFormat(translate("near %s"), getPlanetName(planet, flags & ~ln_Orbit));
        }
    }
    if ((flags & ln_NoDeepSpace) != 0) {
        return {};
    }
    if ((flags & ln_Long) != 0) {
        return strFormat(translate("Deep Space (%d,%d)"), pt.x, pt.y);
    }
    return strFormat("(%d,%d)", pt.x, pt.y);
}

// Expects turn_number and the loaded data to be in place, as minefields, ufos and drawings are all
// judged by the current turn.
void GUniverse::postprocess(PlayerSet playing, PlayerSet available)
{
    playing_players = playing;
    available_players = available;

    for (const auto& planet : planets) {
        if (planet) {
            // Comes before setPlayable, which has to judge visibility and owner by the combined
            // data.
            planet->combine();
            planet->setPlayable(planet->isVisible() && planet->hasPlanetData() && playing.contains(planet->getOwner()));
        }
    }
    for (const auto& ship : ships) {
        if (ship) {
            ship->combine();
            // A visible ship of a playing owner is still not playable unless its kind is
            // CurrentShip.
            ship->setPlayable(ship->isVisible() && ship->getKind() == CurrentShip
                              && playing.contains(ship->getOwner()));
        }
    }
    for (auto it = minefields.begin(); it != minefields.end();) {
        // Visibility is asked after the update, because a field may no longer be visible once it
        // is brought to this turn. erase gives the next iterator, so the loop must not advance
        // again in that case.
        it->second->updateToTurn(*this);
        it = it->second->isVisible() ? std::next(it) : minefields.erase(it);
    }
    ufos.postprocess(*this);
    // The checks get the whole universe, so they run in passes of their own, after all ships and
    // planets are combined and minefields and ufos are up to date.
    for (const auto& ship : ships) {
        if (ship) {
            ship->internalCheck(*this);
        }
    }
    for (const auto& planet : planets) {
        if (planet) {
            planet->internalCheck(*this);
        }
    }
    drawings.eraseExpired(turn_number);
    is_postprocessed = true;
}

void GUniverse::computePlanetShipFlags()
{
    // Clears all planets before any ship is added: the flags gather over several ships, and those
    // of a ship that has left must not remain.
    for (const auto& planet : planets) {
        if (planet) {
            planet->clearShipFlags();
        }
    }
    for (const auto& ship : ships) {
        if (ship && ship->isVisible() && ship->getOrbitPlanet() != 0) {
            if (GPlanet* planet = getPlanet(ship->getOrbitPlanet())) {
                planet->addShipFlags(*ship);
            }
        }
    }
}

void GUniverse::addMessageInformation(const GMessageInformation& info)
{
    switch (info.kind) {
    case msg_Planet:
    case msg_Starbase:
        // Message ids are not known to be in range, and getPlanet asserts that they are.
        if (isValidPlanetId(info.id)) {
            if (GPlanet* planet = getPlanet(info.id)) {
                planet->addMessageInformation(info);
            }
        }
        break;
    case msg_Minefield:
        addMinefieldInformation(info);
        break;
    case msg_Configuration:
        addConfigurationInformation(info);
        break;
    case msg_Score:
        // The scores are filed under the current timestamp, so a message from another turn must
        // not be added.
        if (isStatisticsFileLoaded() && info.turn == turn_number) {
            getStatisticsFile().addMessageScores(info, timestamp);
        }
        break;
    default:
        break;
    }
}

void GUniverse::addMinefieldInformation(const GMessageInformation& info)
{
    // -1 stands for a value that the message did not give. For x, y, owner and type it fails the
    // check below, so an incomplete report is dropped; the report kind has a default instead.
    int x = -1, y = -1, owner = -1, units = -1, type = -1;
    int report_kind = DEFAULT_MINEFIELD_REPORT_KIND;
    for (const Object* value : info.values) {
        const auto* number = dynamic_cast<const GMessageIntValue*>(value);
        if (!number) {
            continue;
        }
        switch (number->getIndex()) {
        case mi_X:
            x = number->getValue();
            break;
        case mi_Y:
            y = number->getValue();
            break;
        case mi_Owner:
            owner = number->getValue();
            break;
        case mi_MineUnits:
            units = number->getValue();
            break;
        case mi_MineReportKind:
            report_kind = number->getValue();
            break;
        case mi_MineType:
            type = number->getValue();
            break;
        default:
            break;
        }
    }
    // A report of an owner without a name, or of an id that no set can show, is not believed.
    if (x <= 0 || y <= 0 || owner <= 0 || owner > MAX_MINEFIELD_OWNER || type < 0 || !GMinefield::isPossibleUnits(units)
        || info.id <= 0 || info.id > MAX_MINEFIELD_ID) {
        return;
    }
    GMinefield* minefield = minefields.getOrCreate(info.id, report_kind);
    minefield->setData(x, y, owner, units, turn_number, type != 0);
    // Before postprocess the field can wait, as the loop there updates all of them. Afterwards
    // nothing else would bring this one to the current turn or remove it when it is no longer
    // visible.
    if (is_postprocessed) {
        minefield->updateToTurn(*this);
        minefield->setDirty();
        if (!minefield->isVisible()) {
            // Destroys the field, so the pointer must not be used after this.
            minefields.erase(info.id);
        }
    }
}

void GUniverse::addConfigurationInformation(const GMessageInformation& info)
{
    for (const Object* value : info.values) {
        const auto* setting = dynamic_cast<const GMessageConfigValue*>(value);
        if (!setting) {
            continue;
        }
        // Settings that the configuration does not know are passed over.
        if (ConfigOption* option = config.findOption(setting->getIndex())) {
            try {
                option->set(setting->getValue());
            } catch (const std::exception&) {
                // A value that the host wrote in a form of its own; the next one may still be good.
            }
        }
    }
}

void GUniverse::notifyListeners()
{
    // Raised on each call, even when nothing turns out to have changed, and before any object
    // notifies its own listeners.
    sig_pre_change.raise();

    GHistoryShipType history_ships;
    GAnyPlanetType any_planets;
    GIonStormType ion_storm_set;
    GMinefieldType minefield_set;
    GUfoType ufo_set;
    GObjectType* const sets[] = {&history_ships, &any_planets, &ion_storm_set, &minefield_set, &ufo_set};

    bool any = false;
    for (GObjectType* set : sets) {
        // Uses |= rather than a short-circuiting ||, so the remaining sets are still notified
        // after one had a dirty member.
        any |= notifyMembers(*set, *this);
    }
    // Comes after the objects' own notifications and at most once per call, however many were
    // dirty. is_changed raises it even when no object is dirty.
    if (any || is_changed) {
        sig_universe_change.raise();
    }
    is_changed = false;
}
