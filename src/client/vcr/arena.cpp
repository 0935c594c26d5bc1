/*
 * Turns horizontal positions in the battle into stereo panning and moves coordinates in bounded
 * steps.
 */
#include "client/vcr/arena.h"

#include "sound/mixer.h"

#include <algorithm>

namespace {

constexpr int SOUND_PRIORITY = 10;

} // namespace

uint8_t getArenaPan(int x)
{
    // Clamping first keeps the result between pan_Left at x = 0 and 0 at x = 640.
    return static_cast<uint8_t>(pan_Left - std::clamp<int>(x, 0, VCR_ARENA.w) * pan_Left / VCR_ARENA.w);
}

void playArenaSound(SoundHandle sound, int x, uint8_t volume)
{
    playSound(sound, volume, getArenaPan(x), SOUND_PRIORITY);
}

int stepTowards(int from, int target, int distance)
{
    return std::clamp(target, from - distance, from + distance);
}
