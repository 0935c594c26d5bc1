/*
 * Exercises GPlanetTransfer, a transaction that moves cargo to or from a planet, alone or grouped
 * in a GMultiTransaction. A removal is reserved on the planet at once, so other readers see less,
 * while the record stays as it is until commit. Additions are held in the transfer and reach the
 * planet on commit. Cancelling or destroying an open transfer releases what it had reserved.
 * Several transfers may be open on one planet and share its reservation.
 */
#include "game/univ/planet-transfer.h"

#include "game/univ/planet.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A planet of the player's with this turn's data, 100 colonists, 500 megacredits, the supplies and, when asked, a
/// starbase.
void makeOwnPlanet(GPlanet& planet, int supplies = 100, bool with_base = false)
{
    // The minerals are left unset and so count as unknown, which the test of partial moves needs.
    GPlanetTurnRecord record;
    record.owner = 2;
    record.id = static_cast<int16_t>(planet.getId());
    record.supplies = supplies;
    record.colonists = 100;
    record.money = 500;
    planet.addPlanetData(record, PlayerSet(2));
    if (with_base) {
        GBaseData base;
        base.owner = 2;
        base.fighters = 50;
        planet.addBaseData(base, PlayerSet(2));
    }
    // A transfer accepts a planet by this flag, not by the owner in the record, so without it the
    // constructor would throw.
    planet.setPlayable(true);
}

class PlanetTransfer : public testing::Test {
protected:
    PlanetTransfer()
    {
        makeOwnPlanet(source);
        makeOwnPlanet(target, 0);
    }

    GPlanet source{10};
    GPlanet target{11};
};

TEST_F(PlanetTransfer, MovesSuppliesBetweenTwoPlanetsAsOneChange)
{
    {
        GMultiTransaction move;
        // The group takes over the new transfers, and the raw pointers are kept just to work on
        // them while the group exists.
        auto* from = move.add(new GPlanetTransfer(source));
        auto* to = move.add(new GPlanetTransfer(target));
        EXPECT_EQ(from->remove(el_Supplies, 30, false), 30);
        EXPECT_EQ(to->add(el_Supplies, 30, false), 30);

        // While it is open, nobody else can count on what it has taken.
        EXPECT_EQ(source.getSupplies(), 70);
        EXPECT_EQ(source.getRawCargo(el_Supplies), 100);
        EXPECT_EQ(target.getSupplies(), 0);
        GPlanetTransfer second(source);
        EXPECT_EQ(second.getAmount(el_Supplies), 70);
        // Of 100 supplies, 30 are reserved by the first transfer. A request for 80 therefore fails
        // as a whole, or yields the remaining 70 if a partial move is allowed. Cancelling returns
        // those 70 and leaves the first 30 reserved.
        EXPECT_EQ(second.remove(el_Supplies, 80, false), 0);
        EXPECT_EQ(second.remove(el_Supplies, 80, true), 70);
        second.cancel();

        move.commit();
        EXPECT_EQ(move.getResult(), GTransaction::Committed);
    }
    EXPECT_EQ(source.getSupplies(), 70);
    EXPECT_EQ(target.getSupplies(), 30);
    EXPECT_FALSE(source.getReservation().isInUse());
    EXPECT_FALSE(target.getReservation().isInUse());
}

TEST_F(PlanetTransfer, DroppingAnOpenTransferGivesEverythingBack)
{
    {
        GMultiTransaction move;
        move.add(new GPlanetTransfer(source))->remove(el_Supplies, 100, false);
        move.add(new GPlanetTransfer(target))->add(el_Supplies, 100, false);
        // The group is destroyed at the closing brace without a commit, which must undo both
        // halves together.
        EXPECT_EQ(source.getSupplies(), 0);
    }
    EXPECT_EQ(source.getSupplies(), 100);
    EXPECT_EQ(target.getSupplies(), 0);
    EXPECT_FALSE(source.getReservation().isInUse());
}

TEST_F(PlanetTransfer, RefusesAForeignPlanet)
{
    GPlanet foreign(12);
    makeOwnPlanet(foreign);
    // The owner is still 2, so the refusal hangs on the flag alone. The constructor throws before
    // it leaves a reservation behind; otherwise nobody could release it.
    foreign.setPlayable(false);
    try {
        GPlanetTransfer transfer(foreign);
        FAIL() << "no refusal";
    } catch (const GError& error) {
        EXPECT_STREQ(error.reason, "Race not being played");
        EXPECT_STREQ(error.what(), "You do not own this planet");
    }
    EXPECT_FALSE(foreign.getReservation().isInUse());
}

TEST_F(PlanetTransfer, NetsAdditionsAgainstRemovals)
{
    GPlanetTransfer transfer(source);
    int signals = 0;
    const SignalConnection connection = transfer.sig_change.add([&] { ++signals; });

    // Removing 30 and adding 10 leaves 20 reserved. Adding 50 first uses up those 20 and records
    // the other 30 as an addition, so the amount is 130. Taking 25 from that leaves a change of 5,
    // and the commit writes 105.
    EXPECT_EQ(transfer.remove(el_Supplies, 30, false), 30);
    EXPECT_EQ(transfer.getAmount(el_Supplies), 70);
    EXPECT_EQ(transfer.getChange(el_Supplies), -30);
    EXPECT_EQ(transfer.add(el_Supplies, 10, false), 10);
    EXPECT_EQ(source.getReservation().get(el_Supplies), 20);
    EXPECT_EQ(transfer.getChange(el_Supplies), -20);
    EXPECT_EQ(transfer.add(el_Supplies, 50, false), 50);
    EXPECT_EQ(source.getReservation().get(el_Supplies), 0);
    EXPECT_EQ(transfer.getChange(el_Supplies), 30);
    EXPECT_EQ(transfer.getAmount(el_Supplies), 130);
    EXPECT_EQ(transfer.change(el_Supplies, -25, false), -25);
    // A change by zero raises no signal, so four of the five calls count.
    EXPECT_EQ(transfer.change(el_Supplies, 0, false), 0);
    EXPECT_EQ(signals, 4);

    transfer.commit();
    EXPECT_EQ(source.getSupplies(), 105);
    EXPECT_FALSE(transfer.hasChanges());
    // Adding zero is accepted even after the commit, whereas a nonzero amount on a finished
    // transfer is an internal error.
    EXPECT_EQ(transfer.add(el_Supplies, 0, false), 0);
}

TEST_F(PlanetTransfer, MovesWhatThereIsOnlyWhenPartialIsAllowed)
{
    GPlanetTransfer transfer(source);
    EXPECT_EQ(transfer.remove(el_Supplies, 150, false), 0);
    EXPECT_EQ(transfer.remove(el_Supplies, 150, true), 100);
    EXPECT_EQ(transfer.remove(el_Supplies, 10, true), 0);

    // A planet whose minerals nobody reported has none to give.
    EXPECT_EQ(source.getRawCargo(el_Tritanium), -1);
    // An unknown amount is stored as -1 and has to count as zero here. Taken as a number, it could
    // lead to a negative move or reservation.
    EXPECT_EQ(transfer.remove(el_Tritanium, 10, true), 0);
    EXPECT_EQ(source.getReservation().get(el_Tritanium), 0);
}

TEST_F(PlanetTransfer, StarbaseHoldsAtMostSixtyFighters)
{
    GPlanet base_planet(20);
    makeOwnPlanet(base_planet, 100, true);
    GPlanetTransfer transfer(base_planet);
    EXPECT_TRUE(transfer.isValidType(el_Fighters));
    EXPECT_EQ(transfer.getMaxAmount(el_Fighters), 60);
    EXPECT_EQ(transfer.getMaxAmount(el_Torps), 10000);
    // With 50 fighters and a limit of 60, 20 more do not fit: nothing moves, or 10 if a partial
    // move is allowed. Removing 15 then cancels those 10 and reserves 5 of the original 50, which
    // leaves 45.
    EXPECT_EQ(transfer.add(el_Fighters, 20, false), 0);
    EXPECT_EQ(transfer.add(el_Fighters, 20, true), 10);
    EXPECT_EQ(transfer.add(el_Fighters, 1, true), 0);
    EXPECT_EQ(transfer.remove(el_Fighters, 15, false), 15);
    EXPECT_EQ(base_planet.getBaseAmmo(11), 45);
    transfer.commit();
    EXPECT_EQ(base_planet.getRawCargo(el_Fighters), 45);

    // The planet without a starbase has nowhere to put fighters or torpedoes, but takes supplies.
    GPlanetTransfer other(source);
    EXPECT_FALSE(other.isValidType(el_Fighters));
    EXPECT_FALSE(other.isValidType(getTorpedoElement(3)));
    EXPECT_TRUE(other.isValidType(el_Supplies));
    EXPECT_EQ(other.getName(), "?");
}

TEST_F(PlanetTransfer, CancelKeepsAdditionsOnRecordButGivesBackRemovals)
{
    GPlanetTransfer transfer(source);
    transfer.remove(el_Supplies, 30, false);
    transfer.add(el_Supplies, 10, false);
    // The addition had already been netted against the removal, so just 20 are reserved and
    // cancelling leaves no trace. A pure addition, as in the next transfer, stays listed after
    // cancelling but never touches the planet's money.
    transfer.cancel();
    EXPECT_EQ(source.getSupplies(), 100);
    EXPECT_FALSE(transfer.hasChanges());

    GPlanetTransfer adding(source);
    adding.add(el_Money, 10, false);
    adding.cancel();
    EXPECT_TRUE(adding.hasChanges());
    EXPECT_EQ(source.getMoney(), 500);
}

TEST_F(PlanetTransfer, DestroyingOneOfTwoOpenTransfersKeepsTheOther)
{
    // Held by pointer so that it can be destroyed before the other one. Its 40 colonists return,
    // the 5 of the second transfer stay reserved, and the planet reads 95.
    auto first = std::make_unique<GPlanetTransfer>(source);
    GPlanetTransfer second(source);
    first->remove(el_Colonists, 40, false);
    EXPECT_EQ(second.getAmount(el_Colonists), 60);
    second.remove(el_Colonists, 5, false);
    first.reset();
    EXPECT_TRUE(source.getReservation().isInUse());
    EXPECT_EQ(source.getColonists().get(), 95);
}

TEST_F(PlanetTransfer, CommittingACancelledTransferIsAnInternalError)
{
    // Cancelling gave the removal back, so a commit would create those supplies.
    GPlanetTransfer transfer(source);
    transfer.add(el_Supplies, 10, false);
    transfer.cancel();
    // The 10 supplies are still listed after the cancel, so this check is what keeps a later
    // commit from writing them.
    EXPECT_DEATH(transfer.commit(), "result != Cancelled");
    EXPECT_EQ(source.getSupplies(), 100);
}

TEST_F(PlanetTransfer, MisuseIsAnInternalError)
{
    GPlanetTransfer transfer(source);
    // Amounts are never negative in add and remove; a signed amount goes through change, which
    // picks the direction.
    EXPECT_DEATH(transfer.remove(el_Supplies, -1, false), "amount >= 0");
    EXPECT_DEATH(transfer.add(el_Supplies, -1, false), "amount >= 0");
    transfer.commit();
    EXPECT_DEATH(transfer.add(el_Supplies, 1, false), "!isFinished()");
}

} // namespace
