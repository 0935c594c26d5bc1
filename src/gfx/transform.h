#pragma once

#include "gfx/geometry.h"

// Scaling and rotation map a rectangle onto a parallelogram. `top_edge` and `left_edge` are the vectors, in target
// pixels, that the rectangle's edges from its top left corner become. (W, 0) and (0, H) scale it to W x H.

/// Gives each pixel of `target_area` inside the parallelogram the raw value of one pixel of `source_area`, whose
/// corner lands at `origin`. There is no blending and no colour key. Both canvases must be surfaces of the same depth
/// that need no locking. Both areas are clipped to their canvas first; a parallelogram without an area draws nothing.
void blitTransformed(const GfxCanvas& source, GfxCanvas& target, GfxRect source_area, GfxRect target_area,
                     const GfxPoint& origin, const GfxPoint& top_edge, const GfxPoint& left_edge);

/// The bounding box of the parallelogram whose origin is (0, 0).
GfxRect getTransformedBounds(const GfxPoint& top_edge, const GfxPoint& left_edge);
