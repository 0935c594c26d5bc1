#pragma once

#include "game/limits.h"
#include "tolvek/string.h"

#include <array>
#include <cstdint>
#include <iosfwd>

/// The kinds of cargo. Torpedo type t is `el_Torps + t - 1`.
enum GElement : int {
    el_Neutronium,
    el_Tritanium,
    el_Duranium,
    el_Molybdenum,
    el_Fighters,
    el_Colonists,
    el_Supplies,
    el_Money,
    el_Torps,
    el_COUNT = el_Torps + NUM_TORPS
};

/// A price as the ship-list files hold it.
struct GCostRecord {
    int16_t money;
    int16_t tritanium;
    int16_t duranium;
    int16_t molybdenum;
};

/// A price, or the means to pay one: the three minerals, money and supplies. Supplies pay missing money one for one.
/// Amounts come from files, so all arithmetic stops at the ends of the 32-bit range.
class GCost {
public:
    GCost() = default;
    explicit GCost(const GCostRecord& record);

    /// Reads a cost string such as "T10 D5 $100" or "10TDM 100$". A malformed one yields what precedes the fault.
    static GCost fromString(const simple_string& text);

    /// 0 for an element that is no part of a cost.
    int get(GElement element) const;

    /// These three take only the five elements of a cost.
    void set(GElement element, int amount);
    void add(GElement element, int amount);
    void subtract(GElement element, int amount);

    GCost& operator+=(const GCost& other);
    /// Covers missing money from supplies.
    GCost& operator-=(const GCost& other);
    GCost& operator*=(int factor);
    GCost operator*(int factor) const;
    bool operator==(const GCost& other) const = default;

    bool isZero() const;
    bool isNonNegative() const;
    bool isEnoughFor(const GCost& price) const;

    /// How many units this pays, up to the limit; 0 when the limit or any amount is negative.
    int getMaxAmount(int limit, const GCost& unit) const;

    /// Sells supplies until the money is no longer negative or the supplies are gone.
    void coverMoneyFromSupplies();

    /// "T10 D5 $100"; "S0" for nothing.
    simple_string toString() const;
    /// "10T 5D 100$" or "10TDM"; empty for nothing.
    simple_string toDisplayString() const;

    static constexpr GElement ELEMENTS[] = {el_Tritanium, el_Duranium, el_Molybdenum, el_Money, el_Supplies};

private:
    std::array<int, std::size(ELEMENTS)> amounts{};
};

std::ostream& operator<<(std::ostream& out, const GCost& cost);
