/*
 * Converts a battle to and from its packed record: a header, then the areas for fleets, ships and
 * attack list entries, which the header locates by offset and count. load reads and checks the
 * header, all fleets and all ships before it creates objects from them, while attack list entries
 * are checked one by one as they are added. What does not fit is refused with a
 * FileFormatException. save writes the same layout and expects a battle that has ended.
 */
#include "vusk/battle.h"

#include "game/player-set.h"
#include "io/exceptions.h"
#include "tolvek/assert.h"
#include "tolvek/growable-buffer.h"
#include "util/translate.h"

namespace {

using Bytes = std::span<const uint8_t>;

// The sizes of the items that we write, and the only ones that we read.
constexpr int32_t FLEET_SIZE = PACKED_SIZE<VuskFleetRecord>;
constexpr int32_t SHIP_SIZE = PACKED_SIZE<VuskShipRecord>;
constexpr int32_t ATTACK_SIZE = PACKED_SIZE<VuskAttackRecord>;

[[noreturn]] void refuse(const char* message)
{
    throw FileFormatException("<unknown>", message);
}

[[noreturn]] void refuseNumbering()
{
    refuse(translate("Invalid file format (inconsistent ship numbering)"));
}

[[noreturn]] void refuseOwner()
{
    refuse(translate("Invalid file format (invalid owner information)"));
}

/// Item number `index` of the area that begins at `offset`.
template <typename Item>
Item readItem(Bytes record, int64_t offset, int64_t index)
{
    constexpr int64_t ITEM_SIZE = PACKED_SIZE<Item>;
    // In 64 bits, since a 32-bit offset and index from the record could overflow a 32-bit product
    // or sum. The index must not be negative, as the test below looks at the sign of the offset
    // alone.
    const int64_t start = offset + index * ITEM_SIZE;
    if (offset < 0 || start + ITEM_SIZE > std::ssize(record)) {
        refuse(translate("Invalid file format (data outside the record)"));
    }
    Item item;
    unpackRecord(record.data() + start, item);
    return item;
}

VuskRecordHeader readHeader(Bytes record)
{
    const auto header = readItem<VuskRecordHeader>(record, 0, 0);
    // The sizes must match exactly, because readItem steps through the areas by its own item sizes
    // and not by those of the header.
    if (header.fleet_size != FLEET_SIZE || header.ship_size != SHIP_SIZE || header.attack_size != ATTACK_SIZE) {
        refuse(translate("Unsupported file format"));
    }
    if (header.num_fleets == 0 || header.num_ships == 0 || header.num_attacks == 0) {
        refuse(translate("Invalid file format (object count is zero)"));
    }
    return header;
}

/// No negative count of the header gets past these checks.
std::vector<VuskFleetRecord> readFleets(Bytes record, const VuskRecordHeader& header)
{
    std::vector<VuskFleetRecord> fleets;
    int32_t num_ships = 0;
    for (int32_t i = 0; i < header.num_fleets; ++i) {
        const auto fleet = readItem<VuskFleetRecord>(record, header.fleet_offset, i);
        // Fleets must cover the ships in order and without gaps: after fleets of 3 and 2 ships the
        // next one has to begin at ship 5.
        if (fleet.first_ship != num_ships || num_ships + fleet.num_ships > header.num_ships) {
            refuseNumbering();
        }
        // With at least one fleet, this also refuses a negative attack count in the header, as the
        // sum here cannot be below 0.
        if (fleet.first_attack < 0 || fleet.num_attacks < 0
            || int64_t{fleet.first_attack} + fleet.num_attacks > header.num_attacks) {
            refuse(translate("Invalid file format (invalid attack list pointer)"));
        }
        fleets.push_back(fleet);
        num_ships += fleet.num_ships;
    }
    // Catches a negative number of fleets too: the loop has not run, and the total of 0 differs
    // from the ship count, which readHeader has found not to be zero.
    if (num_ships != header.num_ships) {
        refuseNumbering();
    }
    for (const VuskFleetRecord& fleet : fleets) {
        // A negative ship total can only come from a fleet with a negative count, which ends here.
        if (fleet.num_ships < 1) {
            refuse(translate("Invalid file format (fleet without ships)"));
        }
    }
    return fleets;
}

std::vector<VuskShipRecord> readShips(Bytes record, const VuskRecordHeader& header,
                                      const std::vector<VuskFleetRecord>& fleets)
{
    std::vector<VuskShipRecord> ships;
    for (const VuskFleetRecord& fleet : fleets) {
        for (int i = 0; i < fleet.num_ships; ++i) {
            ships.push_back(readItem<VuskShipRecord>(record, header.ship_offset, fleet.first_ship + i));
            // Every fleet has at least one ship by now, so testing the owner for each ship covers
            // all fleets.
            if (ships.back().player != fleet.player || !isOwner(fleet.player)) {
                refuseOwner();
            }
        }
    }
    // A second pass, so a wrong owner anywhere is reported before wrong equipment.
    for (const VuskShipRecord& ship : ships) {
        if (!ship.isPlayable()) {
            refuse(translate("Invalid file format (invalid ship equipment)"));
        }
    }
    return ships;
}

VuskAttackRecord readAttack(Bytes record, const VuskRecordHeader& header, int32_t index)
{
    const auto attack = readItem<VuskAttackRecord>(record, header.attack_offset, index);
    // The entry holds a ship's index in the record, which is also its index in the battle after
    // loading.
    if (attack.ship < 0 || attack.ship >= header.num_ships) {
        refuse(translate("Invalid file format (invalid attack list entry)"));
    }
    return attack;
}

// Leaves x, y and reserved to save, which gets them from its caller.
VuskRecordHeader makeHeader(const VuskBattle& battle)
{
    VuskRecordHeader header;
    // The seed from before the fight, because load hands this value to setSeed.
    header.seed = static_cast<int32_t>(battle.initial_seed);
    header.time = battle.time;
    header.num_fleets = static_cast<int32_t>(battle.fleets.size());
    header.fleet_size = FLEET_SIZE;
    header.fleet_offset = PACKED_SIZE<VuskRecordHeader>;
    header.num_ships = static_cast<int32_t>(battle.ships.size());
    header.ship_size = SHIP_SIZE;
    // Each area begins where the one before it ends, so these sums must follow the order in which
    // save appends. With 2 fleets, the ships begin 2 fleet records after the fleet offset.
    header.ship_offset = header.fleet_offset + header.num_fleets * header.fleet_size;
    header.num_attacks = battle.getNumAttackListEntries();
    header.attack_size = ATTACK_SIZE;
    header.attack_offset = header.ship_offset + header.num_ships * header.ship_size;
    header.size = header.attack_offset + header.num_attacks * header.attack_size;
    return header;
}

} // namespace

void VuskBattle::load(std::span<const uint8_t> record, VuskRecordHeader& header)
{
    ASSERT(time == 0);
    ASSERT(ships.size() == 0);
    ASSERT(fleets.size() == 0);
    ASSERT(attack_list.size() == 0);
    ASSERT(!is_terminated);

    // The caller's header is filled as soon as it passes its own checks, even if a later part is
    // refused. The recorded time is found only there; the battle itself stays at time 0, which
    // setSeed and addAttackListEntry require.
    header = readHeader(record);
    const std::vector<VuskFleetRecord> fleet_records = readFleets(record, header);
    const std::vector<VuskShipRecord> ship_records = readShips(record, header, fleet_records);

    setSeed(static_cast<uint32_t>(header.seed));
    for (const VuskFleetRecord& fleet : fleet_records) {
        fleets.push_back(std::make_unique<VuskFleet>(fleet));
        // readFleets has made sure that these ranges lie within the ships and follow each other,
        // so ships keep the order of the record.
        for (const VuskShipRecord& ship : std::span(ship_records).subspan(fleet.first_ship, fleet.num_ships)) {
            ships.push_back(std::make_unique<VuskShip>(ship, *fleets.back(), *this));
        }
    }
    for (int32_t i = 0; i < header.num_attacks; ++i) {
        const VuskAttackRecord attack = readAttack(record, header, i);
        addAttackListEntry(attack.ship, attack.rating);
    }
}

void VuskBattle::save(GrowableBuffer<uint8_t>& buffer, int16_t x, int16_t y, int32_t reserved) const
{
    ASSERT(time != 0);
    ASSERT(attack_list.size() % 2 == 0);
    ASSERT(is_terminated);

    // The offsets count from the header and not from the start of the buffer, which may already
    // hold other data.
    VuskRecordHeader header = makeHeader(*this);
    header.x = x;
    header.y = y;
    header.reserved = reserved;
    appendRecord(buffer, header);
    for (const auto& fleet : fleets) {
        appendRecord(buffer, fleet->data);
    }
    for (const auto& ship : ships) {
        appendRecord(buffer, ship->data);
    }
    for (int i = 0; i < header.num_attacks; ++i) {
        appendRecord(buffer, getAttackListEntry(i));
    }
}
