#pragma once

#include "game/cost.h"
#include "game/univ/transaction.h"
#include "tolvek/signal.h"

#include <array>

/// A transaction that moves cargo into or out of one object, which must outlive it.
///
/// What it takes out is reserved in the object at once, so that nobody else counts on it. What it puts in exists only
/// for this container until the commit.
class GCargoContainer : public GTransaction {
public:
    /// Whether the object can hold that element at all. Callers offer no others; the container does not ask.
    virtual bool isValidType(GElement t) const = 0;

    /// The most that the object may hold.
    virtual int getMaxAmount(GElement t) const = 0;

    /// A number for the object's own use. The container does not interpret it.
    virtual int getExtra() const = 0;

    /// The name of the object.
    virtual simple_string getName() const = 0;

    /// What the object holds, less what all open containers have reserved.
    virtual int getAvailableAmount(GElement t) const = 0;

    /// What is available, with what this container has put in.
    int getAmount(GElement t) const;

    /// The net amount that this container has put in; negative for what it has taken out.
    int getChange(GElement t) const;

    // These give the amount that they moved. For lack of room or cargo that is 0 or, with `partial`, as much as
    // possible. The container must be open, and the amount not negative.
    int add(GElement t, int amount, bool partial);
    int remove(GElement t, int amount, bool partial);

    /// Adds a positive amount and removes a negative one. The result has the same sign.
    int change(GElement t, int amount, bool partial);

    bool hasChanges() const;

    /// Raised whenever `add` or `remove` has moved something.
    Signal0 sig_change;

protected:
    GCargoContainer() = default;

    void doCommit() override;
    void doCancel() override;

    /// Changes what the object holds.
    virtual void applyChange(GElement t, int delta) = 0;

    /// Changes what is reserved in the object.
    virtual void changeReservation(GElement t, int delta) = 0;

private:
    std::array<int, el_COUNT> net_change{};
};
