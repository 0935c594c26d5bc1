/*
 * Checks how GTimestamp compares dates and times and splits itself into text.
 */
#include "game/univ/timestamp.h"

#include <gtest/gtest.h>

TEST(Timestamp, OrdersByDateAndTime)
{
    const GTimestamp zero;
    EXPECT_EQ(zero.getTimestampAsString(), "00-00-000000:00:00");

    const GTimestamp old_year("12-31-200323:59:59");
    const GTimestamp new_year("01-01-200400:00:00");
    const GTimestamp later_second("01-01-200400:00:01");
    // Same digits, other separators: neither is before the other, yet they are not equal, so a tie
    // in isBefore() does not imply equality.
    const GTimestamp other_separators("01/01/200400-00-00");
    // As plain text "12-31" would sort after "01-01", so the year has to be compared first.
    EXPECT_TRUE(old_year.isBefore(new_year));
    EXPECT_FALSE(new_year.isBefore(old_year));
    EXPECT_TRUE(new_year.isBefore(later_second));
    EXPECT_FALSE(new_year.isBefore(new_year));
    EXPECT_FALSE(new_year.isBefore(other_separators));
    EXPECT_FALSE(other_separators.isBefore(new_year));
    EXPECT_FALSE(new_year == other_separators);
    EXPECT_TRUE(zero.isBefore(GTimestamp("00-00-000000:00:01")));
    EXPECT_FALSE(zero.isBefore(zero));

    GTimestamp copy;
    copy.copy(old_year);
    EXPECT_EQ(copy, old_year);
    EXPECT_EQ(old_year.getDateAsString(), "12-31-2003");
    EXPECT_EQ(old_year.getTimeAsString(), "23:59:59");
}
