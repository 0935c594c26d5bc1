#pragma once

#include "game/cost.h"

#include <array>
#include <memory>

/// The cargo that open containers have taken out of a planet or ship. It needs memory only while a container is
/// attached.
class GCargoReservation {
public:
    struct Block {
        int ref_count = 0;
        std::array<int, el_COUNT> reserved_cargo{};
    };

    /// Attaches a container.
    const Block& acquire();

    /// Detaches one. After the last, nothing is reserved.
    void release();

    /// Whether any container is attached.
    bool isInUse() const { return data != nullptr; }

    int get(GElement t) const;

    /// Reserves an amount, or gives a negative one back, and returns the new total. Only for an attached container.
    int add(GElement t, int amount);

private:
    std::unique_ptr<Block> data;
};

constexpr bool isMineral(GElement t)
{
    return t >= el_Neutronium && t <= el_Molybdenum;
}

constexpr bool isTorpedo(GElement t)
{
    return t >= el_Torps && t < el_COUNT;
}

/// The element of a torpedo type. It is one only for the types 1..NUM_TORPS.
constexpr GElement getTorpedoElement(int type)
{
    return static_cast<GElement>(el_Torps + type - 1);
}
