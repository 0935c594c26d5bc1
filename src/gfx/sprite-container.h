#pragma once

#include "gfx/sprite.h"
#include "tolvek/ptr.h"

#include <vector>

/// The sprites of one area of the screen, on black.
///
/// For each frame: change sprites, tick(), draw(). To repaint everything: applyChanges(), redraw().
class GfxSprite3DContainer {
public:
    explicit GfxSprite3DContainer(const GfxRect& area) : area(area) {}
    GfxSprite3DContainer(const GfxSprite3DContainer&) = delete;
    GfxSprite3DContainer& operator=(const GfxSprite3DContainer&) = delete;

    /// Sprites that live on are left without an owner.
    ~GfxSprite3DContainer();

    const GfxRect& getArea() const { return area; }

    /// The sprite must not be in a container. Among equals in z and id, the later one is in front.
    void add(const Ptr<GfxSprite3D>& sprite);

    /// Ticks every sprite once. Those added meanwhile wait for the next pass.
    void tick();

    /// Applies the changes, repaints only what they touch, and updates that on the display.
    void draw(GfxCanvas& canvas);

    /// Paints the whole area with the sprites in their present order. The caller locks and updates.
    void redraw(GfxCanvas& canvas);

    /// Drops removed sprites, sorts the others, and forgets what needed repainting.
    void applyChanges();

    /// Removes the sprites with zmin <= z < zmax.
    void removeZRange(int zmin, int zmax);
    void removeFromZ(int zmin);
    void removeById(int id);

    /// Sprites that are only marked as removed still count.
    bool hasZRange(int zmin, int zmax) const;
    bool hasId(int id) const;

    static void clearArea(GfxCanvas& canvas, const GfxRect& rect);

private:
    friend class GfxSprite3D;

    /// Applies all changes and returns the rectangles that they touch.
    std::vector<GfxRect> takeChanges();
    void applyRemovals(std::vector<GfxRect>& touched);
    void applyOrder(std::vector<GfxRect>& touched);
    void applyMoves(std::vector<GfxRect>& touched);

    std::vector<Ptr<GfxSprite3D>> sprites;
    GfxRect area;

    struct Flags {
        bool resort = false;
        bool removals = false;
        bool redraw = false;
        bool tick_parity = false;
    } flags;
};

/// Widens a rectangle to whole cells of 64 x 64 pixels, so that many small sprites make few rectangles to repaint.
GfxRect roundToRedrawGrid(const GfxRect& rect);
