#pragma once

#include "gfx/sprite.h"

class VuskFancyVisualizer;

/// The marker of a unit that the user has singled out: corners, its shield and its hull. It follows the unit's sprite,
/// and removes itself when the unit is lost.
class VuskBoxSprite : public GfxSprite3D {
public:
    VuskBoxSprite(VuskFancyVisualizer& visualizer, int ship);

    void tick() override;
    void draw(GfxCanvas& canvas) override;

private:
    /// Takes its place around the unit's sprite. False when the unit has no sprite or is lost.
    bool follow();

    VuskFancyVisualizer& visualizer;
    int ship;
};
