#pragma once

#include "gfx/pixmap.h"
#include "gfx/sprite.h"

/// A sprite that shows a picture. It takes the picture's size once.
class GfxPixmapSprite3D : public GfxSprite3D {
public:
    /// (x, y) is the top left corner.
    GfxPixmapSprite3D(int x, int y, int z, const Ptr<GfxPixmap>& pixmap) : GfxPixmapSprite3D(x, y, z, 0, pixmap) {}
    GfxPixmapSprite3D(int x, int y, int z, int id, const Ptr<GfxPixmap>& pixmap);

    /// (x, y) is the centre.
    static Ptr<GfxPixmapSprite3D> createCentered(int x, int y, int z, const Ptr<GfxPixmap>& pixmap);

    void draw(GfxCanvas& canvas) override;

private:
    Ptr<GfxPixmap> pixmap;
};
