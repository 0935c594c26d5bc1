/*
 * Checks two containers that work together: the definitions hand out one index per score id, and
 * the list keeps a value and a turn for each index. A missing entry reads as value -1 and turn 0,
 * and a merge gives way to a stored value from a later turn.
 */
#include "game/univ/unit-scores.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitScores, MergeKeepsTheNewestValue)
{
    GUnitScoreList list;
    list.merge(2, 5, 10);
    EXPECT_EQ(list.getValue(0), -1);
    EXPECT_EQ(list.getTurn(1), 0);
    EXPECT_EQ(list.getValue(2), 5);
    list.merge(2, 6, 9);
    EXPECT_EQ(list.getValue(2), 5);
    list.merge(2, 7, 10);
    EXPECT_EQ(list.getValue(2), 7);
    EXPECT_EQ(list.getValue(GUnitScoreDefinitions::nil), -1);
    EXPECT_EQ(list.getTurn(99), 0);
    EXPECT_DEATH(list.set(GUnitScoreDefinitions::nil, 1, 1), "index != GUnitScoreDefinitions::nil");
}

TEST(UnitScores, OneDefinitionPerScoreId)
{
    GUnitScoreDefinitions definitions;
    GUnitScoreDefinition first{"Experience", 1, 0};
    // Shares id 1 with the first, so add returns index 0 again and the 7 is not taken over.
    GUnitScoreDefinition second{"Other", 1, 7};
    GUnitScoreDefinition third{"Crew", 4, 0};
    EXPECT_EQ(definitions.add(first), 0u);
    EXPECT_EQ(definitions.add(second), 0u);
    EXPECT_EQ(definitions.add(third), 1u);
    EXPECT_EQ(definitions.get(0).param16, 0);
    EXPECT_EQ(definitions.lookup(4), 1u);
    EXPECT_EQ(definitions.lookup(5), GUnitScoreDefinitions::nil);
    EXPECT_EQ(definitions.size(), 2u);
    EXPECT_DEATH(definitions.get(2), "index < definitions.size()");
}

} // namespace
