#pragma once

#include "gfx/animation.h"

// The animations are made on first use and then kept by the resource manager.

/// A fireball of `count` particles, at most MAX_PARTICLES. It has 74 / `step` frames of one tick.
Ptr<GfxAnimation> getExplosionAnimation(int count, int step);

/// A blue flash of 37 frames. The angle, 0..359, says where it spreads: 0 down, 90 left, 180 up, 270 right.
Ptr<GfxAnimation> getShieldAnimation(int angle);

/// An explosion around (x, y), which removes itself when it has burnt out.
class VcrExplSprite : public GfxAniSprite {
public:
    /// It drifts by `dx` and `dy` sixteenths of a pixel per tick.
    VcrExplSprite(int x, int y, int z, int count, int step, int dx = 0, int dy = 0);

    void tick() override;

private:
    GfxPoint drift;
    GfxPoint drifted; ///< The sum so far.
};

/// The flash of a shield that is hit at (x, y). It removes itself as well.
class VcrShieldSprite : public GfxAniSprite {
public:
    VcrShieldSprite(int x, int y, int z, int angle);
};
