#pragma once

#include "game/univ/point.h"
#include "tolvek/string.h"
#include "util/module-hook.h"

#include <cstdint>

/// The rectangle of the star map, without its right and top edge. On a map that wraps, opposite edges are joined, and
/// every point has images one width or height away.
struct GMapGeometry {
    bool wrap = false;
    int min_x = 1000;
    int min_y = 1000;
    int max_x = 3000;
    int max_y = 3000;
    int width = 2000;
    int height = 2000;
};

/// The map of the current game.
extern constinit GMapGeometry map_geometry;

/// Takes map_geometry from the configuration of a Dravn game. Every other game has the initial one.
void initMapGeometry();

/// Puts the edges in order, and computes width and height from them.
void normalizeMapGeometry(GMapGeometry& geometry);

/// For a program that loads turns. It must come after the host configuration's table.
extern const ModuleHook map_geometry_hooks[];

/// Every point is on a map that does not wrap.
bool isOnMap(GPoint point);

/// Moves a point towards the rectangle, by at most one width and one height.
GPoint getCanonicalLocation(GPoint point);

/// The image of the point that lies nearest to (rx, ry).
GPoint getNearestImage(GPoint point, int rx, int ry);

/// In a straight line, whether or not the map wraps.
int64_t getSquaredDistance(GPoint a, GPoint b);

/// Across the seam, where that is shorter.
int64_t getWrappedSquaredDistance(GPoint a, GPoint b);

/// 9 on a map that wraps, else 1.
int getNumImages(const GMapGeometry& geometry);

/// The index is 0..8, and image 0 is the point itself. So is every image on a map that does not wrap.
GPoint getImage(const GMapGeometry& geometry, int x, int y, int index);

// Sectors are squares of 100 light years that cover 2000 x 2000 around the map's centre. The three digits of a sector
// are its quadrant 1..4, its column and its row, each counted from the upper left.

/// 100..499, or 0 for a point in no sector.
int getSectorNumber(GPoint point);

/// False, with `out` unchanged, when there is no such sector or its centre is off the map.
bool getSectorCenter(GPoint& out, int sector);

/// Reads "1234,2345". A failure leaves `out` unchanged.
bool parseCoordinates(GPoint& out, const simple_string& text);

/// Reads a sector's number and gives its centre. A failure leaves `out` unchanged.
bool parseSectorNumber(GPoint& out, const simple_string& text);
