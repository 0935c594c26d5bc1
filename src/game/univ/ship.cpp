/*
 * Answers what is known of one ship and changes its orders, cargo and transporters. What can be
 * answered depends on map_info.kind, which tells whether the state rests on own data, a scan, a
 * bare position or history. The details sit in ship_info, which is absent until something is
 * known; many readers then fall back on a shared record of unknown values. Cargo queries also take
 * off what the reservation holds, whereas changes go straight to the record.
 */
#include "game/univ/ship.h"

#include "game/config.h"
#include "game/game-text.h"
#include "game/hull-function-definitions.h"
#include "game/hull-function-list.h"
#include "game/ship-list.h"
#include "tolvek/format.h"
#include "util/math.h"
#include "util/translate.h"

#include <algorithm>
#include <cstring>
#include <numbers>

namespace {

/// The record of a ship of which nothing is known.
const GShipData unknown_ship_data;

// Compares the three characters without the literal's terminator, and case matters: "HYP" does not
// match "hyp".
bool hasFriendlyCode(const GShipData& data, const char (&code)[4])
{
    return std::memcmp(data.friendly_code, code, sizeof(data.friendly_code)) == 0;
}

// The sum is made in int and then cut to 16 bits, so the caller has to keep it in range.
int16_t add16(int16_t field, int amount)
{
    return static_cast<int16_t>(field + amount);
}

int sumOfLoad(const GShipTransporter& t)
{
    return t.neutronium + t.tritanium + t.duranium + t.molybdenum + t.colonists + t.supplies;
}

/// The field that holds an element of the cargo. All kinds of ammunition share one.
template <class Data>
auto& getCargoField(Data& data, GElement type)
{
    switch (type) {
    case el_Neutronium:
        return data.neutronium;
    case el_Tritanium:
        return data.tritanium;
    case el_Duranium:
        return data.duranium;
    case el_Molybdenum:
        return data.molybdenum;
    case el_Colonists:
        return data.colonists;
    case el_Supplies:
        return data.supplies;
    case el_Money:
        return data.money;
    case el_Fighters:
        return data.ammo;
    default:
        // Only torpedo elements may get this far.
        ASSERT(type >= el_Torps && type < el_COUNT);
        return data.ammo;
    }
}

} // namespace

GShip::GShip(int id)
{
    map_info.id = id;
}

simple_string GShip::getName() const
{
    return ship_info ? getGameText(ship_info->data.name) : simple_string("<unknown>");
}

simple_string GShip::getLongName() const
{
    if (!ship_info) {
        return strFormat(translate("Ship #%d"), getId());
    }
    return strFormat(translate("Ship #%d: %s"), getId(), getName());
}

// Records

bool GShip::hasDataFrom(int player) const
{
    // Player 0 asks whether anyone at all has reported the ship.
    if (player == 0) {
        return ship_sources.nonEmpty() || target_sources.nonEmpty();
    }
    return ship_sources.contains(player) || target_sources.contains(player);
}

// Returns the ship's record and makes an unknown one at the first call. A ship with a record can
// no longer be NoShip, so that kind moves up to HistoryShip; any other kind is left alone.
GShipInfo& GShip::makeShipInfo()
{
    if (!ship_info) {
        ship_info = std::make_unique<GShipInfo>();
        ship_info->data.id = static_cast<int16_t>(getId());
        if (map_info.kind == NoShip) {
            map_info.kind = HistoryShip;
        }
    }
    return *ship_info;
}

// Lets readers do without a null check. The fallback is shared and constant, so writers must use
// makeShipInfo instead.
const GShipData& GShip::getDataOrDefault() const
{
    return ship_info ? ship_info->data : unknown_ship_data;
}

void GShip::getShipData(GShipData& out) const
{
    ASSERT(ship_info);
    out = ship_info->data;
}

void GShip::getHistoryData(GShipHistoryRecord& out) const
{
    ASSERT(ship_info);
    // Copies only the history part; the track has its own accessors.
    out = *ship_info;
}

int GShip::getDataTurn(int which) const
{
    ASSERT(which == 0 || which == 1);
    // 0 means that there is no record, -1 that the record was never dated.
    return ship_info ? ship_info->data_turns[static_cast<size_t>(which)] : 0;
}

bool GShip::getMark(int i) const
{
    ASSERT(i == 0 || i == 1);
    return marks[static_cast<size_t>(i)];
}

void GShip::setMark(int i, bool value)
{
    ASSERT(i == 0 || i == 1);
    marks[static_cast<size_t>(i)] = value;
}

// Identity and equipment

void GShip::setName(const simple_string& name)
{
    // Makes a record when there is none, so naming an unknown ship turns it into a HistoryShip.
    setGameText(makeShipInfo().data.name, name);
    setDirty();
}

bool GShip::isFriendlyCodeKnown() const
{
    // A new record holds three 0xFF bytes, which mark the code as not known.
    return ship_info && !hasFriendlyCode(ship_info->data, "\xFF\xFF\xFF");
}

simple_string GShip::getFriendlyCode() const
{
    return getGameText(getDataOrDefault().friendly_code);
}

void GShip::setFriendlyCode(const simple_string& code)
{
    setGameText(makeShipInfo().data.friendly_code, code);
    setDirty();
}

int GShip::getHullType() const
{
    // Both a missing record and an unknown hull of -1 come out as 0, so callers have one value to
    // test. getHull must not be called then.
    return ship_info && ship_info->data.hull_type > 0 ? ship_info->data.hull_type : 0;
}

const GHull& GShip::getHull() const
{
    const int n = getHullType();
    ASSERT(n > 0);
    return ::getHull(n);
}

// Orders and movement

MaybeShort GShip::getOrder(int16_t GShipData::*field) const
{
    // Orders count only for a ship with own data of this turn. For other kinds the result is -1,
    // even if an old record still holds an order.
    return map_info.kind == CurrentShip ? ship_info->data.*field : int16_t{-1};
}

void GShip::setMission(int mission, int intercept_target, int tow_target)
{
    if (!ship_info) {
        return;
    }
    GShipData& data = ship_info->data;
    // The three belong together: if one differs all are stored, and if none does the record is not
    // touched.
    if (data.mission != mission || data.intercept_target != intercept_target || data.tow_target != tow_target) {
        store(data.mission, mission);
        store(data.intercept_target, intercept_target);
        store(data.tow_target, tow_target);
    }
}

void GShip::setPrimaryEnemy(int player)
{
    if (ship_info) {
        storeIfChanged(ship_info->data.primary_enemy, player);
    }
}

MaybeShort GShip::getSpeed() const
{
    if (map_info.kind == CurrentShip || map_info.kind == CurrentTarget) {
        // Valid for a scanned ship too, because setShipDataFromTarget has copied the scan's warp
        // into the record.
        return getDataOrDefault().warp;
    }
    return {};
}

void GShip::setSpeed(int warp)
{
    if (!ship_info) {
        return;
    }
    if (getSpeed().get() != warp) {
        store(ship_info->data.warp, warp);
    }
}

MaybeShort GShip::getHeading() const
{
    switch (map_info.kind) {
    case CurrentShip: {
        const GShipData& data = ship_info->data;
        // A ship whose waypoint is its own position has no direction.
        if (data.waypoint_dx == 0 && data.waypoint_dy == 0) {
            return {};
        }
        // Clockwise from the top of the chart, so x takes the place of y.
        const double angle = getAngle(data.waypoint_dx, data.waypoint_dy);
        // The fraction of a degree is dropped, so 45.9 becomes 45.
        return static_cast<int16_t>(static_cast<int>(angle * 180 / std::numbers::pi));
    }
    case CurrentTarget:
        // The ship's record has no heading field, so it has to come from the scan.
        return target_data ? target_data->heading : int16_t{-1};
    default:
        return {};
    }
}

GPoint GShip::getWaypoint() const
{
    ASSERT(map_info.kind == CurrentShip);
    // The record keeps the waypoint relative to the ship: at (1000, 1200) with an offset of (30,
    // -20) it is (1030, 1180).
    return {map_info.x + ship_info->data.waypoint_dx, map_info.y + ship_info->data.waypoint_dy};
}

void GShip::setWaypoint(int x, int y)
{
    if (!ship_info) {
        return;
    }
    // getWaypoint asserts own data of this turn, so a ship that has a record must be a CurrentShip
    // here.
    if (GPoint{x, y} != getWaypoint()) {
        store(ship_info->data.waypoint_dx, x - map_info.x);
        store(ship_info->data.waypoint_dy, y - map_info.y);
    }
}

int GShip::getWaypointDX() const
{
    ASSERT(map_info.kind == CurrentShip);
    return ship_info->data.waypoint_dx;
}

int GShip::getWaypointDY() const
{
    ASSERT(map_info.kind == CurrentShip);
    return ship_info->data.waypoint_dy;
}

bool GShip::isHyperdriving() const
{
    // Takes all of these together: the hull function, a warp above 0 and the exact code. With warp
    // 0 or unknown the ship does not jump.
    return map_info.kind == CurrentShip && hasFunction(hf_Hyperdrive) && ship_info->data.warp > 0
           && hasFriendlyCode(ship_info->data, "HYP");
}

bool GShip::isCloningAt(const GMapObject& other) const
{
    // Looks only at the place and the code, which must be in lower case. Whether the ship could be
    // cloned there is not examined.
    return ship_info && getPosition() == other.getPosition() && hasFriendlyCode(ship_info->data, "cln");
}

// Cargo

int GShip::getMass() const
{
    switch (map_info.kind) {
    case CurrentShip:
        // Own ships are weighed from their parts. For the kinds below, the mass is the one given
        // to setPositionInfo.
        return computeShipMass(ship_info->data);
    case CurrentTarget:
    case CurrentPosition:
        return map_info.mass;
    default:
        return 0;
    }
}

int GShip::getRawCargo(GElement type) const
{
    const GShipData& data = getDataOrDefault();
    const int amount = getCargoField(data, type);
    // Without a record the amount read above is the -1 of the unknown record, which must not pass
    // as cargo.
    if (!ship_info) {
        return 0;
    }
    // Fighters and torpedoes share the ammo field, so the equipment decides what the number means.
    // With 30 ammo and torpedo type 5, the element of type 5 gives 30, while fighters and the
    // other torpedo types give 0.
    if (type == el_Fighters) {
        return data.num_bays > 0 ? amount : 0;
    }
    if (isTorpedo(type)) {
        return data.torpedo_type > 0 && type == getTorpedoElement(data.torpedo_type) ? amount : 0;
    }
    return amount;
}

int GShip::getCargo(GElement type) const
{
    return getRawCargo(type) - reservation.get(type);
}

int GShip::getAmmo() const
{
    const GShipData& data = getDataOrDefault();
    // Reservations are left out for other kinds, and the result can be -1 for unknown.
    if (map_info.kind != CurrentShip) {
        return data.ammo;
    }
    // Bays are asked first, since reservations are kept per element and only the right element may
    // be taken off.
    if (MaybeShort(data.num_bays).get() > 0) {
        return data.ammo - reservation.get(el_Fighters);
    }
    const int type = MaybeShort(data.torpedo_type).get();
    if (type > 0 && type <= NUM_TORPS) {
        return data.ammo - reservation.get(getTorpedoElement(type));
    }
    return data.ammo;
}

int GShip::getFreeCargo() const
{
    if (map_info.kind != CurrentShip) {
        return 0;
    }
    // A hull that the ship list lacks has no room.
    const GHull* hull = findHull(getHullType());
    const int capacity = hull ? hull->getMaxCargo() : 0;
    // With room for 200, 90 of the three metals, 10 ammo, 50 colonists and 5 supplies leave 45.
    // Neutronium and money take no room here. The result can fall below 0, for instance when the
    // hull is not in the list.
    return capacity - getCargo(el_Tritanium) - getCargo(el_Duranium) - getCargo(el_Molybdenum) - getAmmo()
           - getColonists() - getSupplies();
}

void GShip::changeCargo(GElement type, int amount)
{
    // Nothing to change, so the ship is neither marked dirty nor required to have data.
    if (amount == 0) {
        return;
    }
    ASSERT(hasShipData());
    // A negative amount takes cargo off. All torpedo types land in the same ammo field, so the
    // caller must pass the type that the ship carries.
    int16_t& field = getCargoField(ship_info->data, type);
    field = add16(field, amount);
    setDirty();
}

// Transporters

const GShipTransporter& GShip::getTransporter(int which_one) const
{
    // 1 selects the second transporter; any other number selects the first.
    return getDataOrDefault().transporters[which_one == 1 ? 1 : 0];
}

bool GShip::isTransporterActive(int which_one) const
{
    const GShipTransporter& t = getTransporter(which_one);
    // A receiver without any load does not make a transporter active.
    return map_info.kind == CurrentShip
           && (t.neutronium != 0 || t.tritanium != 0 || t.duranium != 0 || t.molybdenum != 0 || t.colonists != 0
               || t.supplies != 0);
}

bool GShip::isTransporterCancellable(int which_one) const
{
    if (map_info.kind != CurrentShip) {
        return false;
    }
    const int load = sumOfLoad(getTransporter(which_one));
    // An empty transporter can be cancelled even on an overfull ship, whose free room is negative.
    // Otherwise the whole load, neutronium included, must fit: a load of 40 needs 40 free.
    return load == 0 || getFreeCargo() >= load;
}

void GShip::cancelTransporter(int which_one)
{
    // The caller has to ask isTransporterCancellable first, which also ensures that the ship has
    // own data.
    ASSERT(isTransporterCancellable(which_one));
    GShipData& data = ship_info->data;
    GShipTransporter& t = data.transporters[which_one == 1 ? 1 : 0];
    data.neutronium = add16(data.neutronium, t.neutronium);
    data.tritanium = add16(data.tritanium, t.tritanium);
    data.duranium = add16(data.duranium, t.duranium);
    data.molybdenum = add16(data.molybdenum, t.molybdenum);
    data.colonists = add16(data.colonists, t.colonists);
    data.supplies = add16(data.supplies, t.supplies);
    // Clears the receiver along with the load, so a second cancel finds nothing to bring back.
    t = GShipTransporter();
    setDirty();
}

// Hull functions

int GShip::getRealOwner() const
{
    // The recorded real owner wins when there is one; anything below 1 means that the current
    // owner stands.
    return map_info.real_owner >= 1 ? map_info.real_owner : getOwner();
}

void GShip::enumerateShipFunctions(GHullFunctionList& list) const
{
    for (const int16_t host_id : ship_functions) {
        GHullFunction function;
        // The ship stores the host's ids, which are translated to definition ids first. An id
        // without a definition is passed over, so the list can be shorter than ship_functions.
        if (hullfunc_definitions.getFunctionDefinition(hullfunc_definitions.getFunctionIdFromHostId(host_id),
                                                       function)) {
            list.add(function);
        }
    }
}

int GShip::getExperienceLevel() const
{
    const int level = unit_scores.getValue(ship_score_definitions.lookup(EXPERIENCE_LEVEL_SCORE_ID));
    // Keeps the level within the range that LevelSet is used with, whatever the score says.
    return std::clamp(level, 0, MAX_EXPERIENCE_LEVEL);
}

// Asks the hull's functions first and then those given to this ship alone. A ship of unknown hull
// has none, not even its own.
bool GShip::hasFunction(int basic_function) const
{
    if (getHullType() == 0) {
        return false;
    }
    // A hull that the ship list lacks brings no functions, but those given to the ship alone still hold.
    const GHull* hull = findHull(getHullType());
    const int level = getExperienceLevel();
    // The real owner is passed rather than the current one, so a recorded real owner decides what
    // the hull can do.
    if (hull && hull->hasFunction(basic_function, getRealOwner(), true, LevelSet(level))) {
        return true;
    }
    if (ship_functions.empty()) {
        return false;
    }
    // The configured count is clamped as well. A function that covers all these levels counts for
    // every ship, whatever its own level; any other must include the ship's level.
    const LevelSet all = LevelSet::allUpTo(std::clamp(config.NumExperienceLevels(), 0, MAX_EXPERIENCE_LEVEL));
    GHullFunctionList own;
    enumerateShipFunctions(own);
    return std::any_of(own.begin(), own.end(), [&](const GHullFunction& f) {
        return f.getBasicFunctionId() == basic_function
               && (f.getLevels().contains(all) || f.getLevels().contains(level));
    });
}
