#include "sound/mixer.h"

#include "resmgr/manager.h"
#include "sound/device.h"
#include "sound/sample.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace {

// Ages count output buffers.
constexpr int MAX_MERGE_AGE = 2;
constexpr int MAX_PROTECTED_AGE = 3;

/// How much headphones take off each end of the panorama; a sound in one ear alone is unpleasant.
constexpr int HEADPHONE_MARGIN = 38;

struct SoundChannel {
    const SfxSampleData* sample = nullptr; ///< Null while the channel is free.
    int position = 0;
    int priority = 0;
    int age = 0;
    uint8_t volume = 0;
    uint8_t pan = 0;
};

/// Shared with the audio thread: touch it only under SDL's audio lock, or while the output is closed.
std::array<SoundChannel, NUM_SOUND_CHANNELS> sound_channels;

uint8_t adjustPan(int pan, const SoundSettings& settings)
{
    if (settings.reverse) {
        pan = pan_Left - pan;
    }
    if (settings.headphone) {
        pan = HEADPHONE_MARGIN + pan * (pan_Left - 2 * HEADPHONE_MARGIN) / pan_Left;
    }
    return static_cast<uint8_t>(pan);
}

/// A salvo starts one sample many times at once. It gets one channel, and comes from its centre of loudness.
bool tryMerge(const SoundChannel& sound)
{
    for (SoundChannel& channel : sound_channels) {
        if (channel.sample == sound.sample && channel.age <= MAX_MERGE_AGE) {
            const int total = channel.volume + sound.volume;
            channel.pan = static_cast<uint8_t>((channel.volume * channel.pan + sound.volume * sound.pan) / total);
            channel.volume = static_cast<uint8_t>(std::min<int>(total, MAX_VOLUME));
            return true;
        }
    }
    return false;
}

bool isMoreExpendable(const SoundChannel& a, const SoundChannel& b)
{
    return a.priority != b.priority ? a.priority < b.priority : a.age > b.age;
}

/// Null if the sound has to be dropped.
SoundChannel* chooseChannel(int volume)
{
    SoundChannel* best = nullptr;
    for (SoundChannel& channel : sound_channels) {
        if (channel.sample == nullptr) {
            return &channel;
        }
        const bool may_yield = channel.priority < volume && channel.age > MAX_PROTECTED_AGE;
        if (may_yield && (best == nullptr || isMoreExpendable(channel, *best))) {
            best = &channel;
        }
    }
    return best;
}

void startSound(const SoundChannel& sound)
{
    if (tryMerge(sound)) {
        return;
    }
    if (SoundChannel* channel = chooseChannel(sound.volume)) {
        *channel = sound;
    }
}

} // namespace

void playSound(SoundHandle sound, uint8_t volume, uint8_t pan, int priority)
{
    if (sound.generation != sound_generation || sound.sample == nullptr || volume == 0 || !isSoundOpen()) {
        return;
    }
    SDL_LockAudio();
    startSound(
        {.sample = sound.sample, .priority = priority, .volume = volume, .pan = adjustPan(pan, getSoundSettings())});
    SDL_UnlockAudio();
    resumeSound();
}

void mixSound(void*, uint8_t* buffer, int length)
{
    withValueType(getSoundFormat().encoding, [&]<typename Value>(Value) {
        std::fill_n(reinterpret_cast<Value*>(buffer), length / sizeof(Value), SILENCE<Value>);
    });
    for (SoundChannel& channel : sound_channels) {
        if (channel.sample != nullptr) {
            ++channel.age;
            channel.position = channel.sample->mix(buffer, length, channel.volume, channel.pan, channel.position);
            if (channel.position == 0) {
                channel.sample = nullptr;
            }
        }
    }
}

void clearSoundChannels()
{
    sound_channels = {};
}
