/*
 * Fills ion storms from turn and update records, grades them by voltage, and offers those with a
 * voltage as an indexed object type. An update replaces the values of an earlier assign(), but
 * leaves the name alone.
 */
#include "game/univ/ion-storm.h"

#include "game/univ/universe.h"
#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "util/translate.h"

namespace {

/// Each class but the last spans this many volts.
constexpr int VOLTS_PER_CLASS = 50;
constexpr int MAX_STORM_CLASS = 5;

} // namespace

GIonStorm::GIonStorm(int id) : id(id) {}

simple_string GIonStorm::getLongName() const
{
    return strFormat(translate("Ion storm #%d: %s"), id, name);
}

void GIonStorm::assign(const GIonStormRecord& record)
{
    x = record.x;
    y = record.y;
    radius = record.radius;
    voltage = record.voltage;
    speed = record.speed;
    heading = record.heading;
    // This record has no field for growth, so the lowest bit of the voltage tells: 101 grows, 100
    // does not.
    is_growing = (record.voltage & 1) != 0;
}

void GIonStorm::addUpdateRecord(const GIonStormUpdateRecord& ustorm)
{
    ASSERT(ustorm.storm_id == id);
    x = ustorm.x;
    y = ustorm.y;
    voltage = ustorm.voltage;
    heading = ustorm.heading;
    speed = ustorm.speed;
    radius = ustorm.radius;
    is_growing = ustorm.growth_flag != 0;
}

int GIonStorm::getStormClass() const
{
    // 120 volts give 120 / 50 + 1 = 3. The limit catches higher voltages, as 260 would give 6.
    return voltage > (MAX_STORM_CLASS - 1) * VOLTS_PER_CLASS ? MAX_STORM_CLASS : voltage / VOLTS_PER_CLASS + 1;
}

GIonStormType::GIonStormType() : GIndexedObjectType(GUniverse::NUM_STORMS) {}

bool GIonStormType::isExistant(int index) const
{
    // Rejects a bad index before the universe is asked for it.
    if (!isInRange(index)) {
        return false;
    }
    const GIonStorm* storm = getUniverse()->getIonStorm(index);
    return storm && storm->isVisible();
}

GObject* GIonStormType::getObjectByIndex(int index) const
{
    return getUniverse()->getIonStorm(index);
}
