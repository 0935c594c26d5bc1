#pragma once

#include "game/config.h"
#include "game/vcr/common-rules.h"
#include "game/vcr/player.h"

#include <algorithm>

// What the two families of classic engines share. Nobody else needs this header.

inline constexpr int FULL_SHIELD = 100;
inline constexpr int FULL_DAMAGE = 100;
inline constexpr int NO_TRACK = -1;

inline int getRace(const VcrObject& unit)
{
    return getPlayerRace(unit.owner);
}

/// The direction in which a side attacks: 1 to the right, -1 to the left.
constexpr int getHeading(int side)
{
    return side == 0 ? 1 : -1;
}

/// Whether a battle begins with an approach in which no weapon charges and no fighter starts.
inline bool isQuietApproach(const VcrRecord& record)
{
    return record.object[0].bays == 0 && record.object[1].bays == 0 && record.shield[0] == FULL_SHIELD
           && record.shield[1] == FULL_SHIELD;
}

/// Where the events go.
inline VcrVisualizer& events()
{
    return *VcrPlayer::getVisualizer();
}

/// Takes a fighter out of the bays, and lets the statistics know.
inline void takeFighter(VcrRecord& record, int side)
{
    int& min_fighters = VcrPlayer::getStatistic(side).min_fighters;
    min_fighters = std::min<int>(min_fighters, --record.fighters[side]);
}

/// The lowest idle track. The caller knows that there is one.
inline int findIdleTrack(const VcrFighterStatus (&tracks)[VCR_MAX_TRACKS])
{
    return static_cast<int>(std::find(tracks, tracks + VCR_MAX_TRACKS, fs_Idle) - tracks);
}
