/*
 * Derives visibility tests from each canvas's computeClipRect, and releases a lock only if it was
 * obtained.
 */
#include "gfx/canvas.h"

GfxRect::GfxRect(const GfxCanvas& canvas) : GfxRect(canvas.getSize()) {}

bool GfxCanvas::isVisible(GfxRect rect) const
{
    return !computeClipRect(rect).isEmpty();
}

bool GfxCanvas::isClipped(GfxRect rect) const
{
    return computeClipRect(rect) != rect;
}

GfxLock::~GfxLock()
{
    if (held) {
        canvas.unlock();
    }
}
