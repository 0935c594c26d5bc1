/*
 * Reads a fleet-combat recording into a list of battles, each kept with the header of its record.
 * The file header gives the number of battles, and readBattle takes one record per call from where
 * the last one ended. A defect throws out of the constructor, so a recording is read whole or not
 * at all. openVcrDatabase looks at the header first to choose between this format and the classic
 * one.
 */
#include "vusk/database.h"

#include "game/vcr/classic-database.h"
#include "io/exceptions.h"
#include "io/stream.h"
#include "tolvek/assert.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr size_t READ_CHUNK = 64 * 1024;

/// Reads on until `bytes` has that size. It grows only as data arrives, so a false size costs no memory.
bool readUpTo(Stream& file, std::vector<uint8_t>& bytes, size_t size)
{
    while (bytes.size() < size) {
        const size_t have = bytes.size();
        // A read may deliver less than was asked for, so the buffer is cut back to what arrived
        // and the loop goes on. When the data ends early, the unfilled bytes stay at the end of
        // the buffer, and the caller must discard it.
        bytes.resize(std::min(size, have + READ_CHUNK));
        const size_t got = file.read(bytes.data() + have, bytes.size() - have);
        if (got == 0) {
            return false;
        }
        bytes.resize(have + got);
    }
    return true;
}

} // namespace

GVuskVcrEntry::GVuskVcrEntry(std::span<const uint8_t> record)
{
    battle.load(record, header);
}

GVuskVcrEntry::GVuskVcrEntry(const VuskBattle& source) : battle(source) {}

GVuskVcrDatabase::GVuskVcrDatabase(Stream& file)
{
    if (!tryReadRecord(file, header) || !header.hasSignature()) {
        throw FileFormatException(file, translate("File damaged (missing header)"));
    }
    if (header.version != 0) {
        throw FileFormatException(file, translate("Unknown file format version"));
    }
    for (int i = 0; i < header.num_battles; ++i) {
        if (!readBattle(file)) {
            throw FileFormatException(file, translate("File damaged (truncated)"));
        }
    }
}

int GVuskVcrDatabase::getNumBattles() const
{
    return static_cast<int>(entries.size());
}

void GVuskVcrDatabase::accept(GVcrDatabaseVisitor& visitor)
{
    visitor.visitVusk(*this);
}

GVuskVcrEntry& GVuskVcrDatabase::getBattle(int n)
{
    ASSERT(n >= 0 && n < getNumBattles());
    return *entries[n];
}

void GVuskVcrDatabase::addBattle(const VuskBattle& battle)
{
    // Entries are held by pointer, so a reference from getBattle stays valid when the list grows.
    entries.push_back(std::make_unique<GVuskVcrEntry>(battle));
}

bool GVuskVcrDatabase::readBattle(Stream& file)
{
    std::vector<uint8_t> record;
    uint32_t size = 0;
    // The size counts its own four bytes, which stay in the buffer as the start of the record. For
    // a size of 100, this call reads 4 bytes and the next one the other 96.
    if (!readUpTo(file, record, sizeof(size))) {
        return false;
    }
    unpackRecord(record.data(), size);
    if (size < PACKED_SIZE<VuskRecordHeader> || !readUpTo(file, record, size)) {
        return false;
    }
    try {
        entries.push_back(std::make_unique<GVuskVcrEntry>(record));
    } catch (const FileFormatException& exception) {
        // The record is checked as bytes, which know no file; the user must still learn which file is damaged.
        throw FileFormatException(file, exception.what());
    }
    return true;
}

Ptr<GVcrDatabase> openVcrDatabase(Stream& file)
{
    VuskFileHeader header;
    file.setPos(0);
    const bool is_fleet_combat = tryReadRecord(file, header) && header.hasSignature();
    // Both readers start at the current position, which the look at the header has moved. A file
    // too short for that header counts as classic.
    file.setPos(0);
    if (is_fleet_combat) {
        return new GVuskVcrDatabase(file);
    }
    return new GClassicVcrDatabase(file);
}
