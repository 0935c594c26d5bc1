#pragma once

#include "gfx/animation.h"

#include <array>
#include <cstdint>

// Explosions and shield flashes are not pictures but clouds of particles, drawn when they are first needed.

/// The width and height of every frame.
constexpr int PARTICLE_FRAME_SIZE = 80;
constexpr int MAX_PARTICLES = 64;

/// How brightly each pixel of a frame glows, row by row.
using ParticleGlow = std::array<uint8_t, size_t{PARTICLE_FRAME_SIZE} * PARTICLE_FRAME_SIZE>;
using ParticleConverter = Ptr<GfxPixmap> (*)(const ParticleGlow& glow);

/// A particle's speed along an axis is a random number below the range, less the offset. 65536 is a pixel per step, and
/// a quarter of that is the most that stays inside the frame.
struct ParticleSpread {
    int range_x;
    int range_y;
    int offset_x;
    int offset_y;
};

/// `count` particles fly apart from the centre for 74 steps, flaring up and fading. Every `step`-th step is a frame.
Ptr<GfxAnimation> makeParticleAnimation(const ParticleSpread& spread, int count, int step, ParticleConverter convert);

// The frames are translucent, unless the screen has only a palette.
Ptr<GfxPixmap> convertExplosionFrame(const ParticleGlow& glow);
Ptr<GfxPixmap> convertShieldFrame(const ParticleGlow& glow);
