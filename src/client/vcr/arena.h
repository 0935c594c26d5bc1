#pragma once

#include "gfx/geometry.h"
#include "sound/handle.h"

#include <cstdint>

/// The part of the screen in which a classic battle is fought.
constexpr GfxRect VCR_ARENA(0, 0, 640, 240);

/// The depths of its sprites, from the front to the back.
enum VcrDepth : int {
    depth_Text = 0,
    depth_Torpedo = 1,
    depth_Beam = 2,
    depth_Effect = 3, ///< Explosions and shield flashes.
    depth_Fighter = 4,
    depth_Unit = 5,
    depth_Background = 6,
};

constexpr uint8_t VCR_VOLUME = 100;

/// The place in the panorama for something that happens at `x`, which may be outside the arena.
uint8_t getArenaPan(int x);

/// Plays a sound so that it comes from `x`.
void playArenaSound(SoundHandle sound, int x, uint8_t volume = VCR_VOLUME);

/// Where a coordinate gets with a step of at most `distance` towards its target.
int stepTowards(int from, int target, int distance);
