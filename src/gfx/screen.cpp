/*
 * Defines the shared pointer through which the program reaches its display.
 */
#include "gfx/screen.h"

Ptr<GfxCanvas> screen_canvas;
