/*
 * Converts ships and planets between their simulation objects and the fixed records of a set-up
 * file. The constructors read a record according to its version and replace or ignore what that
 * version did not hold. Writing resets the record to its defaults first, so fields that are not
 * set keep those. Reading copies the numbers as they are, while writing fits most of them into the
 * range of their field.
 */
#include "game/sim/file-records.h"

#include "game/game-text.h"
#include "game/sim/planet.h"
#include "game/sim/ship.h"
#include "util/math.h"

// Both kinds have 46 bytes of their own and a tail of 19, packed without gaps. Another size would
// no longer match the records in existing files.
static_assert(PACKED_SIZE<GSimShipRecord> == 65);
static_assert(PACKED_SIZE<GSimPlanetRecord> == 65);

namespace {

template <typename Field>
void put(Field& field, int value)
{
    field = saturate<Field>(value);
}

int getFlagsOfVersion(int flags, int version)
{
    // Version 3 keeps its flags except those in sim_Version4, and before version 3 no flag is
    // taken over.
    if (version < SIM_VERSION_FLAGS) {
        return 0;
    }
    return version < SIM_VERSION_INTERCEPTS ? flags & ~sim_Version4 : flags;
}

template <typename Record>
void readCommonFields(GSimObject& unit, const Record& record, int version)
{
    unit.setId(record.id);
    unit.setOwner(record.owner);
    unit.setExperienceLevel(record.experience_level);
    unit.setFriendlyCode(getGameText(record.tail.friendly_code));
    unit.setFlags(getFlagsOfVersion(record.tail.flags, version));
    unit.setStoredValue1(record.tail.stored_value1);
    unit.setStoredValue2(record.tail.stored_value2);
}

template <typename Record>
void writeCommonFields(const GSimObject& unit, Record& record)
{
    put(record.id, unit.getId());
    put(record.owner, unit.getOwner());
    put(record.experience_level, unit.getExperienceLevel());
    put(record.tail.shield, unit.getShield());
    setGameText(record.tail.friendly_code, unit.getFriendlyCode());
    // A cast instead of put, because flags are bits: limiting 0x8001 to the range of the field
    // would give 0x7FFF, a different set of flags.
    record.tail.flags = static_cast<int16_t>(unit.getFlags());
    put(record.tail.stored_value1, unit.getStoredValue1());
    put(record.tail.stored_value2, unit.getStoredValue2());
}

bool isTorpedoType(int tech)
{
    return tech >= 1 && tech <= NUM_TORPS;
}

} // namespace

// Version 0 gets a fixed aggressiveness instead of the value in the record, and an intercept
// counts only from version 4 on. The mass comes from the record in any version, so for an older
// one the default of the tail matters.
GSimShip::GSimShip(const GSimShipRecord& record, int version)
    : crew(record.crew),
      hull_type(record.hull_type),
      mass(record.tail.mass),
      beam_type(record.beam_type),
      num_beams(record.num_beams),
      torpedo_type(record.torpedo_type),
      num_launchers(record.num_launchers),
      num_bays(record.num_bays),
      ammo(record.ammo),
      engine_type(record.engine_type),
      aggressiveness(version == 0 ? agg_Kill : record.tail.aggressiveness),
      intercept_id(version < SIM_VERSION_INTERCEPTS ? 0 : record.tail.intercept_id)
{
    readCommonFields(*this, record, version);
    setName(getGameText(record.name));
    setDamage(record.damage);
    setShield(record.tail.shield);
}

void GSimShip::writeRecord(GSimShipRecord& record) const
{
    record = {};
    writeCommonFields(*this, record);
    setGameText(record.name, getName());
    put(record.damage, getDamage());
    put(record.crew, crew);
    put(record.beam_type, beam_type);
    put(record.num_beams, num_beams);
    put(record.num_bays, num_bays);
    put(record.torpedo_type, torpedo_type);
    put(record.ammo, ammo);
    put(record.num_launchers, num_launchers);
    put(record.engine_type, engine_type);
    put(record.hull_type, hull_type);
    put(record.tail.aggressiveness, aggressiveness);
    put(record.tail.mass, mass);
    put(record.tail.intercept_id, intercept_id);
}

GSimPlanet::GSimPlanet(const GSimPlanetRecord& record, int version)
    : defense(record.defense),
      base_defense(record.base_defense),
      base_beam_tech(record.base_beam_tech),
      base_torpedo_tech(record.base_torpedo_tech),
      base_fighters(record.base_fighters)
{
    readCommonFields(*this, record, version);
    setName("Planet");
    if (version < SIM_VERSION_TORPEDO_STOCKS) {
        // For a bad tech level they get the type that `repair` will give it.
        setNumBaseTorpedoes(isTorpedoType(base_torpedo_tech) ? base_torpedo_tech : 1, record.old_torpedoes);
    } else {
        for (int i = 0; i < NUM_TORPS; ++i) {
            base_torpedoes[i] = record.base_torpedoes[i];
        }
    }
}

void GSimPlanet::writeRecord(GSimPlanetRecord& record, int version) const
{
    record = {};
    writeCommonFields(*this, record);
    put(record.base_beam_tech, base_beam_tech);
    put(record.base_fighters, base_fighters);
    put(record.base_torpedo_tech, base_torpedo_tech);
    put(record.base_defense, base_defense);
    put(record.defense, defense);
    // A planet stores 0 here, where the default of the tail would leave 100.
    record.tail.mass = 0;
    if (version < SIM_VERSION_TORPEDO_STOCKS) {
        // An old version keeps one stock. With tech level 5, 20 torpedoes of type 5 and 8 of type
        // 6, it stores the 20 and drops the 8. A tech level that is no torpedo type stores 0.
        put(record.old_torpedoes, isTorpedoType(base_torpedo_tech) ? getNumBaseTorpedoes(base_torpedo_tech) : 0);
    } else {
        for (int i = 0; i < NUM_TORPS; ++i) {
            put(record.base_torpedoes[i], base_torpedoes[i]);
        }
    }
}
