/*
 * Merges what several sources report about ufos and wormholes into one object per id, in a list
 * sorted by id. Records may arrive in different orders; a flag for data of this turn keeps older
 * data from replacing them. Wormhole records are only collected at first. Once everything is
 * loaded, postprocess matches them to ufos, moves unseen ufos to their expected places and links
 * the two ends of each wormhole it can pair. The index functions at the end let callers step
 * through the list, counting from 1.
 */
#include "game/univ/ufo.h"

#include "game/config.h"
#include "game/univ/description-texts.h"
#include "game/univ/universe.h"
#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "util/charset.h"
#include "util/log.h"
#include "util/math.h"
#include "util/packed-string.h"
#include "util/translate.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

/// The display colours of the host's colour codes 0..15.
constexpr uint8_t UFO_COLORS[] = {0, 97, 99, 101, 103, 105, 107, 2, 1, 98, 100, 102, 104, 106, 108, 15};
// Stands in for colour codes outside the table.
constexpr uint8_t UNKNOWN_UFO_COLOR = 15;

/// The colour code and type code of a wormhole end.
constexpr int16_t WORMHOLE_COLOR_CODE = 2;
constexpr int16_t WORMHOLE_TYPE_CODE = 1;

/// So many ufo ids from WormholeUFOsStartAt on are wormhole ends.
constexpr int WORMHOLE_ID_RANGE = 200;

/// Where a wormhole without mass can be entered.
constexpr int16_t MASSLESS_WORMHOLE_RADIUS = 2;

simple_string fromGameText(const char (&field)[20])
{
    return recodeGameToUtf8(getFixedString(field));
}

void toGameText(char (&field)[20], const simple_string& text)
{
    setFixedString(field, recodeUtf8ToGame(text));
}

/// Ufos keep their ids in 16 bits, as the history stores them.
bool isUfoId(int64_t id)
{
    return id >= INT16_MIN && id <= INT16_MAX;
}

int16_t narrow(int value)
{
    return static_cast<int16_t>(value);
}

/// How far a wormhole moves per turn along one axis, from where it is now and where it was n turns ago.
int estimateMovement(int now, int before, int turns, int previous)
{
    const int64_t displacement = config.WrmDisplacement();
    const int64_t random = config.WrmRandDisplacement();
    if (displacement == 0) {
        return 0;
    }
    const int64_t shift = int64_t{now} - before;
    // With a displacement of 10, a random part of 2 and 3 turns, chance explains a shift of up to
    // 6. A shift of 7 therefore gives 10 per turn, and one of -7 gives -10.
    if (shift > turns * random) {
        return static_cast<int>(displacement);
    }
    if (shift < -(turns * random)) {
        return static_cast<int>(-displacement);
    }
    // The shift is within what random displacement explains.
    if (displacement > 2 * random) {
        // A drifting end is taken to move at least displacement - random per turn. When that
        // exceeds the random part alone, the two cases cannot overlap, and a small shift means no
        // drift.
        return 0;
    }
    // Here the cases overlap, so the shift alone cannot settle it. With a displacement of 3, a
    // random part of 2 and 3 turns, a shift of 4 reaches the least drift of 3 and keeps the
    // earlier estimate; a shift of 2 gives 0.
    return std::abs(shift) >= (displacement - random) * turns ? previous : 0;
}

} // namespace

// The container asserts that an id fits into 16 bits before it creates a ufo, so nothing is lost
// there.
GUfo::GUfo(int id) : id(narrow(id)) {}

// A copy starts with the object state of a new object, and no listeners.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
GUfo::GUfo(const GUfo& other) : GCircularObject(), id(other.id)
{
    copyData(other);
}

GUfo& GUfo::operator=(const GUfo& other)
{
    if (this != &other) {
        // The former partner must not stay linked to an object that is about to become a different
        // ufo.
        disconnect();
        id = other.id;
        copyData(other);
    }
    return *this;
}

GUfo::~GUfo()
{
    // Otherwise the other end would keep a pointer to a destroyed ufo.
    disconnect();
}

// Leaves out the id, which both callers copy themselves, and `other_end`: links are mutual, and
// the partner of the original still points to the original.
void GUfo::copyData(const GUfo& other)
{
    color_code = other.color_code;
    position = other.position;
    speed = other.speed;
    heading = other.heading;
    planet_range = other.planet_range;
    ship_range = other.ship_range;
    radius = other.radius;
    type_code = other.type_code;
    name = other.name;
    info1 = other.info1;
    info2 = other.info2;
    real_id = other.real_id;
    last_turn = other.last_turn;
    last_position = other.last_position;
    movement = other.movement;
    flags = other.flags;
}

simple_string GUfo::getLongName() const
{
    return strFormat(translate("Ufo #%d: %s"), id, name);
}

// Does not touch the flags, because the record may be from this turn or from the history; the
// caller knows which.
void GUfo::assign(const GUfoRecord& record)
{
    color_code = record.color_code;
    name = fromGameText(record.name);
    info1 = fromGameText(record.info1);
    info2 = fromGameText(record.info2);
    position = {record.x, record.y};
    speed = record.speed;
    heading = record.heading;
    planet_range = record.planet_range;
    ship_range = record.ship_range;
    radius = record.radius;
    type_code = record.type_code;
}

// Overwrites without asking, so it prevails over a turn record or a history record that came
// earlier.
void GUfo::addUfoRecord(const GUfoRecord& record)
{
    assign(record);
    flags |= SEEN_THIS_TURN;
}

void GUfo::addTurnRecord(const GUfoTurnRecord& obj)
{
    ASSERT(obj.oid == id);
    // A ufo record also brings the two ranges, which this kind does not supply, so data already
    // seen this turn stay.
    if (!isSeenThisTurn()) {
        color_code = obj.color_code;
        position = {obj.x, obj.y};
        speed = obj.speed;
        heading = obj.heading;
        radius = obj.radius;
        type_code = obj.type_code;
        name = fromGameText(obj.name);
        info1 = fromGameText(obj.info1);
        info2 = fromGameText(obj.info2);
        // Whatever is here may come from the history of an earlier turn, so it is cleared rather
        // than mixed with the new data.
        planet_range = 0;
        ship_range = 0;
    }
    flags |= SEEN_THIS_TURN;
}

void GUfo::addHistoryRecord(const GUfoHistoryRecord& data)
{
    ASSERT(data.id == id);
    // The history fills in only what this turn has not delivered. If it is loaded first, the
    // records of this turn replace it later.
    if (!isSeenThisTurn()) {
        assign(data.ufo);
    }
    // Taken even for a ufo seen this turn, since the movement estimate and the extrapolation need
    // the earlier sighting.
    real_id = data.real_id;
    last_turn = data.last_turn;
    last_position = {data.last_x, data.last_y};
    movement = {data.movement_x, data.movement_y};
    flags |= STORED_IN_HISTORY;
}

// With `is_new` no reported ufo was matched to this record, so the name and the first info line
// are made here. Otherwise the reported ones stay, and a different position is merely logged; the
// position of the record is used in both cases.
void GUfo::addWormholeRecord(const GWormholeRecord& record, bool is_new, int turn)
{
    if (is_new) {
        name = strFormat(translate("Wormhole #%d"), record.wormhole_id);
        const char* format = record.direction_code == 0   ? "%d kt/Enter only"
                             : record.direction_code == 1 ? "%d kt/Bidir."
                                                          : "%d kt";
        info1 = strFormat(translate(format), record.mass);
    } else if (position != GPoint{record.x, record.y}) {
        logWarning(strFormat(translate("Ufo #%d and wormhole #%d do not match."), id, record.wormhole_id));
    }

    real_id = record.wormhole_id;
    color_code = WORMHOLE_COLOR_CODE;
    type_code = WORMHOLE_TYPE_CODE;
    info2 = getWormholeStabilityName(record.stability_code);
    position = {record.x, record.y};
    speed = 0;
    heading = -1;

    if (record.mass > 0) {
        // A mass of 8000 has the cube root 20 and gives a range of 200. Even the largest 32-bit
        // mass gives only about 12900, which fits into 16 bits.
        const int range = roundToInt(10 * std::cbrt(static_cast<double>(record.mass)));
        planet_range = narrow(range);
        ship_range = narrow(range);
        const double entry = 0.5 * std::pow(static_cast<double>(record.mass), config.WrmEntryPowerX100() / 100.0);
        // With a configured power of 50, a mass of 8000 gives half its square root, rounded to 45.
        // The exponent is configurable and can lead beyond 16 bits, hence the saturation.
        radius = saturate<int16_t>(roundToInt(entry));
    } else {
        planet_range = 0;
        ship_range = 0;
        radius = MASSLESS_WORMHOLE_RADIUS;
    }
    flags |= SEEN_THIS_TURN | STORED_IN_HISTORY;

    // Needs the previous sighting, so this must happen before extrapolate replaces it with the
    // current one. A `last_turn` of 0 means that there is none, and for a sighting of this same
    // turn the stored movement stays.
    if (last_turn > 0 && last_turn < turn) {
        const int turns = turn - last_turn;
        movement = {estimateMovement(position.x, last_position.x, turns, movement.x),
                    estimateMovement(position.y, last_position.y, turns, movement.y)};
    }
}

void GUfo::storeHistoryRecord(GUfoHistoryRecord& out) const
{
    out.id = id;
    out.ufo.color_code = color_code;
    toGameText(out.ufo.name, name);
    toGameText(out.ufo.info1, info1);
    toGameText(out.ufo.info2, info2);
    out.ufo.x = narrow(position.x);
    out.ufo.y = narrow(position.y);
    out.ufo.speed = speed;
    out.ufo.heading = heading;
    out.ufo.planet_range = planet_range;
    out.ufo.ship_range = ship_range;
    out.ufo.radius = radius;
    out.ufo.type_code = type_code;
    out.real_id = real_id;
    out.last_turn = last_turn;
    out.last_x = narrow(last_position.x);
    out.last_y = narrow(last_position.y);
    out.movement_x = narrow(movement.x);
    out.movement_y = narrow(movement.y);
}

// An unseen ufo is placed from its last sighting, not from its current position, so repeating the
// call for the same turn changes nothing. Last seen in turn 10 at x = 1000 with a movement of 5,
// it is at 1015 in turn 13.
void GUfo::extrapolate(int turn)
{
    if (!isSeenThisTurn()) {
        if (last_turn > 0) {
            const int64_t turns = int64_t{turn} - last_turn;
            position = {saturate<int>(last_position.x + turns * movement.x),
                        saturate<int>(last_position.y + turns * movement.y)};
        }
    } else if (last_turn < turn) {
        // A ufo seen this turn makes this its last sighting, from which later turns extrapolate.
        last_turn = narrow(turn);
        last_position = position;
    }
}

void GUfo::setIsStoredInHistory(bool flag)
{
    const int new_flags = flag ? flags | STORED_IN_HISTORY : flags & ~STORED_IN_HISTORY;
    // Setting the flag to the value it has does not mark the ufo dirty.
    if (new_flags != flags) {
        flags = new_flags;
        setDirty();
    }
}

// Both ufos give up their former partners first, so that no third ufo keeps a one-sided link to
// either of them.
void GUfo::connect(GUfo& other)
{
    disconnect();
    other.disconnect();
    other_end = &other;
    other.other_end = this;
}

// Clears the link on both sides and returns the former partner, or null if there was none.
GUfo* GUfo::disconnect()
{
    GUfo* former = other_end;
    if (former) {
        former->other_end = nullptr;
        other_end = nullptr;
    }
    return former;
}

GPoint GUfo::getOtherEndPosition() const
{
    ASSERT(other_end);
    return other_end->getPosition();
}

uint8_t GUfo::getColor() const
{
    return color_code >= 0 && color_code < static_cast<int>(std::size(UFO_COLORS)) ? UFO_COLORS[color_code]
                                                                                   : UNKNOWN_UFO_COLOR;
}

GUfoContainer::~GUfoContainer()
{
    wormhole_records.clear();
    ufo_list.clear();
}

// A new ufo goes in front of the first one with a greater id, which keeps the list sorted. The
// searches by id and the pairing of neighbours rely on that order.
GUfo& GUfoContainer::getOrCreate(int id)
{
    ASSERT(isUfoId(id));
    const iterator it = findFirstFrom(id);
    if (it != ufo_list.end() && it->getId() == id) {
        return *it;
    }
    ++num_ufos;
    return *ufo_list.emplace(it, id);
}

// Gives the end of the list when all ids are smaller, which is also the right place to insert.
GUfoContainer::iterator GUfoContainer::findFirstFrom(int id)
{
    iterator it = ufo_list.begin();
    while (it != ufo_list.end() && it->getId() < id) {
        ++it;
    }
    return it;
}

void GUfoContainer::addUfoRecord(int id, const GUfoRecord& record)
{
    getOrCreate(id).addUfoRecord(record);
}

void GUfoContainer::addTurnRecord(const GUfoTurnRecord& record)
{
    getOrCreate(record.oid).addTurnRecord(record);
}

void GUfoContainer::addHistoryRecord(const GUfoHistoryRecord& record)
{
    getOrCreate(record.id).addHistoryRecord(record);
}

void GUfoContainer::addWormholeRecord(const GWormholeRecord& record)
{
    // Only kept for now: which ufo a record belongs to depends on all the ufos seen this turn.
    wormhole_records.push_back(record);
}

void GUfoContainer::postprocess(const GUniverse& universe)
{
    const int first_id = config.WormholeUFOsStartAt();
    const int turn = universe.getTurnNumber();
    // Merging comes first, because it compares with the previous sighting that extrapolate
    // overwrites, and because it sets the real ids by which the ends are linked.
    mergeWormholes(first_id, turn);
    for (GUfo& ufo : ufo_list) {
        ufo.extrapolate(turn);
    }
    linkWormholeEnds(first_id);
}

// Positions count from 1 in the order of ids, and each call walks the list from its start.
GUfo& GUfoContainer::getUfoByPosition(int position)
{
    ASSERT(position > 0 && position <= num_ufos);
    return *std::next(ufo_list.begin(), position - 1);
}

void GUfoContainer::mergeWormholes(int first_id, int turn)
{
    // The host reports the wormhole ends among the ufos in the order of their records; those that it did not
    // report as ufos get ufos of their own.
    const auto skipUnseen = [this](iterator it) {
        // A ufo known only from the history must not use up a record, or all later records would
        // shift by one.
        while (it != ufo_list.end() && !it->isSeenThisTurn()) {
            ++it;
        }
        return it;
    };
    size_t next_record = 0;
    // Suppose that ids start at 51, ufos 51 and 53 are seen, and 52 is only in the history. Of
    // three records the first goes to 51 and the second to 53; the third, with wormhole id 4, is
    // left for the loop below and becomes ufo 55.
    for (iterator it = skipUnseen(findFirstFrom(first_id));
         next_record < wormhole_records.size() && it != ufo_list.end() && it->getId() < first_id + WORMHOLE_ID_RANGE;
         it = skipUnseen(std::next(it))) {
        it->addWormholeRecord(wormhole_records[next_record++], false, turn);
    }
    for (; next_record < wormhole_records.size(); ++next_record) {
        const GWormholeRecord& record = wormhole_records[next_record];
        // Added in 64 bits, so that the sum cannot overflow before its range is checked.
        const int64_t id = int64_t{first_id} + record.wormhole_id;
        if (isUfoId(id)) {
            getOrCreate(static_cast<int>(id)).addWormholeRecord(record, true, turn);
        } else {
            logWarning(
                strFormat(translate("Wormhole #%d is beyond the last ufo id -- ignoring it."), record.wormhole_id));
        }
    }
    // Calling postprocess again must not merge the same records twice.
    wormhole_records.clear();
}

void GUfoContainer::linkWormholeEnds(int first_id)
{
    for (iterator it = findFirstFrom(first_id); it != ufo_list.end() && it->getId() < first_id + WORMHOLE_ID_RANGE;
         ++it) {
        const iterator next = std::next(it);
        if (next == ufo_list.end()) {
            break;
        }
        // The ends of a wormhole have an even real id and the next odd one: 4 and 5 are linked, 5
        // and 6 are not. They must also be neighbours in the list.
        if (it->getRealId() % 2 == 0 && int64_t{next->getRealId()} == int64_t{it->getRealId()} + 1) {
            it->connect(*next);
        }
    }
}

// Index 0 stands for no ufo, so the valid ones run from 1 to the number of ufos.
bool GUfoType::isExistant(int index) const
{
    return getUniverse() && index > 0 && index <= getNumUfos();
}

GObject* GUfoType::getObjectByIndex(int index) const
{
    // Does not test for a universe, so the index must be one that exists.
    return &getUniverse()->getUfos().getUfoByPosition(index);
}

// Starting from 0 gives the first ufo, and the last one leads back to 0, which ends a loop.
int GUfoType::getNextIndex(int index) const
{
    return getUniverse() && index < getNumUfos() ? index + 1 : 0;
}

// The mirror image: 0 leads to the last ufo and 1 to 0. Without ufos, 0 stays 0.
int GUfoType::getPreviousIndex(int index) const
{
    return index == 0 ? getNumUfos() : index - 1;
}

int GUfoType::getNumUfos() const
{
    return getUniverse() ? getUniverse()->getUfos().getNumUfos() : 0;
}
