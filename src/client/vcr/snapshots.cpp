/*
 * Keeps a limited row of snapshots in which a slot's number times the interval is its time, so
 * find() can calculate the slot instead of searching.
 */
#include "client/vcr/snapshots.h"

#include "tolvek/assert.h"

#include <algorithm>

void VcrSnapshotList::add(VcrPlaybackSnapshot snapshot)
{
    ASSERT(isDue(snapshot.token->time));
    if (status.size() == MAX_SNAPSHOTS) {
        thinOut();
    }
    status.push_back(std::move(snapshot));
}

const VcrPlaybackSnapshot& VcrSnapshotList::find(int time) const
{
    const int slot = std::min(time / ticks_per_status, getCount() - 1);
    if (slot < 0) {
        assertionFailed("status[slot]", __FILE__, __LINE__);
    }
    return status[slot];
}

// With 100 snapshots at 0, 50, ... 4950, the interval becomes 100 and the 50 at 0, 100, ... 4900
// remain. The next one due is then 50 * 100 = 5000, just the one that add() is about to append.
void VcrSnapshotList::thinOut()
{
    ticks_per_status *= 2;
    std::erase_if(status, [&](const VcrPlaybackSnapshot& old) { return old.token->time % ticks_per_status != 0; });
}
