/*
 * Loads a recording of classic battles, works out which host computed it, and makes the player
 * that can replay it. The stream constructor first reads the battles, and a version marker at the
 * end may already settle the type. Failing that, the signature and flags of the first battle
 * decide for the whole list. createPlayer then goes by the type and the capabilities found.
 */
#include "game/vcr/classic-database.h"

#include "game/vcr/dravn-player.h"
#include "game/vcr/thost-player.h"
#include "tolvek/assert.h"
#include "util/translate.h"

#include <stdexcept>

namespace {

constexpr int16_t NUHOST_SIGNATURE = 0x554E;

// Indexed by VcrType, so the order must follow the values of that enumeration.
constexpr const char* TYPE_NAMES[] = {"Host", "Unknown", "Unknown Dravn", "Dravn 2", "Dravn 3", "Dravn 4", "NuHost"};

// The sum counts modulo 65536, hence the cast: seed 0x1234 needs the signature 0xACBB.
bool hasDravnMark(const VcrFileRecord& record)
{
    return static_cast<uint16_t>(record.seed + record.signature) == DRAVN_MARK;
}

/// Old versions of Dravn end their recordings with a record that holds the version instead of a battle.
bool isVersionMarker(const VcrFileRecord& record)
{
    return hasDravnMark(record) && record.battle_type > 1;
}

VcrType getMarkedType(const VcrFileRecord& marker)
{
    return (marker.flags & 0xFF) == 2 ? vcrtype_Dravn2 : vcrtype_UnknownDravn;
}

bool hasBothOwners(const VcrFileRecord& record)
{
    return record.object[0].owner != 0 && record.object[1].owner != 0;
}

} // namespace

GClassicVcrDatabase::GClassicVcrDatabase(VcrType type)
    : type(type), capabilities(type == vcrtype_Dravn4 ? vcrcap_All : 0)
{}

GClassicVcrDatabase::GClassicVcrDatabase(Stream& file)
{
    readBattles(file);
    // The type is still the default here unless a marker has replaced it, and a marker takes
    // precedence over the first battle.
    if (type == vcrtype_Host && !content.empty()) {
        detectType();
    }
}

/// Sets the type only when a marker gives it.
void GClassicVcrDatabase::readBattles(Stream& file)
{
    uint16_t count = 0;
    readRecord(file, count);
    for (int n = 0; n < count; ++n) {
        VcrFileRecord stored;
        readRecord(file, stored);

        // The first record is kept unconditionally, so content.front() exists once n > 0. Only the
        // last record of a Dravn recording can be a trailer: a marker gives the type, and one that
        // lacks an owner is dropped unless it is a marker.
        const bool may_be_trailer = n > 0 && n == count - 1 && hasDravnMark(content.front()->before);
        if (may_be_trailer && isVersionMarker(stored)) {
            type = getMarkedType(stored);
        } else if (!may_be_trailer || hasBothOwners(stored)) {
            VcrRecord record;
            normalizeVcrRecord(record, stored);
            addBattle(record);
        }
    }
}

void GClassicVcrDatabase::detectType()
{
    const VcrRecord& first = content.front()->before;
    if (hasDravnMark(first)) {
        // Without this bit the capabilities stay 0. Flags of 0x8003 give capabilities 3 and so
        // Dravn 4, while 0x8000 gives 0 and so Dravn 3.
        if (first.flags & HAS_CAPABILITIES) {
            capabilities = first.flags & ~HAS_CAPABILITIES;
        }
        type = capabilities != 0 ? vcrtype_Dravn4 : vcrtype_Dravn3;
    } else if (first.signature == NUHOST_SIGNATURE) {
        type = vcrtype_NuHost;
    }
}

int GClassicVcrDatabase::getNumBattles() const
{
    return static_cast<int>(content.size());
}

void GClassicVcrDatabase::accept(GVcrDatabaseVisitor& visitor)
{
    visitor.visitClassic(*this);
}

GClassicVcrEntry& GClassicVcrDatabase::getBattle(int n)
{
    ASSERT(n >= 0 && n < int(content.size()));
    return *content[n];
}

GClassicVcrEntry& GClassicVcrDatabase::addBattle(const VcrRecord& record)
{
    return *content.pushBackNew(new GClassicVcrEntry(record));
}

Ptr<VcrPlayer> GClassicVcrDatabase::createPlayer() const
{
    switch (type) {
    case vcrtype_Host:
    case vcrtype_NuHost:
        return new VcrPlayerTHost(type == vcrtype_NuHost);
    case vcrtype_Dravn2:
        return new VcrPlayerDravn(dv_Dravn2);
    case vcrtype_Dravn3:
    case vcrtype_Dravn4: {
        Ptr<VcrPlayer> player = new VcrPlayerDravn(dv_Dravn3And4);
        player->setCapabilities(capabilities);
        return player;
    }
    default:
        throw std::runtime_error(translate("Invalid VCR type"));
    }
}

simple_string GClassicVcrDatabase::getTypeName(VcrType type)
{
    ASSERT(type >= vcrtype_Host && type <= vcrtype_NuHost);
    return translate(TYPE_NAMES[type]);
}
