/*
 * Reads and writes set-ups as a signature, a version, a 16-bit count whose top bit marks a planet,
 * and then fixed-size records for the ships and the planet. Loading accepts older, shorter records
 * and repairs each unit before it enters the state. Saving first goes through all units for the
 * version they need, because that settles the size of every record.
 */
#include "game/sim/setup-file.h"

#include "game/sim/file-records.h"
#include "game/sim/state.h"
#include "io/exceptions.h"
#include "io/stream.h"
#include "util/translate.h"

#include <algorithm>
#include <array>

namespace {

using Signature = std::array<char, 6>;

constexpr char END_OF_TEXT = 0x1A;
constexpr Signature VERSION_0_SIGNATURE = {'Z', 'V', 's', 'i', 'm', END_OF_TEXT};

/// A digit, which is one less than the version, and END_OF_TEXT follow it.
constexpr Signature SIGNATURE = {'Z', 'V', 'b', 's', 'i', 'm'};

/// By version.
constexpr int RECORD_SIZES[] = {51, 53, 53, 57, 65};

/// The bit beside the number of ships.
constexpr uint16_t HAS_PLANET = 0x8000;

int readVersion(Stream& stream)
{
    Signature signature;
    readRecord(stream, signature);
    // This signature includes its END_OF_TEXT, and no version digit follows it.
    if (signature == VERSION_0_SIGNATURE) {
        return 0;
    }
    if (signature != SIGNATURE) {
        throw FileFormatException(stream, translate("File is missing signature."));
    }

    char rest[2];
    readRecord(stream, rest);
    // The digit is one less than the version, so '3' gives 4.
    const int version = rest[0] - '0' + 1;
    if (version < 1 || version > SIM_VERSION_INTERCEPTS) {
        throw FileFormatException(stream, translate("File has an unsupported version."));
    }
    return version;
}

template <typename Record>
Record readUnitRecord(Stream& stream, int version)
{
    // The file fills only the first RECORD_SIZES[version] bytes, 51 for version 0, and the
    // unpacking gets the same limit. The zeros keep the rest of the buffer defined.
    uint8_t bytes[PACKED_SIZE<Record>] = {};
    stream.fullRead(bytes, RECORD_SIZES[version]);
    Record record;
    unpackStructureLimited(bytes, &record, RecordLayout<Record>::fields, 0, RECORD_SIZES[version]);
    return record;
}

template <typename Record>
void writeUnitRecord(Stream& stream, const Record& record, int version)
{
    uint8_t bytes[PACKED_SIZE<Record>];
    packRecord(bytes, record);
    // The whole record is packed, but only the part that this version knows is written: 57 of the
    // bytes for version 3.
    stream.fullWrite(bytes, RECORD_SIZES[version]);
}

int getFileVersion(const GSimState& state)
{
    int version = SIM_VERSION_FLAGS;
    for (const GSimShip& ship : state.getShips()) {
        getRequiredVersion(ship, version);
    }
    if (state.hasPlanet()) {
        getRequiredVersion(state.getPlanet(), version);
    }
    return version;
}

} // namespace

bool hasSimulationSignature(Stream& stream)
{
    const int32_t start = stream.getPos();
    Signature signature;
    const bool found = tryReadRecord(stream, signature) && (signature == SIGNATURE || signature == VERSION_0_SIGNATURE);
    stream.setPos(start);
    return found;
}

bool loadSimulation(GSimState& state, Stream& stream)
{
    const int version = readVersion(stream);
    uint16_t count = 0;
    readRecord(stream, count);

    bool repaired = false;
    // The planet's bit has to be masked off: 0x8003 means three ships and a planet.
    for (int i = 0; i < (count & ~HAS_PLANET); ++i) {
        GSimShip ship(readUnitRecord<GSimShipRecord>(stream, version), version);
        // Unlike ||, this operator still calls repair() when an earlier ship has already set the
        // result.
        repaired |= ship.repair();
        state.getShip(state.addShip()) = ship;
    }
    if (count & HAS_PLANET) {
        GSimPlanet planet(readUnitRecord<GSimPlanetRecord>(stream, version), version);
        repaired |= planet.repair();
        state.addPlanet();
        state.getPlanet() = planet;
    }
    return repaired;
}

void saveSimulation(const GSimState& state, Stream& stream)
{
    // Checked before anything is written. A count of 0x8000 would read back as a planet without
    // ships.
    if (state.getNumShips() >= HAS_PLANET) {
        throw FileWriteException(stream);
    }
    const int version = getFileVersion(state);
    writeRecord(stream, SIGNATURE);
    writeRecord(stream, std::array{static_cast<char>('0' + version - 1), END_OF_TEXT});
    writeRecord(stream, static_cast<uint16_t>(state.getNumShips() | (state.hasPlanet() ? HAS_PLANET : 0)));

    for (const GSimShip& ship : state.getShips()) {
        GSimShipRecord record;
        ship.writeRecord(record);
        writeUnitRecord(stream, record, version);
    }
    if (state.hasPlanet()) {
        GSimPlanetRecord record;
        state.getPlanet().writeRecord(record, version);
        writeUnitRecord(stream, record, version);
    }
}

void getRequiredVersion(const GSimObject& unit, int& version)
{
    const GSimShip* const ship = unit.asShip();
    // Only ships have an intercept target, so for other units the flag alone decides.
    const bool needs_newest = unit.hasFlag(sim_Version4) || (ship && ship->getInterceptId() != 0);
    version = std::max(version, needs_newest ? SIM_VERSION_INTERCEPTS : SIM_VERSION_FLAGS);
}
