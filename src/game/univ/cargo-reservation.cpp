/*
 * Holds reserved amounts in a counted block that exists only while somebody has acquired it.
 */
#include "game/univ/cargo-reservation.h"

#include "tolvek/assert.h"

const GCargoReservation::Block& GCargoReservation::acquire()
{
    if (!data) {
        data = std::make_unique<Block>();
    }
    ++data->ref_count;
    return *data;
}

void GCargoReservation::release()
{
    ASSERT(data);
    // The last release drops the block, after which get gives 0 and add needs a new acquire.
    if (--data->ref_count <= 0) {
        data.reset();
    }
}

int GCargoReservation::get(GElement t) const
{
    return data ? data->reserved_cargo[t] : 0;
}

int GCargoReservation::add(GElement t, int amount)
{
    ASSERT(data);
    ASSERT(data->reserved_cargo[t] + amount >= 0);
    return data->reserved_cargo[t] += amount;
}
