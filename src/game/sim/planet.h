#pragma once

#include "game/sim/object.h"

#include <array>

struct GSimPlanetRecord;

/// The planet of a simulation, with its starbase.
class GSimPlanet final : public GSimObject {
public:
    /// The most defense posts that survive saving and loading.
    static constexpr int MAX_DEFENSE = 1000;
    static constexpr int MAX_TECH = 10;

    /// The `stat_min_fighters` of a planet that has launched no fighter yet.
    static constexpr int NO_MIN_FIGHTERS = INT32_MAX;

    GSimPlanet() = default;

    /// Takes what a file of that version holds, unchecked. That is neither name, nor shield, nor damage.
    GSimPlanet(const GSimPlanetRecord& record, int version);
    void writeRecord(GSimPlanetRecord& record, int version) const;

    const GSimPlanet* asPlanet() const override { return this; }
    GSimPlanet* asPlanet() override { return this; }

    int getDefense() const { return defense; }
    void setDefense(int value) { store(defense, value); }

    /// Without one the starbase's values stay, but do not count.
    bool hasBase() const { return base_beam_tech > 0; }

    /// 0 for no starbase.
    int getBaseBeamTech() const { return base_beam_tech; }
    void setBaseBeamTech(int value) { store(base_beam_tech, value); }

    int getBaseTorpedoTech() const { return base_torpedo_tech; }
    void setBaseTorpedoTech(int value) { store(base_torpedo_tech, value); }

    int getBaseDefense() const { return base_defense; }
    void setBaseDefense(int value) { store(base_defense, value); }

    int getBaseFighters() const { return base_fighters; }
    void setBaseFighters(int value) { store(base_fighters, value); }

    // These two are 0 without a starbase.

    int getActiveBaseDefense() const { return hasBase() ? base_defense : 0; }
    int getActiveBaseFighters() const { return hasBase() ? base_fighters : 0; }

    // The weapon types with which it fights while it has that much defense: its own, or its starbase's if better.

    int getBeamType(int working_defense) const;
    int getTorpedoType(int working_defense) const;

    // Torpedo types are 1..NUM_TORPS; any other is an internal error.

    int getNumBaseTorpedoes(int tech) const;
    void setNumBaseTorpedoes(int tech, int count);

    /// How many torpedoes of one type the whole stock is worth. If that type is free, the stock's value in money.
    unsigned getBaseTorpedoesAsType(int tech) const;

    /// Under Dravn and in fleet combat, its damage limits the starbase's tech levels, and full damage destroys it.
    void applyDamageToBase();

    /// The starbase and the friendly code do not survive that.
    void captureBy(int player);

    /// Brings all that a run relies on into range, and tells whether anything changed.
    bool repair();

private:
    int defense = 10;
    int base_defense = 10;
    int base_beam_tech = 0;
    int base_torpedo_tech = 1;
    int base_fighters = 0;
    std::array<int, NUM_TORPS> base_torpedoes{};
};
