/*
 * Checks that a GTransaction is either applied or cancelled as a whole, alone or in a
 * GMultiTransaction. LoggingTransaction writes + for a commit, - for a cancel and ~ for its
 * destruction into a shared string, which makes the order of events comparable. A group owns its
 * members and works from the newest to the oldest.
 */
#include "game/univ/transaction.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Writes what happens to it into a shared log, and objects when it is told to.
class LoggingTransaction : public GTransaction {
public:
    // The log is held by reference, so it must be declared before, and outlive, the transactions
    // and groups that write to it.
    LoggingTransaction(std::string& log, char name, const char* objection = nullptr)
        : log(log), name(name), objection(objection)
    {}
    ~LoggingTransaction() override { log += std::string("~") + name; }

    GError check() const override { return objection ? GError(objection, "Not now") : GError(); }

protected:
    void doCommit() override { log += std::string("+") + name; }
    void doCancel() override { log += std::string("-") + name; }

private:
    std::string& log;
    char name;
    const char* objection;
};

TEST(Transaction, ObjectionCancelsAndThrows)
{
    std::string log;
    LoggingTransaction ta(log, 'a', "Busy");
    try {
        ta.commit();
        FAIL() << "no objection";
    } catch (const GError& error) {
        EXPECT_STREQ(error.reason, "Busy");
        EXPECT_STREQ(error.what(), "Not now");
    }
    // commit() asks check() first; on an objection it cancels before throwing, so nothing was
    // applied.
    EXPECT_EQ(log, "-a");
    EXPECT_EQ(ta.getResult(), GTransaction::Cancelled);
}

TEST(Transaction, GroupCommitsNewestMemberFirst)
{
    std::string log;
    {
        GMultiTransaction group;
        group.add(new LoggingTransaction(log, 'a'));
        group.add(new LoggingTransaction(log, 'b'));
        group.add(new LoggingTransaction(log, 'c'));
        group.commit();
        EXPECT_TRUE(group.isFinished());
    }
    EXPECT_EQ(log, "+c+b+a~c~b~a");
}

TEST(Transaction, GroupCommitsAllOrNone)
{
    std::string log;
    GMultiTransaction group;
    group.add(new LoggingTransaction(log, 'a'));
    group.add(new LoggingTransaction(log, 'b', "Busy"));
    group.add(new LoggingTransaction(log, 'c'));
    EXPECT_STREQ(group.check().reason, "Busy");
    EXPECT_THROW(group.commit(), GError);
    // Members a and c had no objection, but one from b cancels all three, and none had been
    // applied before.
    EXPECT_EQ(log, "-c-b-a");
    EXPECT_EQ(group.getResult(), GTransaction::Cancelled);
}

TEST(Transaction, DestroyingAnOpenGroupCancelsItsMembers)
{
    std::string log;
    {
        GMultiTransaction group;
        group.add(new LoggingTransaction(log, 'a'));
        group.add(new LoggingTransaction(log, 'b'));
    }
    // All members are cancelled before the first one is destroyed.
    EXPECT_EQ(log, "-b-a~b~a");
}

TEST(Transaction, BindingToOneEndForbidsTheOther)
{
    std::string log;
    LoggingTransaction committed(log, 'a');
    // Binds the transaction to its outcome without committing it yet.
    committed.mustCommit();
    EXPECT_DEATH(committed.cancel(), "must_result == Nothing \\|\\| must_result == r");
    EXPECT_DEATH(committed.mustCancel(), "must_result != Committed && result != Committed");

    LoggingTransaction cancelled(log, 'b');
    // A finished cancel rules out the other end just as a binding does.
    cancelled.cancel();
    EXPECT_DEATH(cancelled.mustCommit(), "must_result != Cancelled && result != Cancelled");
}

TEST(Transaction, CommittingAfterACancelIsAnInternalError)
{
    // Neither for a transaction nor for a group with such a member, and before anything is applied.
    std::string log;
    LoggingTransaction ta(log, 'a');
    ta.cancel();
    EXPECT_DEATH(ta.commit(), "result != Cancelled");

    GMultiTransaction group;
    group.add(new LoggingTransaction(log, 'b'));
    // add() hands the member back, so it can be cancelled behind the group's back.
    group.add(new LoggingTransaction(log, 'c'))->cancel();
    EXPECT_DEATH(group.commit(), "result != Cancelled");
    EXPECT_EQ(log, "-a-c");
}

TEST(Transaction, AMemberBelongsToOneGroup)
{
    std::string log;
    GMultiTransaction first;
    auto* member = first.add(new LoggingTransaction(log, 'a'));
    GMultiTransaction second;
    // A member remembers its group, as two owners would both destroy it.
    EXPECT_DEATH(second.add(member), "!ta.parent");
}

} // namespace
