/*
 * Checks how GPositionRecordList merges reports about the same place. Each new record is compared
 * with those in the list and either completes the first one it agrees with or is appended, and add
 * returns the index where it ended up.
 */
#include "game/univ/position-record.h"

#include <gtest/gtest.h>

namespace {

// An id of 0, an empty name and a value of 0 each stand for something the report does not say.
GPositionRecord makeRecord(int id, int x, int y, const char* name, int value)
{
    GPositionRecord record(id, x, y);
    record.setName(name);
    record.setValue(value);
    return record;
}

} // namespace

TEST(PositionRecord, MergesReportsThatAgree)
{
    // Differing positions, ids or names keep records apart, and a missing id or a record with
    // neither name nor value can be completed. A value of 0 beside a name is no such gap: "Alpha"
    // with 0 does not join "Alpha" with 3.
    const struct {
        GPositionRecord first, second;
        bool merged;
        int id;
        const char* name;
        int value;
    } cases[] = {
        {makeRecord(5, 1000, 1000, "", 0), makeRecord(0, 1000, 1000, "Alpha", 3), true, 5, "Alpha", 3},
        {makeRecord(5, 1000, 1000, "", 0), makeRecord(6, 1000, 1000, "", 0), false, 5, "", 0},
        {makeRecord(0, 1000, 1000, "Alpha", 3), makeRecord(0, 1000, 1000, "Alpha", 0), false, 0, "Alpha", 3},
        {makeRecord(0, 1000, 1000, "Alpha", 3), makeRecord(0, 1000, 1000, "", 0), true, 0, "Alpha", 3},
        {makeRecord(0, 1000, 1000, "Alpha", 3), makeRecord(0, 1000, 1000, "Beta", 3), false, 0, "Alpha", 3},
        {makeRecord(0, 1000, 1000, "", 4), makeRecord(0, 1000, 1000, "Alpha", 3), false, 0, "", 4},
        {makeRecord(0, 1000, 1000, "", 4), makeRecord(7, 1000, 1000, "", 9), false, 0, "", 4},
        {makeRecord(0, 1000, 1000, "", 0), makeRecord(7, 1000, 1000, "", 9), true, 7, "", 9},
        {makeRecord(5, 1000, 1000, "", 0), makeRecord(5, 1000, 1001, "", 0), false, 5, "", 0},
    };
    for (const auto& c : cases) {
        GPositionRecordList list;
        list.add(c.first);
        EXPECT_EQ(list.add(c.second), c.merged ? 0U : 1U) << &c - cases;
        EXPECT_EQ(list.size(), c.merged ? 1U : 2U);
        // Without a merge, the first record must be left exactly as it was. The pointer difference
        // prints the row of a failing case.
        EXPECT_EQ(list[0].getId(), c.id) << &c - cases;
        EXPECT_EQ(list[0].getName(), c.name) << &c - cases;
        EXPECT_EQ(list[0].getValue(), c.value) << &c - cases;
    }
}

TEST(PositionRecord, JoinsTheFirstRecordThatTakesTheReport)
{
    GPositionRecordList list;
    list.add(makeRecord(5, 1000, 1000, "", 0));
    list.add(makeRecord(6, 1000, 1000, "", 0));
    // Id 6 conflicts with the first record's id 5, so the report moves on to the second. The next
    // report has no id and stops at the first record.
    EXPECT_EQ(list.add(makeRecord(6, 1000, 1000, "Alpha", 2)), 1U);
    EXPECT_EQ(list.add(makeRecord(0, 1000, 1000, "Beta", 0)), 0U);
    EXPECT_EQ(list[0].getName(), "Beta");
    EXPECT_EQ(list[1].getName(), "Alpha");
}
