#pragma once

#include "gfx/pixmap.h"

inline constexpr int NUM_SHIP_HEADINGS = 16;

/// The combat picture of a hull turned toward one of 16 directions, 0 facing right and 4 facing down; null for a hull
/// without a picture. All 16 are made on the first request and kept for the rest of the run.
Ptr<GfxPixmap> getRotatedShipPicture(int hull, int heading);
