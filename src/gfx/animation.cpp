/*
 * Stores animations as frames linked by index and plays them in sprites. Each sprite keeps its own
 * frame and countdown, so sprites that share an animation run independently; tick follows the
 * links and draw shows the current frame.
 */
#include "gfx/animation.h"

#include "tolvek/assert.h"

void GfxAnimation::addFrame(const Ptr<GfxPixmap>& pixmap, int next, int delay)
{
    data.push_back({pixmap, next, delay});
    if (size == GfxPoint()) {
        size = pixmap->getSize();
    }
}

GfxAnimation::Frame& GfxAnimation::getFrame(int i)
{
    ASSERT(i >= 0 && unsigned(i) < data.size());
    return data[i];
}

GfxAniSprite::GfxAniSprite(int x, int y, int z, const Ptr<GfxAnimation>& animation)
    : GfxSprite3D({x, y, animation->getSize()}, z), animation(animation)
{
    // Also loads the first delay; an animation without frames fails the assertion in getFrame.
    setFrame(0);
}

void GfxAniSprite::setFrame(int index)
{
    frame = index;
    ticks_left = animation->getFrame(index).delay;
}

void GfxAniSprite::tick()
{
    // A delay of 3 counts 2, 1, 0, so the third tick changes the frame.
    if (--ticks_left > 0) {
        return;
    }
    const int next = animation->getFrame(frame).next;
    if (next < 0) {
        remove();
    } else {
        setFrame(next);
        // Needed here because setFrame leaves the marking to its caller.
        markChanged();
    }
}

void GfxAniSprite::draw(GfxCanvas& canvas)
{
    animation->getFrame(frame).pixmap->blitTo(canvas, getExtent().x, getExtent().y);
}
