#pragma once

#include "gfx/canvas.h"
#include "tolvek/ptr.h"

/// The display. The application sets it when the graphics start, and releases it before SDL shuts down.
extern Ptr<GfxCanvas> screen_canvas;
