/*
 * Holds the recording's signature, pins the packed record sizes and decides which units the engine
 * accepts.
 */
#include "vusk/record.h"

#include "game/limits.h"

#include <cstring>

namespace {

// Eight raw bytes without a terminating zero, so they are compared and copied by size, not as a
// string.
constexpr char SIGNATURE[sizeof(VuskFileHeader::signature)] = {'V', 'U', 'S', 'K', 'V', 'C', 'R', 0x1A};

bool isValidWeapon(int count, int max_count, int type, int num_types)
{
    return count == 0 || (count > 0 && count <= max_count && type > 0 && type <= num_types);
}

} // namespace

// Recordings are laid out in these sizes, so a field that is added, dropped or given another width
// stops the build here.
static_assert(PACKED_SIZE<VuskFileHeader> == 38);
static_assert(PACKED_SIZE<VuskRecordHeader> == 56);
static_assert(PACKED_SIZE<VuskFleetRecord> == 24);
static_assert(PACKED_SIZE<VuskShipRecord> == 62);
static_assert(PACKED_SIZE<VuskAttackRecord> == 4);

bool VuskFileHeader::hasSignature() const
{
    return std::memcmp(signature, SIGNATURE, sizeof(SIGNATURE)) == 0;
}

VuskFileHeader makeVuskFileHeader(int16_t num_battles)
{
    VuskFileHeader header;
    std::memcpy(header.signature, SIGNATURE, sizeof(SIGNATURE));
    header.num_battles = num_battles;
    return header;
}

bool VuskShipRecord::isPlayable() const
{
    return isValidWeapon(num_beams, VUSK_MAX_BEAMS, beam_type, NUM_BEAMS)
           && isValidWeapon(num_launchers, VUSK_MAX_LAUNCHERS, torpedo_type, NUM_TORPS) && num_bays >= 0
           && num_bays <= VUSK_MAX_BAYS && mass >= 0 && num_torpedoes >= 0 && num_fighters >= 0;
}
