#include "game/vcr/record.h"

#include "game/config.h"

static_assert(PACKED_SIZE<VcrFileRecord> == 100);

namespace {

constexpr int MAX_PACKED_COUNT = 0xFF;

/// A planet can have fighters as well as torpedoes, so its torpedoes share a word with its launchers.
bool hasPackedTubes(const VcrFileRecord& record, int side)
{
    return record.isPlanet(side) && config.PlanetsHaveTubes() != 0;
}

/// Expects the working form's counts to be 0.
void normalizeVcrSide(VcrRecord& record, int side)
{
    VcrObject& unit = record.object[side];
    if (hasPackedTubes(record, side)) {
        record.launchers[side] = unit.launchers & MAX_PACKED_COUNT;
        record.torpedoes[side] = (unit.launchers >> 8) & MAX_PACKED_COUNT;
    } else if (unit.launchers != 0) {
        record.launchers[side] = unit.launchers;
        record.torpedoes[side] = unit.ammo;
        unit.ammo = 0;
    }
    if (unit.bays != 0) {
        record.fighters[side] = unit.ammo;
    }
    if (unit.beam_type == 0) {
        unit.beam_count = 0;
    }
    if (unit.torpedo_type == 0) {
        record.torpedoes[side] = 0;
        record.launchers[side] = 0;
    }
}

/// Goes by the file form's launcher field, which normalising keeps as it was: it tells whether the side had
/// launchers, and a planet's packed word also counts torpedoes without launchers.
bool denormalizeVcrSide(const VcrRecord& record, int side, VcrObject& unit)
{
    if (unit.launchers != 0 && hasPackedTubes(record, side)) {
        if (record.launchers[side] > MAX_PACKED_COUNT || record.torpedoes[side] > MAX_PACKED_COUNT) {
            return false;
        }
        unit.launchers = static_cast<int16_t>(record.torpedoes[side] * 256 + record.launchers[side]);
    } else if (unit.launchers != 0) {
        // One ammunition field cannot hold both torpedoes and fighters.
        if (unit.bays != 0) {
            return false;
        }
        unit.launchers = record.launchers[side];
        unit.ammo = record.torpedoes[side];
        return true;
    } else {
        unit.torpedo_type = 0;
    }
    unit.ammo = unit.bays != 0 ? record.fighters[side] : 0;
    return true;
}

} // namespace

void normalizeVcrRecord(VcrRecord& out, const VcrFileRecord& in)
{
    out = VcrRecord{in};
    normalizeVcrSide(out, 0);
    normalizeVcrSide(out, 1);
}

bool denormalizeVcrRecord(const VcrRecord& in, VcrFileRecord& out)
{
    out = in;
    const bool left_fits = denormalizeVcrSide(in, 0, out.object[0]);
    const bool right_fits = denormalizeVcrSide(in, 1, out.object[1]);
    return left_fits && right_fits;
}
