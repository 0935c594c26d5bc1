/*
 * Checks how a list of playback snapshots spaces them by time, thins itself out when it is full,
 * and finds the latest one at or before a given time.
 */
#include "client/vcr/snapshots.h"

#include <gtest/gtest.h>

namespace {

VcrPlaybackSnapshot makeSnapshot(int time)
{
    VcrPlaybackSnapshot snapshot;
    // The time in the token is what the tests tell snapshots apart by.
    snapshot.token = std::make_unique<VcrStatus>(time);
    return snapshot;
}

/// Takes the snapshots that a playback takes from time 0 up to `end`.
void playTo(VcrSnapshotList& list, int end)
{
    for (int time = 0; time <= end; ++time) {
        if (list.isDue(time)) {
            list.add(makeSnapshot(time));
        }
    }
}

TEST(VcrSnapshotList, ALongBattleKeepsAHundredAtWiderIntervals)
{
    VcrSnapshotList list;
    // One every 50 cycles, from 0 to 4950, makes 100.
    playTo(list, 4999);
    EXPECT_EQ(list.getCount(), 100);
    EXPECT_EQ(list.getLastSnapshotTime(), 4950);

    // The list is full, so every second one goes: 0, 100, up to 4900 are 50, and the new one at
    // 5000 makes 51. From here on the interval is 100.
    playTo(list, 5000);
    EXPECT_EQ(list.getCount(), 51);
    EXPECT_EQ(list.getLastSnapshotTime(), 5000);
    EXPECT_FALSE(list.isDue(5050));
    EXPECT_TRUE(list.isDue(5100));

    const struct {
        int wanted, found;
    } cases[] = {{0, 0}, {99, 0}, {100, 100}, {4999, 4900}, {5000, 5000}, {123456, 5000}};
    for (const auto& c : cases) {
        EXPECT_EQ(list.find(c.wanted).token->time, c.found) << c.wanted;
    }

    VcrSnapshotList longer;
    // The interval doubles at 5000, 10000 and 20000, so by 30000 it is 400.
    playTo(longer, 30000);
    EXPECT_LE(longer.getCount(), static_cast<int>(VcrSnapshotList::MAX_SNAPSHOTS));
    EXPECT_EQ(longer.find(29999).token->time % 400, 0);
}

TEST(VcrSnapshotList, NoSnapshotMeansTimeZero)
{
    const VcrSnapshotList list;
    EXPECT_EQ(list.getLastSnapshotTime(), 0);
    EXPECT_TRUE(list.isDue(0));
    EXPECT_FALSE(list.isDue(50));
}

} // namespace
