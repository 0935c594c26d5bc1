#pragma once

#include "game/cost.h"

/// An amount for each letter of a cost string, "NTDMFCS$W", indexed `el_Neutronium` to `el_Torps` (all torpedoes
/// together). As with GCost, arithmetic stops at the ends of the 32-bit range.
class GCargoSpec {
public:
    static constexpr int NUM_TYPES = el_Torps + 1;

    GCargoSpec() = default;
    explicit GCargoSpec(const GCost& cost);
    GCargoSpec(const simple_string& text, bool allow_max);

    /// Replaces the amounts by those of a cost string. With `allow_max`, "Tmax" stands for T10000.
    /// False at a malformed item; what precedes it has been read.
    bool parse(const simple_string& text, bool allow_max);

    /// The two forms that GCost describes.
    simple_string toString() const;
    simple_string toDisplayString() const;

    GCost toCost() const;

    static bool isValidType(int t) { return t >= 0 && t < NUM_TYPES; }
    int get(int t) const;
    void set(int t, int amount);
    void add(int t, int amount);
    void subtract(int t, int amount);
    void clear() { amounts = {}; }

    GCargoSpec& operator+=(const GCargoSpec& other);
    /// Unlike a cost, it leaves missing money as a negative amount.
    GCargoSpec& operator-=(const GCargoSpec& other);
    GCargoSpec& operator*=(int factor);

    /// False, with nothing changed, for 0.
    bool divide(int divisor);

    bool isZero() const;
    bool isNonNegative() const;
    bool isEnoughFor(const GCargoSpec& price) const;
    void coverMoneyFromSupplies();

    /// How many units this pays. False, with `count` untouched, when the unit costs nothing.
    bool getMaxAmount(const GCargoSpec& unit, int& count) const;

private:
    std::array<int, NUM_TYPES> amounts{};
};

/// The index of a letter of a cost string, in either case, or -1.
int letterToCargoType(char letter);
