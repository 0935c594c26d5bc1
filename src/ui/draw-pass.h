#pragma once

#include "gfx/update-optimizer.h"

/// Calls `draw` with the canvas locked, and then updates all that it has drawn in one go. If the canvas cannot be
/// locked, nothing is drawn.
template <class Draw>
void runDrawPass(GfxCanvas& canvas, Draw draw)
{
    GfxUpdateOptimizer optimizer(canvas);
    if (const GfxLock lock(optimizer); lock) {
        draw(optimizer);
    }
}
