/*
 * Computes animations of glowing particle clouds that burst from the middle of a frame.
 * makeParticleAnimation gives the particles random velocities, walks them through 74 steps and, on
 * the steps that become frames, lets addGlow sum their light into one byte per pixel. The
 * converter it was given turns that glow into a pixmap, using a shade function for fire or shield
 * and a paint loop shared by both pixel formats. The screen's depth at that moment decides which
 * format is made.
 */
#include "client/vcr/particles.h"

#include "gfx/palette.h"
#include "gfx/screen.h"
#include "tolvek/assert.h"
#include "util/random.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace {

constexpr int NUM_STEPS = 74;
// Positions and velocities are fixed-point numbers: a velocity of 0x4000 is a quarter of a pixel
// per step.
constexpr int FRACTION_BITS = 16;
constexpr int CENTER = PARTICLE_FRAME_SIZE / 2 << FRACTION_BITS;

constexpr int KERNEL_RADIUS = 6;
constexpr int KERNEL_SIZE = 2 * KERNEL_RADIUS + 1;

/// How often the light of a particle is halved, for the pixels around it.
// clang-format off
constexpr uint8_t particle_kernel[KERNEL_SIZE][KERNEL_SIZE] = {
    {4, 3, 3, 3, 2, 2, 2, 2, 2, 3, 3, 3, 4},
    {3, 3, 3, 2, 2, 2, 1, 2, 2, 2, 3, 3, 3},
    {3, 3, 2, 2, 2, 1, 1, 1, 2, 2, 2, 3, 3},
    {3, 2, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 3},
    {2, 2, 2, 1, 1, 1, 0, 1, 1, 1, 2, 2, 2},
    {2, 2, 1, 1, 1, 0, 0, 0, 1, 1, 1, 2, 2},
    {2, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 2},
    {2, 2, 1, 1, 1, 0, 0, 0, 1, 1, 1, 2, 2},
    {2, 2, 2, 1, 1, 1, 0, 1, 1, 1, 2, 2, 2},
    {3, 2, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 3},
    {3, 3, 2, 2, 2, 1, 1, 1, 2, 2, 2, 3, 3},
    {3, 3, 3, 2, 2, 2, 1, 2, 2, 2, 3, 3, 3},
    {4, 3, 3, 3, 2, 2, 2, 2, 2, 3, 3, 3, 4},
};
// clang-format on

// The glow that a frame can show.
constexpr int MIN_GLOW = 3;
constexpr int MAX_GLOW = 63;

struct Particle {
    GfxPoint position{CENTER, CENTER};
    GfxPoint velocity;
};

int getIntensity(int step)
{
    // The light grows by 2 per step to 32 at step 16, then loses 1 every two steps and ends with 3
    // at step 74, just enough to be seen.
    return step <= 15 ? 2 * step : (80 - step) / 2;
}

void addGlow(ParticleGlow& glow, const GfxPoint& position, int intensity)
{
    // Nothing is clipped here, so a particle must stay far enough inside the frame for the whole
    // kernel. A speed of 0x4000 takes it 18 pixels from the centre by step 74, after 73 moves, and
    // the kernel adds 6.
    const int left = (position.x >> FRACTION_BITS) - KERNEL_RADIUS;
    const int top = (position.y >> FRACTION_BITS) - KERNEL_RADIUS;
    for (int y = 0; y < KERNEL_SIZE; ++y) {
        for (int x = 0; x < KERNEL_SIZE; ++x) {
            // The sum wraps, which gives a dense cloud its rings.
            uint8_t& cell = glow[(top + y) * PARTICLE_FRAME_SIZE + left + x];
            // Eight particles at their peak of 32 on one pixel add up to 256, which is stored as
            // 0.
            cell = static_cast<uint8_t>(cell + (intensity >> particle_kernel[y][x]));
        }
    }
}

/// What a glow looks like on either kind of screen.
struct Shade {
    uint8_t index;
    uint32_t argb;
};

// Palette frames use index 255 as their colour key, and true colour frames use alpha 0. No visible
// shade may therefore have index 255.
constexpr Shade CLEAR = {255, 0};

Shade makeShade(uint32_t index, uint32_t alpha)
{
    const GfxRgb& color = standard_palette[index];
    return {static_cast<uint8_t>(index), alpha << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b};
}

Shade getFireShade(int glow)
{
    if (glow > MAX_GLOW) {
        // An overbright pixel is opaque white in true colour, but has to make do with the end of
        // the ramp in a palette.
        return {color_FireRamp + MAX_GLOW / 2, 0xFFFFFFFF};
    }
    // A glow of 3 gives ramp entry 1 with alpha 134, and 63 gives entry 31 with alpha 254.
    return glow < MIN_GLOW ? CLEAR : makeShade(color_FireRamp + glow / 2, 128 + 2 * glow);
}

Shade getShieldShade(int glow)
{
    // Shields stay translucent, with alpha 126 at most, and a glow above 63 leaves a hole instead
    // of a bright core.
    return glow < MIN_GLOW || glow > MAX_GLOW ? CLEAR : makeShade(color_BlueRamp + glow / 4, 2 * glow);
}

// The member pointer picks the form of the shade and, with it, the pixel size. That size must
// match the frame's, because whole rows are copied; the callers assert it.
template <class Pixel>
void paint(GfxPixmap& frame, const ParticleGlow& glow, Shade (*getShade)(int), Pixel Shade::*form)
{
    for (int y = 0; y < PARTICLE_FRAME_SIZE; ++y) {
        Pixel row[PARTICLE_FRAME_SIZE];
        for (int x = 0; x < PARTICLE_FRAME_SIZE; ++x) {
            row[x] = getShade(glow[y * PARTICLE_FRAME_SIZE + x]).*form;
        }
        std::memcpy(frame.getRow(y), row, sizeof row);
    }
}

Ptr<GfxPixmap> convertToPalette(const ParticleGlow& glow, Shade (*getShade)(int))
{
    const Ptr<GfxPixmap> frame = new GfxPixmap(PARTICLE_FRAME_SIZE, PARTICLE_FRAME_SIZE, 8, 0, 0, 0, 0);
    const SDL_Surface* sfc = frame->getSurface();
    ASSERT(sfc->format->BytesPerPixel == 1);
    paint(*frame, glow, getShade, &Shade::index);
    frame->setPalette(standard_palette);
    frame->setColorKey(CLEAR.index);
    return frame;
}

Ptr<GfxPixmap> convertToTrueColor(const ParticleGlow& glow, Shade (*getShade)(int))
{
    const Ptr<GfxPixmap> frame =
        new GfxPixmap(PARTICLE_FRAME_SIZE, PARTICLE_FRAME_SIZE, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    SDL_Surface* sfc = frame->getSurface();
    ASSERT(sfc->format->BytesPerPixel == 4);
    paint(*frame, glow, getShade, &Shade::argb);
    // Not every SDL blends a surface just because it has an alpha channel.
    SDL_SetAlpha(sfc, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
    return frame;
}

Ptr<GfxPixmap> convertFrame(const ParticleGlow& glow, Shade (*getShade)(int))
{
    return screen_canvas->getBitsPerPixel() > 8 ? convertToTrueColor(glow, getShade) : convertToPalette(glow, getShade);
}

} // namespace

Ptr<GfxAnimation> makeParticleAnimation(const ParticleSpread& spread, int count, int step, ParticleConverter convert)
{
    ASSERT(count >= 0 && count <= MAX_PARTICLES);
    std::vector<Particle> particles(count);
    for (Particle& particle : particles) {
        // A range of 0x4000 with an offset of 0x2000 centres the velocities around zero.
        particle.velocity.x = random_generator.next(spread.range_x) - spread.offset_x;
        particle.velocity.y = random_generator.next(spread.range_y) - spread.offset_y;
    }

    const Ptr<GfxAnimation> animation = new GfxAnimation;
    for (int k = 1; k <= NUM_STEPS; ++k) {
        // `step` must be 1..74, as a larger one would leave no frame to end the animation with.
        // The particles move on skipped steps too, so a larger step shows the same burst in fewer
        // frames: 2 gives 37.
        if (k % step == 0) {
            ParticleGlow glow{};
            for (const Particle& particle : particles) {
                addGlow(glow, particle.position, getIntensity(k));
            }
            // The count is taken before the frame is added, so the number passed is the index of
            // the frame that will follow.
            animation->addFrame(convert(glow), animation->getNumFrames() + 1, 1);
        }
        for (Particle& particle : particles) {
            particle.position = particle.position + particle.velocity;
        }
    }
    // The last frame still points to one that does not exist, so its successor is replaced by the
    // end mark.
    animation->getFrame(animation->getNumFrames() - 1).next = GfxAnimation::END;
    return animation;
}

Ptr<GfxPixmap> convertExplosionFrame(const ParticleGlow& glow)
{
    return convertFrame(glow, getFireShade);
}

Ptr<GfxPixmap> convertShieldFrame(const ParticleGlow& glow)
{
    return convertFrame(glow, getShieldShade);
}
