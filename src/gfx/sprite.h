#pragma once

#include "gfx/geometry.h"
#include "tolvek/object.h"

class GfxSprite3DContainer;

/// Something that a GfxSprite3DContainer shows. Shared through Ptr.
///
/// Larger z lies behind, and at equal z the larger id; a negative z hides the sprite. A sprite must draw only inside
/// its extent, and call markChanged() when it wants to look different. Outside a container nothing is marked.
class GfxSprite3D : public Object {
public:
    /// Advances by one animation step. It may add, change and remove sprites.
    virtual void tick() {}

    /// It must not add sprites.
    virtual void draw(GfxCanvas& canvas) = 0;

    const GfxRect& getExtent() const { return rect; }
    int getZ() const { return z; }
    int getId() const { return id; }

    /// Null outside a container.
    GfxSprite3DContainer* getOwner() const { return owner; }

    void setExtent(const GfxRect& new_rect, int new_z);
    void setId(int new_id);

    /// Places the top left corner.
    void moveTo(int x, int y);

    void setCenter(int x, int y) { setCenter(x, y, z); }
    void setCenter(int x, int y, int new_z);

    void markChanged();

    /// Marks the sprite; its container lets go of it at the next draw() or applyChanges().
    void remove();

    /// Calls tick(), unless the sprite has had its tick in the container's current pass or was added in it.
    void doTick();

protected:
    GfxSprite3D(const GfxRect& rect, int z, int id = 0) : rect(rect), z(z), id(id) {}

private:
    friend class GfxSprite3DContainer;

    /// Enters a container or, with null, leaves it. Either way the marks start afresh.
    void setOwner(GfxSprite3DContainer* container);

    GfxRect rect;
    int z;
    int id;
    GfxSprite3DContainer* owner = nullptr;

    struct Flags {
        bool changed = false;
        bool removed = false;
        bool has_old_rect = false;
        bool tick_parity = false;
        bool hidden = false; ///< As last drawn.
    } flags;

    GfxRect old_rect; ///< Where it was last drawn, if it has moved since.
};
