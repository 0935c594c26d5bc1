#pragma once

#include "game/vcr/database.h"
#include "tolvek/ptr.h"
#include "vusk/battle.h"
#include "vusk/record.h"

#include <memory>
#include <span>
#include <vector>

class Stream;

/// One battle of a fleet-combat database. To play it, register a visualizer and call VuskBattle::init.
struct GVuskVcrEntry {
    /// Throws FileFormatException.
    explicit GVuskVcrEntry(std::span<const uint8_t> record);

    /// A copy of the battle, with a header that is all zero.
    explicit GVuskVcrEntry(const VuskBattle& source);

    VuskBattle battle;
    VuskRecordHeader header;
};

/// The battles of a fleet-combat recording ("vusk3.dat"), or of a simulation run.
class GVuskVcrDatabase : public GVcrDatabase {
public:
    GVuskVcrDatabase() = default;

    /// Reads a recording from the stream's position. The game's ship list must be loaded. Throws FileFormatException.
    explicit GVuskVcrDatabase(Stream& file);

    int getNumBattles() const override;
    void accept(GVcrDatabaseVisitor& visitor) override;

    /// Battles count from 0.
    GVuskVcrEntry& getBattle(int n);

    /// All zero unless the database was read from a file.
    const VuskFileHeader& getHeader() const { return header; }

    /// Appends a copy of the battle.
    void addBattle(const VuskBattle& battle);

private:
    bool readBattle(Stream& file);

    std::vector<std::unique_ptr<GVuskVcrEntry>> entries;
    VuskFileHeader header;
};

/// Reads a recording of either kind from the start of a seekable stream: fleet combat if it has that signature, else
/// classic. The game must be loaded. Throws FileFormatException.
Ptr<GVcrDatabase> openVcrDatabase(Stream& file);
