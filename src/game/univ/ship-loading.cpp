/*
 * Merges what the sources of a turn say of a ship into one state, and keeps the track of its
 * positions. The add and set methods collect own data, scans, a bare position and history; combine
 * then picks the strongest of them and settles map_info.kind and the position. internalCheck
 * relies on that result, so it has to run after combine. It also writes this turn's place into the
 * track, which lives in ship_info beside the ship's data.
 */
#include "game/univ/ship.h"

#include "game/univ/planet.h"
#include "game/univ/universe.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/translate.h"

#include <algorithm>
#include <cstring>

// How the data of a turn enters a ship, and the track of its positions.

namespace {

/// Turns are kept in 16 bits.
constexpr int MAX_TRACK_TURN = INT16_MAX;

// Serves own data and scans alike, as both have x, y and an owner. A change of owner counts as
// another place too.
template <class Record>
bool isAtOtherPlace(const Record& record, const GShipMapInfo& map_info)
{
    return record.x != map_info.x || record.y != map_info.y || record.owner != map_info.owner;
}

void warnAbout(const char* text, int id)
{
    logWarning(strFormat(translate(text), id));
}

} // namespace

void GShip::addShipData(const GShipData& data, PlayerSet sources)
{
    // Only the data part is replaced. The track and data_turns of an existing record stay.
    makeShipInfo().data = data;
    ship_sources += sources;
}

void GShip::addTargetData(const GShipTarget& target, PlayerSet sources)
{
    // A player who has named the ship has the better scan.
    if (!target_data) {
        // The first scan is kept. A later one replaces it only when the stored name is a default
        // one and the new name is not, so the order of the scans does not decide which name
        // survives.
        target_data = std::make_unique<GShipTarget>(target);
    } else if (isDefaultShipName(target_data->name, getId()) && !isDefaultShipName(target.name, getId())) {
        *target_data = target;
    }
    // The source is noted even when its scan was not taken, because hasDataFrom asks who has seen
    // the ship.
    target_sources += sources;
}

void GShip::setPositionInfo(int16_t x, int16_t y, int16_t owner, int16_t mass)
{
    map_info.x = x;
    map_info.y = y;
    map_info.owner = owner;
    map_info.mass = mass;
}

void GShip::setHistoryData(const GShipHistoryRecord& record)
{
    // Data of this turn outranks history, so a remembered record must not overwrite it.
    if (ship_sources.empty()) {
        // The cast limits the assignment to the history part of the record, which leaves the track
        // as it is.
        static_cast<GShipHistoryRecord&>(makeShipInfo()) = record;
    }
}

void GShip::combine()
{
    // From the strongest source to the weakest: own data, a scan, a bare position with an owner,
    // then a record from earlier turns. The first that applies decides the kind.
    if (ship_sources.nonEmpty()) {
        combineShip();
    } else if (target_sources.nonEmpty()) {
        combineTarget();
    } else if (map_info.owner != 0) {
        combinePosition();
    } else if (ship_info) {
        map_info.kind = HistoryShip;
        map_info.owner = ship_info->data.owner;
    } else {
        map_info.kind = NoShip;
    }
}

void GShip::combineShip()
{
    ASSERT(ship_info != 0); // NOLINT(modernize-use-nullptr): the failure reports these words
    map_info.kind = CurrentShip;
    const GShipData& data = ship_info->data;
    if (isAtOtherPlace(data, map_info)) {
        warnAbout("Ship #%d has inconsistent XY information - correcting.", getId());
        map_info.x = data.x;
        map_info.y = data.y;
        map_info.owner = data.owner;
    }
    // The own record is the authority, so a scan that disagrees with it on place or owner is
    // dropped rather than merged.
    if (target_data && (target_data->x != data.x || target_data->y != data.y || target_data->owner != data.owner)) {
        warnAbout("Ship #%d has inconsistent target information - deleting.", getId());
        target_data.reset();
    }
}

void GShip::combineTarget()
{
    ASSERT(target_data != 0); // NOLINT(modernize-use-nullptr): the failure reports these words
    // The kind is set before makeShipInfo runs, which would otherwise turn NoShip into
    // HistoryShip.
    map_info.kind = CurrentTarget;
    if (isAtOtherPlace(*target_data, map_info)) {
        // A bare position that nobody has reported is no contradiction.
        if (map_info.owner != 0) {
            warnAbout("Ship #%d has inconsistent XY information - correcting.", getId());
        }
        map_info.x = target_data->x;
        map_info.y = target_data->y;
        map_info.owner = target_data->owner;
    }
    makeShipInfo();
    // Needs the record made just above, since it writes through ship_info unchecked.
    setShipDataFromTarget();
}

void GShip::combinePosition()
{
    map_info.kind = CurrentPosition;
    // An older record is kept and only its place and owner are brought up to date, so hull and
    // name from earlier turns survive.
    GShipData& data = makeShipInfo().data;
    data.x = static_cast<int16_t>(map_info.x);
    data.y = static_cast<int16_t>(map_info.y);
    data.owner = static_cast<int16_t>(map_info.owner);
}

void GShip::internalCheck(GUniverse& universe)
{
    // A playable ship must have its own data. One without it loses scan, position and playability,
    // and falls back to history if it has a record.
    if (isPlayable() && map_info.kind != CurrentShip) {
        target_data.reset();
        map_info.x = 0;
        map_info.y = 0;
        map_info.owner = 0;
        map_info.mass = 0;
        warnAbout("Ship #%d is ours but we don't see it -- deleted.", getId());
        setPlayable(false);
        map_info.kind = ship_info ? HistoryShip : NoShip;
        // Leaves before the planet and track steps, which would work with the position just
        // cleared.
        return;
    }

    // 0 means that no planet lies at exactly this position.
    map_info.orbit_planet = universe.findExactPlanetAt(getPosition());
    if (map_info.orbit_planet != 0 && isVisible()) {
        universe.getPlanet(map_info.orbit_planet)->addShipFlags(*this);
    }
    if (map_info.kind == CurrentShip) {
        const auto turn = static_cast<int16_t>(universe.getTurnNumber());
        // Both data turns become the current one, as the record has just been filled from this
        // turn's own data.
        ship_info->data_turns = {turn, turn};
    }
    if (isVisible()) {
        GShipTrackEntry entry;
        entry.x = static_cast<int16_t>(map_info.x);
        entry.y = static_cast<int16_t>(map_info.y);
        entry.speed = static_cast<int8_t>(getSpeed().getRaw());
        entry.heading = getHeading().getRaw();
        entry.mass = static_cast<int16_t>(getMass());
        addTrackEntry(entry, universe.getTurnNumber());
    }
}

// Copies what a scan shows into the ship's record, so that getSpeed and getName need not look at
// the scan. Fields that a scan lacks keep their older values.
void GShip::setShipDataFromTarget()
{
    GShipData& data = ship_info->data;
    data.owner = target_data->owner;
    data.warp = target_data->warp;
    data.x = target_data->x;
    data.y = target_data->y;
    data.hull_type = target_data->hull_type;
    std::memcpy(data.name, target_data->name, sizeof(data.name));
    // A scan knows no waypoint. An old offset would point from the new position to a meaningless
    // place, so it is cleared; getHeading reads the heading from the scan itself.
    data.waypoint_dx = 0;
    data.waypoint_dy = 0;
}

// Track

void GShip::advanceTrack(int turn)
{
    if (turn > MAX_TRACK_TURN) {
        return;
    }
    GShipInfo& info = makeShipInfo();
    // The track only moves forward. An older or equal turn leaves every entry in its slot.
    if (turn <= info.track_turn) {
        return;
    }
    const int distance = turn - info.track_turn;
    // Runs from the oldest slot down so that no entry is overwritten before it is moved. From turn
    // 10 to 12 the distance is 2: slot 9 takes slot 7, slot 2 takes slot 0, and slots 1 and 0
    // become blank. A gap of 10 turns or more blanks them all.
    for (int i = NUM_SHIP_TRACK_ENTRIES - 1; i >= 0; --i) {
        info.track[static_cast<size_t>(i)] =
            i >= distance ? info.track[static_cast<size_t>(i - distance)] : GShipTrackEntry();
    }
    info.track_turn = static_cast<int16_t>(turn);
}

void GShip::addTrackEntry(const GShipTrackEntry& entry, int turn)
{
    if (entry.x == -1 || entry.y == -1 || turn > MAX_TRACK_TURN) {
        return;
    }
    advanceTrack(turn);
    // Never negative, since advanceTrack has brought track_turn up to at least this turn. With
    // track_turn 12, turn 9 goes to slot 3, while turn 2 would need slot 10 and is dropped.
    const int slot = ship_info->track_turn - turn;
    if (slot < NUM_SHIP_TRACK_ENTRIES) {
        ship_info->track[static_cast<size_t>(slot)] = entry;
    }
}

void GShip::getTrackEntry(int slot, GShipTrackEntry& out) const
{
    ASSERT(slot >= 0 && slot < NUM_SHIP_TRACK_ENTRIES);
    ASSERT(ship_info != 0); // NOLINT(modernize-use-nullptr): the failure reports these words
    out = ship_info->track[static_cast<size_t>(slot)];
}

bool GShip::isOnTrack(int turn) const
{
    // With track_turn 12 the track covers turns 3 to 12.
    return ship_info && turn > ship_info->track_turn - NUM_SHIP_TRACK_ENTRIES && turn <= ship_info->track_turn;
}

GShipTrackEntry GShip::getTrackEntryForTurn(int turn) const
{
    return isOnTrack(turn) ? ship_info->track[static_cast<size_t>(ship_info->track_turn - turn)] : GShipTrackEntry();
}

int GShip::getTrackTurn() const
{
    return ship_info ? ship_info->track_turn : 0;
}

int GShip::getTrackStartTurn() const
{
    // The turn just before the oldest entry: 2 when track_turn is 12.
    return ship_info ? ship_info->track_turn - NUM_SHIP_TRACK_ENTRIES : 0;
}

int GShip::getTrackHeader(int16_t (&out)[2]) const
{
    // Without a record the result is 0 entries and the output array is left untouched.
    if (!ship_info) {
        return 0;
    }
    out[0] = static_cast<int16_t>(getId());
    out[1] = ship_info->track_turn;
    return NUM_SHIP_TRACK_ENTRIES;
}
