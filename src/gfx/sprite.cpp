/*
 * Changes a sprite and notes what its container must repaint or sort again. The marks on the
 * sprite say what happened to it, and the flags on the owner say which steps takeChanges() has to
 * run.
 */
#include "gfx/sprite.h"

#include "gfx/sprite-container.h"

void GfxSprite3D::setExtent(const GfxRect& new_rect, int new_z)
{
    if (owner != nullptr && new_rect != rect) {
        // Only the first move since the last drawing counts. After moves from A to B to C, A still
        // needs repainting, but B was never painted.
        if (!flags.has_old_rect) {
            old_rect = rect;
            flags.has_old_rect = true;
        }
        markChanged();
    }
    if (owner != nullptr && new_z != z) {
        owner->flags.resort = true;
        markChanged();
    }
    rect = new_rect;
    z = new_z;
}

void GfxSprite3D::setId(int new_id)
{
    if (owner != nullptr && new_id != id) {
        owner->flags.resort = true;
    }
    id = new_id;
}

void GfxSprite3D::moveTo(int x, int y)
{
    setExtent({x, y, rect.w, rect.h}, z);
}

void GfxSprite3D::setCenter(int x, int y, int new_z)
{
    setExtent({x - rect.w / 2, y - rect.h / 2, rect.w, rect.h}, new_z);
}

void GfxSprite3D::markChanged()
{
    if (owner != nullptr) {
        flags.changed = true;
        owner->flags.redraw = true;
    }
}

void GfxSprite3D::remove()
{
    if (owner != nullptr) {
        flags.removed = true;
        owner->flags.removals = true;
    }
}

void GfxSprite3D::doTick()
{
    if (owner != nullptr && flags.tick_parity != owner->flags.tick_parity) {
        flags.tick_parity = owner->flags.tick_parity;
        tick();
    }
}

void GfxSprite3D::setOwner(GfxSprite3DContainer* container)
{
    owner = container;
    // Taking over the container's parity makes the sprite count as already ticked in the current
    // pass.
    flags = {.tick_parity = owner != nullptr && owner->flags.tick_parity, .hidden = z < 0};
}
