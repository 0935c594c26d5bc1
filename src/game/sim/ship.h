#pragma once

#include "game/hull-function.h"
#include "game/sim/object.h"

class GHull;
struct GSimShipRecord;

// A ship's aggressiveness is one of these, or else the number of its primary enemy.

inline constexpr int agg_Kill = -1;
inline constexpr int agg_Passive = 0;
inline constexpr int agg_NoFuel = 13;

/// The mass that the crew bonus adds to a ship of race_Fed.
inline constexpr int FED_MASS_BONUS = 50;

/// The hull functions that matter in a simulation.
enum GSimAbility : int { ab_PlanetImmunity, ab_FullWeaponry, ab_Commander };

struct GSimAbilityInfo {
    int value_flag;
    int set_flag; ///< The value flag overrides the hull.
    GHullFunctionId function;
};

/// By GSimAbility.
inline constexpr GSimAbilityInfo SIM_ABILITIES[] = {
    {sim_PlanetImmunity, sim_PlanetImmunitySet, hf_PlanetImmunity},
    {sim_FullWeaponry, sim_FullWeaponrySet, hf_FullWeaponry},
    {sim_Commander, sim_CommanderSet, hf_Commander},
};

/// A ship of a simulation.
class GSimShip final : public GSimObject {
public:
    GSimShip() = default;

    /// Takes what a file of that version holds, unchecked.
    GSimShip(const GSimShipRecord& record, int version);
    void writeRecord(GSimShipRecord& record) const;

    const GSimShip* asShip() const override { return this; }
    GSimShip* asShip() override { return this; }

    /// Null for a custom ship: one with hull type 0, or with a type that the current ship list lacks. A set-up
    /// outlives the ship list, so look a hull up only through this.
    const GHull* getHull() const;

    int getHullType() const { return hull_type; }

    /// A new hull of the ship list also brings its full armament, ammunition, crew and mass.
    void setHullType(int hull_id);

    int getCrew() const { return crew; }
    void setCrew(int value) { store(crew, value); }

    /// It counts only for a custom ship.
    int getMass() const { return mass; }
    void setMass(int value) { store(mass, value); }

    /// The mass that counts, before any bonus: the hull's, or a custom ship's own.
    int getEffectiveMass() const;

    /// 0 for none.
    int getBeamType() const { return beam_type; }
    void setBeamType(int value) { store(beam_type, value); }

    int getNumBeams() const { return num_beams; }
    void setNumBeams(int value) { store(num_beams, value); }

    /// 0 for none.
    int getTorpedoType() const { return torpedo_type; }
    void setTorpedoType(int value) { store(torpedo_type, value); }

    int getNumLaunchers() const { return num_launchers; }
    void setNumLaunchers(int value) { store(num_launchers, value); }

    int getNumBays() const { return num_bays; }
    void setNumBays(int value) { store(num_bays, value); }

    /// What a carrier gains in bays from its owner and its experience, under Dravn and in fleet combat.
    int64_t getExtraBays() const;

    /// Fighters when it has bays, else torpedoes.
    int getAmmo() const { return ammo; }
    void setAmmo(int value) { store(ammo, value); }

    int getEngineType() const { return engine_type; }
    void setEngineType(int value) { store(engine_type, value); }

    /// The mass that its engine adds at an engine-shield bonus of that many percent.
    int64_t getEngineShieldMass(int64_t rate) const;

    /// A file may hold any number here; one that means nothing names no enemy.
    int getAggressiveness() const { return aggressiveness; }
    void setAggressiveness(int value) { store(aggressiveness, value); }

    /// The id of the ship that it intercepts, or 0.
    int getInterceptId() const { return intercept_id; }
    void setInterceptId(int value) { store(intercept_id, value); }

    /// Whether it has hull type 0, or a hull of the current ship list that can carry its equipment.
    bool isMatchingShipList() const;

    /// By its flags where they say so, else by hasHullAbility.
    bool hasAbility(GSimAbility ability) const;

    /// Whether its hull or its race gives it the ability at its level. Never for a custom ship.
    bool hasHullAbility(GSimAbility ability) const;

    /// Hands it over to a prize crew of that player, which attacks nobody.
    void captureBy(int player);

    /// Brings all that a run relies on into range, and tells whether anything changed. The hull type stays.
    bool repair();

private:
    void equip(const GHull& hull);
    bool repairWeapon(int& type, int num_types, int& count, int max_count);

    int crew = 10;
    int hull_type = 0;
    int mass = 100;
    int beam_type = 0;
    int num_beams = 0;
    int torpedo_type = 0;
    int num_launchers = 0;
    int num_bays = 0;
    int ammo = 0;
    int engine_type = NUM_ENGINES;
    int aggressiveness = agg_Passive;
    int intercept_id = 0;
};
