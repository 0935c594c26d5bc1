#pragma once

#include "sound/handle.h"

#include <cstdint>

constexpr int NUM_SOUND_CHANNELS = 32;

constexpr uint8_t MAX_VOLUME = 255;

/// The ends of the panorama.
constexpr uint8_t pan_Right = 0;
constexpr uint8_t pan_Left = 255;

/// Starts a sound, or makes it louder if it has only just been started. Does nothing without an output, or for a
/// handle that is empty or stale.
///
/// When all channels are busy, it takes over one whose priority is below its own *volume*, or else is not played.
void playSound(SoundHandle sound, uint8_t volume, uint8_t pan, int priority);

/// For the device: SDL's callback, which fills `length` bytes on the audio thread. It neither allocates nor locks.
void mixSound(void* user_data, uint8_t* buffer, int length);

/// For the device, once the audio thread has ended.
void clearSoundChannels();
