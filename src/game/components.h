#pragma once

#include "game/component-records.h"
#include "game/cost.h"
#include "tolvek/string.h"

/// Something that ships are built from. The ship list owns the components, and each load replaces them.
class GComponent {
public:
    virtual ~GComponent() = default;

    /// The number within its kind, from 1.
    int getId() const { return id; }

    /// In kilotons.
    virtual int getMass() const = 0;
    virtual int getTechLevel() const = 0;
    virtual GCost getCost() const = 0;
    virtual simple_string getName() const = 0;

    /// The name from the short-name files, or else the long one.
    virtual simple_string getShortName() const = 0;

protected:
    explicit GComponent(int id) : id(id) {}

private:
    int id;
};

class GWeapon : public GComponent {
public:
    /// The strength against crew.
    virtual int getKillPower() const = 0;

    /// The strength against shields and hull.
    virtual int getDamagePower() const = 0;

protected:
    using GComponent::GComponent;
};

class GBeam final : public GWeapon {
public:
    GBeam(int id, const GBeamRecord& record) : GWeapon(id), record(record) {}

    int getMass() const override { return record.mass; }
    int getTechLevel() const override { return record.tech_level; }
    GCost getCost() const override;
    simple_string getName() const override;
    simple_string getShortName() const override;
    int getKillPower() const override { return record.kill_power; }
    int getDamagePower() const override { return record.damage_power; }

private:
    GBeamRecord record;
};

/// One piece of ammunition. It weighs a kiloton and costs one of each mineral besides its money.
class GTorpedo final : public GWeapon {
public:
    GTorpedo(int id, const GTorpedoRecord& record) : GWeapon(id), record(record) {}

    int getMass() const override { return 1; }
    int getTechLevel() const override { return record.tech_level; }
    GCost getCost() const override;
    simple_string getName() const override;
    simple_string getShortName() const override;
    int getKillPower() const override { return record.kill_power; }
    int getDamagePower() const override { return record.damage_power; }

    const GTorpedoRecord& getRecord() const { return record; }

private:
    GTorpedoRecord record;
};

/// A launcher has its own mass and cost; everything else is that of the torpedo it fires.
class GTorpLauncher final : public GWeapon {
public:
    GTorpLauncher(int id, const GTorpedoRecord& record) : GWeapon(id), torpedo(id, record) {}

    int getMass() const override { return torpedo.getRecord().launcher_mass; }
    int getTechLevel() const override { return torpedo.getTechLevel(); }
    GCost getCost() const override;
    simple_string getName() const override { return torpedo.getName(); }
    simple_string getShortName() const override { return torpedo.getShortName(); }
    int getKillPower() const override { return torpedo.getKillPower(); }
    int getDamagePower() const override { return torpedo.getDamagePower(); }

    const GTorpedo& getTorpedo() const { return torpedo; }

private:
    GTorpedo torpedo;
};

/// A player's fighters, as the host configuration describes them. The id is the player; the ship list holds none.
class GFighter final : public GWeapon {
public:
    explicit GFighter(int player) : GWeapon(player) {}

    int getMass() const override { return 1; }
    int getTechLevel() const override { return 1; }
    GCost getCost() const override;
    simple_string getName() const override;
    simple_string getShortName() const override;
    int getKillPower() const override;
    int getDamagePower() const override;
};

class GEngine final : public GComponent {
public:
    GEngine(int id, const GEngineRecord& record);

    int getMass() const override { return 0; }
    int getTechLevel() const override { return record.tech_level; }
    GCost getCost() const override;
    simple_string getName() const override;
    simple_string getShortName() const override;

    /// The warp must be 0..MAX_WARP.
    int getFuelFactor(int warp) const;

    /// At first, the highest warp that burns at most a fifth more than the ideal engine does.
    int getMaxEfficientWarp() const { return max_efficient_warp; }
    void setMaxEfficientWarp(int warp);

private:
    GEngineRecord record;
    int max_efficient_warp = 0;
};
