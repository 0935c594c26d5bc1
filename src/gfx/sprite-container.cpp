/*
 * Keeps sprites in painting order and repaints just the places where something changed. Changes
 * are first noted as marks on the sprites and flags on the container. takeChanges() then applies
 * them, resets the marks and returns the touched rectangles. draw() widens these to the grid,
 * clips to them, and paints black and the sprites from back to front. Removal also takes two
 * steps: a mark, and the drop at the next takeChanges().
 */
#include "gfx/sprite-container.h"

#include "gfx/clip.h"
#include "gfx/draw.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int CELL_SIZE = 64;

int roundDownToCell(int coordinate)
{
    // Clears the low six bits, which rounds towards minus infinity for negative values too: 100
    // gives 64, and -10 gives -64. This needs a cell size that is a power of two.
    return coordinate & -CELL_SIZE;
}

/// Back to front.
bool spriteOrder(const Ptr<GfxSprite3D>& a, const Ptr<GfxSprite3D>& b)
{
    return std::pair(a->getZ(), a->getId()) > std::pair(b->getZ(), b->getId());
}

auto isInZRange(int zmin, int zmax)
{
    return [=](const Ptr<GfxSprite3D>& sprite) { return sprite->getZ() >= zmin && sprite->getZ() < zmax; };
}

auto hasThatId(int id)
{
    return [=](const Ptr<GfxSprite3D>& sprite) { return sprite->getId() == id; };
}

template <typename Predicate>
void removeAll(const std::vector<Ptr<GfxSprite3D>>& sprites, Predicate matches)
{
    for (const Ptr<GfxSprite3D>& sprite : sprites) {
        if (matches(sprite)) {
            sprite->remove();
        }
    }
}

} // namespace

GfxRect roundToRedrawGrid(const GfxRect& rect)
{
    const GfxPoint top_left(roundDownToCell(rect.x), roundDownToCell(rect.y));
    // Rounds the far edges up: x = 70 with width 20 ends at 90, which becomes 128. An edge already
    // at 128 stays there.
    const GfxPoint bottom_right(roundDownToCell(rect.getRight() + CELL_SIZE - 1),
                                roundDownToCell(rect.getBottom() + CELL_SIZE - 1));
    return {top_left, bottom_right - top_left};
}

GfxSprite3DContainer::~GfxSprite3DContainer()
{
    // The sprites are shared and may live longer, and would otherwise keep a pointer to a dead
    // container.
    for (const Ptr<GfxSprite3D>& sprite : sprites) {
        sprite->setOwner(nullptr);
    }
}

void GfxSprite3DContainer::add(const Ptr<GfxSprite3D>& sprite)
{
    sprites.push_back(sprite);
    // Must come before markChanged(), which does nothing without an owner and whose mark
    // setOwner() would wipe out.
    sprite->setOwner(this);
    sprite->markChanged();
    flags.resort = true;
}

void GfxSprite3DContainer::tick()
{
    // A sprite is due when its own parity differs from this one, so flipping it makes the present
    // sprites due at once. A sprite added during the pass takes over the new parity and is
    // therefore not due.
    flags.tick_parity = !flags.tick_parity;

    // By index, because a sprite's tick may add sprites.
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i]->flags.removed) {
            sprites[i]->doTick();
        }
    }
}

void GfxSprite3DContainer::draw(GfxCanvas& canvas)
{
    GfxMultiClip clip(canvas);
    for (const GfxRect& touched : takeChanges()) {
        clip.add(roundToRedrawGrid(touched));
    }
    // Rounding to the grid may have gone beyond the area.
    clip.intersect(area);

    const GfxRect bounds = clip.getRegion().getBoundingRect();
    // The lock ends with this block, so that the display is updated after it is released.
    if (const GfxLock lock(clip); lock) {
        clearArea(clip, bounds);
        for (const Ptr<GfxSprite3D>& sprite : sprites) {
            // The bounds may span gaps between the touched rectangles; what a sprite draws there
            // is left to the clip to hold back. Removed sprites are already gone from the list.
            if (sprite->z >= 0 && sprite->rect.intersects(bounds)) {
                sprite->draw(clip);
            }
        }
    }
    clip.update(bounds);
}

void GfxSprite3DContainer::redraw(GfxCanvas& canvas)
{
    clearArea(canvas, area);
    GfxClipRectFilter clip(area, canvas);
    for (const Ptr<GfxSprite3D>& sprite : sprites) {
        // Pending changes are not applied here, so sprites marked as removed can still be in the
        // list.
        if (sprite->z >= 0 && !sprite->flags.removed) {
            sprite->draw(clip);
        }
    }
}

void GfxSprite3DContainer::applyChanges()
{
    takeChanges();
}

std::vector<GfxRect> GfxSprite3DContainer::takeChanges()
{
    std::vector<GfxRect> touched;
    // Each flag is cleared before its step runs. If a sprite's destructor removes another sprite
    // during applyRemovals(), the flag is set again and that removal happens next time.
    if (std::exchange(flags.removals, false)) {
        applyRemovals(touched);
    }
    if (std::exchange(flags.resort, false)) {
        applyOrder(touched);
    }
    if (std::exchange(flags.redraw, false)) {
        applyMoves(touched);
    }
    return touched;
}

void GfxSprite3DContainer::applyRemovals(std::vector<GfxRect>& touched)
{
    // The removed sprites die only when the list is whole again: a destructor may remove further sprites.
    const std::vector<Ptr<GfxSprite3D>> all = std::exchange(sprites, {});
    for (const Ptr<GfxSprite3D>& sprite : all) {
        if (!sprite->flags.removed) {
            sprites.push_back(sprite);
            continue;
        }
        // What must be repainted is the place where the sprite was last drawn, not where it has
        // moved since. One that was hidden then has left nothing behind.
        if (!sprite->flags.hidden) {
            touched.push_back(sprite->flags.has_old_rect ? sprite->old_rect : sprite->rect);
        }
        sprite->setOwner(nullptr);
    }
}

void GfxSprite3DContainer::applyOrder(std::vector<GfxRect>& touched)
{
    // Stable, so that sprites equal in z and id stay in the order in which they were added.
    std::stable_sort(sprites.begin(), sprites.end(), spriteOrder);

    // Any overlap may have changed.
    for (const Ptr<GfxSprite3D>& sprite : sprites) {
        touched.push_back(sprite->rect);
        // Spares applyMoves() from listing the same rectangle twice. The old rectangle of a moved
        // sprite is still left for it to add.
        sprite->flags.changed = false;
    }
}

void GfxSprite3DContainer::applyMoves(std::vector<GfxRect>& touched)
{
    for (const Ptr<GfxSprite3D>& sprite : sprites) {
        if (std::exchange(sprite->flags.changed, false)) {
            touched.push_back(sprite->rect);
        }
        if (std::exchange(sprite->flags.has_old_rect, false)) {
            touched.push_back(sprite->old_rect);
        }
        sprite->flags.hidden = sprite->z < 0;
    }
}

void GfxSprite3DContainer::removeZRange(int zmin, int zmax)
{
    removeAll(sprites, isInZRange(zmin, zmax));
}

void GfxSprite3DContainer::removeFromZ(int zmin)
{
    removeAll(sprites, [=](const Ptr<GfxSprite3D>& sprite) { return sprite->getZ() >= zmin; });
}

void GfxSprite3DContainer::removeById(int id)
{
    removeAll(sprites, hasThatId(id));
}

bool GfxSprite3DContainer::hasZRange(int zmin, int zmax) const
{
    return std::ranges::any_of(sprites, isInZRange(zmin, zmax));
}

bool GfxSprite3DContainer::hasId(int id) const
{
    return std::ranges::any_of(sprites, hasThatId(id));
}

void GfxSprite3DContainer::clearArea(GfxCanvas& canvas, const GfxRect& rect)
{
    drawSolidBar(canvas, rect, standard_palette_pixels[color_Black]);
}
