#pragma once

#include "game/univ/object-type.h"
#include "game/univ/object.h"

#include <cstdint>

// Loaders fill storms from these records, which mark nothing dirty.

/// An ion storm as a turn reports it.
struct GIonStormRecord {
    int16_t x, y;
    int16_t radius;
    int16_t voltage;
    int16_t speed;
    int16_t heading;
};

/// An ion storm as a later report of the same turn gives it.
struct GIonStormUpdateRecord {
    int16_t storm_id;
    int16_t x, y;
    int16_t voltage;
    int16_t heading;
    int16_t speed;
    int16_t radius;
    int16_t reserved;
    int16_t growth_flag;
};

/// A moving circle of charged gas. It exists in a turn when its voltage is not 0.
class GIonStorm final : public GCircularObject {
public:
    explicit GIonStorm(int id);

    simple_string getName() const override { return name; }
    simple_string getLongName() const override;
    int getId() const override { return id; }
    int getOwner() const override { return 0; }
    bool isVisible() const override { return voltage != 0; }
    GPoint getPosition() const override { return {x, y}; }
    int getRadius() const override { return radius; }
    int getRadiusSquared() const override { return radius * radius; }

    void setName(const simple_string& new_name) { store(name, new_name); }

    /// A storm with an odd voltage grows.
    void assign(const GIonStormRecord& record);

    /// Only for this storm.
    void addUpdateRecord(const GIonStormUpdateRecord& ustorm);

    /// 1..5 by the voltage.
    int getStormClass() const;

    int getVoltage() const { return voltage; }
    int getSpeed() const { return speed; }
    int getHeading() const { return heading; }
    bool isGrowing() const { return is_growing; }

private:
    int16_t x = 0, y = 0;
    int16_t radius = 0;
    int16_t voltage = 0;
    int16_t speed = 0;
    int16_t heading = 0;
    bool is_growing = false;
    simple_string name;
    int id;
};

/// The storms that exist in the turn.
class GIonStormType final : public GIndexedObjectType {
public:
    GIonStormType();

    bool isExistant(int index) const override;
    GObject* getObjectByIndex(int index) const override;
};
