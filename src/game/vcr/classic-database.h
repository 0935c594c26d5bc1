#pragma once

#include "game/vcr/classic-entry.h"
#include "game/vcr/database.h"
#include "tolvek/owning-ptr-vector.h"
#include "tolvek/ptr.h"
#include "tolvek/string.h"

class Stream;

/// The host program that computed a classic recording.
enum VcrType : int {
    vcrtype_Host = 0,
    vcrtype_Unknown = 1,
    vcrtype_UnknownDravn = 2,
    vcrtype_Dravn2 = 3,
    vcrtype_Dravn3 = 4,
    vcrtype_Dravn4 = 5,
    vcrtype_NuHost = 6,
};

/// In a record of Dravn's, the seed and the signature add up to this.
inline constexpr uint16_t DRAVN_MARK = 0xBEEF;

/// Set in the flags of such a record when the other bits are capabilities.
inline constexpr uint16_t HAS_CAPABILITIES = 0x8000;

/// A list of classic battles that were all computed by the same host.
class GClassicVcrDatabase : public GVcrDatabase {
public:
    /// An empty one. Dravn 4 has every capability.
    explicit GClassicVcrDatabase(VcrType type);

    /// Reads a recording from the stream's position; the game's ship list and configuration must be loaded. Throws
    /// FileTooShortException. A record that makes no sense is kept, and refused only when it is played.
    explicit GClassicVcrDatabase(Stream& file);

    int getNumBattles() const override;
    void accept(GVcrDatabaseVisitor& visitor) override;

    /// Counts from 0. An entry stays in its place as long as the database lives.
    GClassicVcrEntry& getBattle(int n);
    GClassicVcrEntry& addBattle(const VcrRecord& record);

    VcrType getType() const { return type; }

    /// The vcrcap_ bits, which may include some that no player knows.
    uint16_t getCapabilities() const { return capabilities; }

    /// A player for these battles; it has no capabilities if it does not know them all. Like every new player it
    /// releases the installed visualizer. Throws std::runtime_error when the host is unknown.
    Ptr<VcrPlayer> createPlayer() const;

    /// Translated.
    static simple_string getTypeName(VcrType type);

private:
    void readBattles(Stream& file);
    void detectType();

    OwningPtrVector<GClassicVcrEntry> content;
    VcrType type = vcrtype_Host;
    uint16_t capabilities = 0;
};
