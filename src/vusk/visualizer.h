#pragma once

#include "tolvek/object.h"

class VuskBattle;
struct VuskObject;

/// Hears what happens in a fleet battle. Units are named by their index in VuskBattle::ships. A visualizer may read the
/// battle during an event, and writes nothing but the objects' handles.
class VuskVisualizer : public Object {
public:
    /// Registers with the battle, which must have no visualizer and must outlive this one.
    explicit VuskVisualizer(VuskBattle& battle);
    VuskVisualizer(const VuskVisualizer&) = delete;
    VuskVisualizer& operator=(const VuskVisualizer&) = delete;

    /// Unregisters, unless the battle has detached it already.
    ~VuskVisualizer() override;

    /// A unit launched a fighter or a torpedo, which is in its player's list by now.
    virtual void createObject(VuskObject& object, int ship) = 0;

    /// The object leaves the battle; it still has its kind and position. A torpedo that misses and a fighter that
    /// lands do not explode.
    virtual void killObject(VuskObject& object, bool explode) = 0;

    /// The unit is lost, and about to be marked so.
    virtual void killShip(int ship) = 0;

    // Each shot is reported before what it does: killObject for a fighter, hitShip for a unit.

    virtual void fireBeamFighterFighter(VuskObject& shooter, VuskObject& victim) = 0;
    virtual void fireBeamFighterShip(VuskObject& fighter, int target) = 0;
    virtual void fireBeamShipFighter(int ship, VuskObject& fighter, bool hit) = 0;
    virtual void fireBeamShipShip(int ship, int target, bool hit) = 0;

    /// A hit was applied to the unit's status. A damage power of 0 marks a weapon that only kills crew.
    virtual void hitShip(int target, int damage, int kill, int damage_power) = 0;

protected:
    VuskBattle& the_battle;
};

/// For playing a battle that nobody watches.
class VuskNullVisualizer : public VuskVisualizer {
public:
    using VuskVisualizer::VuskVisualizer;

    void createObject(VuskObject&, int) override {}
    void killObject(VuskObject&, bool) override {}
    void killShip(int) override {}
    void fireBeamFighterFighter(VuskObject&, VuskObject&) override {}
    void fireBeamFighterShip(VuskObject&, int) override {}
    void fireBeamShipFighter(int, VuskObject&, bool) override {}
    void fireBeamShipShip(int, int, bool) override {}
    void hitShip(int, int, int, int) override {}
};

/// Plays a battle that has no visualizer from its start to its end.
void playUnwatched(VuskBattle& battle);
