#pragma once

#include "client/vcr/explosion.h"
#include "gfx/sprite.h"
#include "vusk/geometry.h"

class VuskFancyVisualizer;
struct VuskObject;

// The short-lived sprites of both fleet-combat views. They keep battle positions and ask the view for the projection
// in every tick, so they follow zoom, pan and a change of view.

/// A fighter, as a small circle, or a torpedo, as a plus sign. The object must outlive the sprite.
class VuskSimpleObjectSprite : public GfxSprite3D {
public:
    VuskSimpleObjectSprite(VuskFancyVisualizer& visualizer, const VuskObject& object);

    void tick() override;
    void draw(GfxCanvas& canvas) override;

private:
    VuskFancyVisualizer& visualizer;
    const VuskObject& object;
};

/// A beam, in three segments that fade from its source to its target. It lives for five frames of combat.
class VuskBeamSprite : public GfxSprite3D {
public:
    static constexpr int MAX_AGE = 5;

    VuskBeamSprite(const VuskPoint& from, const VuskPoint& to, VuskFancyVisualizer& visualizer);
    ~VuskBeamSprite() override;

    void tick() override;
    void draw(GfxCanvas& canvas) override;

    int getAge() const { return age; }

private:
    VuskPoint from;
    VuskPoint to;
    VuskFancyVisualizer& visualizer;
    int age = 0;
};

/// An explosion at a battle position. It burns only while the battle advances.
class VuskExplSprite : public VcrExplSprite {
public:
    VuskExplSprite(const VuskPoint& at, VuskFancyVisualizer& visualizer, int count, int step);
    ~VuskExplSprite() override;

    void tick() override;

private:
    VuskFancyVisualizer& visualizer;
    VuskPoint at;
};
