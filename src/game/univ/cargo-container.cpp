/*
 * Tracks one signed net change per element and keeps the object's reservations in step with it.
 * Removals are reserved at once, additions are only noted, and a move in the opposite direction
 * first undoes what was noted before. Commit releases the reservations and applies the net
 * changes; cancel releases the reservations.
 */
#include "game/univ/cargo-container.h"

#include "tolvek/assert.h"

#include <algorithm>

int GCargoContainer::getAmount(GElement t) const
{
    const int available = getAvailableAmount(t);
    // A removal is already missing from the available amount, so only an addition is counted on
    // top.
    return net_change[t] < 0 ? available : available + net_change[t];
}

int GCargoContainer::getChange(GElement t) const
{
    return net_change[t];
}

int GCargoContainer::add(GElement t, int amount, bool partial)
{
    if (amount == 0) {
        return 0;
    }
    ASSERT(amount >= 0);
    ASSERT(!isFinished());
    // Computed in 64 bits, as a large maximum less an amount of -1 could overflow an int.
    const int64_t room = int64_t{getMaxAmount(t)} - getAmount(t);
    if (room <= 0) {
        return 0;
    }
    if (amount > room) {
        if (!partial) {
            return 0;
        }
        amount = static_cast<int>(room);
    }

    // What undoes an earlier removal was reserved, and goes back now.
    const int returned = std::max(std::min(-net_change[t], amount), 0);
    // After 30 were taken out, adding 50 releases those 30 and leaves a net change of +20.
    if (returned != 0) {
        changeReservation(t, -returned);
    }
    net_change[t] += amount;
    sig_change.raise();
    return amount;
}

int GCargoContainer::remove(GElement t, int amount, bool partial)
{
    if (amount == 0) {
        return 0;
    }
    ASSERT(amount >= 0);
    ASSERT(!isFinished());
    const int available = getAmount(t);
    if (amount > available) {
        // An unknown amount reads as -1, of which nothing can be taken.
        if (!partial || available <= 0) {
            return 0;
        }
        amount = available;
    }

    // What undoes an earlier addition was never applied; only the rest leaves the object.
    const int undone = std::max(std::min(net_change[t], amount), 0);
    // After 20 were put in, removing 50 reserves only 30 and leaves a net change of -30.
    if (amount - undone != 0) {
        changeReservation(t, amount - undone);
    }
    net_change[t] -= amount;
    sig_change.raise();
    return amount;
}

int GCargoContainer::change(GElement t, int amount, bool partial)
{
    if (amount > 0) {
        return add(t, amount, partial);
    }
    if (amount < 0) {
        return -remove(t, -amount, partial);
    }
    return 0;
}

bool GCargoContainer::hasChanges() const
{
    return std::any_of(net_change.begin(), net_change.end(), [](int n) { return n != 0; });
}

void GCargoContainer::doCommit()
{
    for (int i = 0; i < el_COUNT; ++i) {
        const auto t = static_cast<GElement>(i);
        const int delta = net_change[t];
        if (delta < 0) {
            // The negative delta lowers the reservation. For 100 held and 30 reserved, 70 are
            // available both before and after the commit.
            changeReservation(t, delta);
        }
        if (delta != 0) {
            applyChange(t, delta);
        }
        net_change[t] = 0;
    }
}

void GCargoContainer::doCancel()
{
    // Additions were never applied nor reserved, so they stay on record.
    for (int i = 0; i < el_COUNT; ++i) {
        const auto t = static_cast<GElement>(i);
        if (net_change[t] < 0) {
            changeReservation(t, net_change[t]);
            net_change[t] = 0;
        }
    }
}
