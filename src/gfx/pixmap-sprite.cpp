/*
 * Shows a picture at the top left corner of the sprite's extent, read anew at each draw.
 */
#include "gfx/pixmap-sprite.h"

// `pixmap` must not be null, because its size is read here.
GfxPixmapSprite3D::GfxPixmapSprite3D(int x, int y, int z, int id, const Ptr<GfxPixmap>& pixmap)
    : GfxSprite3D({x, y, pixmap->getSize()}, z, id), pixmap(pixmap)
{}

Ptr<GfxPixmapSprite3D> GfxPixmapSprite3D::createCentered(int x, int y, int z, const Ptr<GfxPixmap>& pixmap)
{
    const Ptr<GfxPixmapSprite3D> sprite = new GfxPixmapSprite3D(x, y, z, pixmap);
    // The constructor took (x, y) as the corner; now that the size is known, the sprite can be
    // centred there.
    sprite->setCenter(x, y);
    return sprite;
}

void GfxPixmapSprite3D::draw(GfxCanvas& canvas)
{
    pixmap->blitTo(canvas, getExtent().x, getExtent().y);
}
