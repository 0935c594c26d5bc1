#pragma once

#include "gfx/pixmap.h"
#include "gfx/sprite.h"
#include "sound/handle.h"

class VcrPlayer;

/// How many VcrWeaponSprites exist. A battle waits for its shots to arrive, so it stands still unless this is 0.
extern int active_fx_sprites;

/// A shot on its way. It removes itself at the end.
class VcrWeaponSprite : public GfxSprite3D {
public:
    ~VcrWeaponSprite() override { --active_fx_sprites; }

    /// Says that it hits the unit of `side`, whose shield decides what that looks like. Call it after adding the
    /// sprite.
    virtual void impact(const VcrPlayer& player, int side) = 0;

protected:
    VcrWeaponSprite(const GfxRect& rect, int z, const GfxPoint& target);

    /// A shield flash at the target or, once the shield is down, a small explosion near it.
    Ptr<GfxSprite3D> createImpactSprite(const VcrPlayer& player, int angle, int side) const;

    const GfxPoint target;
};

/// A line along which a flash runs to the target, for six ticks. It must have a tick before it is drawn.
class VcrBeamSprite : public VcrWeaponSprite {
public:
    VcrBeamSprite(const GfxPoint& source, const GfxPoint& target, int z);

    void tick() override;
    void draw(GfxCanvas& canvas) override;
    /// The effect shows at once.
    void impact(const VcrPlayer& player, int side) override;

private:
    const GfxPoint source;
    int phase = 0;
};

/// A picture that gathers speed until it is level with the target.
class VcrTorpSprite : public VcrWeaponSprite {
public:
    /// The points are those of the picture's centre. Without impact() it is a miss, and vanishes in silence.
    VcrTorpSprite(const GfxPoint& source, const GfxPoint& target, int z, const Ptr<GfxPixmap>& picture,
                  SoundHandle hit_sound);

    void tick() override;
    void draw(GfxCanvas& canvas) override;
    /// The effect is chosen now, and shows on arrival.
    void impact(const VcrPlayer& player, int side) override;

private:
    Ptr<GfxPixmap> picture;
    SoundHandle sound;
    int speed = 0;
    Ptr<GfxSprite3D> pending;
};
