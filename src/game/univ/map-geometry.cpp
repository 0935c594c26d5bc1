/*
 * Holds the shape of the current star map and does the arithmetic that depends on it: wrapping,
 * images, distances and sector numbers. initMapGeometry() sets the shared map_geometry, and most
 * functions here read it, so their results change with the game that is loaded. Two functions take
 * a geometry as a parameter instead. Distances across the seam come from moving one point to its
 * image nearest to the other and then measuring straight.
 */
#include "game/univ/map-geometry.h"

#include "game/config.h"
#include "game/host-version.h"
#include "tolvek/assert.h"
#include "util/string-utils.h"

#include <utility>

// Initialised statically, so code that runs before the hook finds the plain map.
constinit GMapGeometry map_geometry;

const ModuleHook map_geometry_hooks[] = {
    {hook_Start | hook_Reset | hook_LoadConfig, initMapGeometry},
    {},
};

namespace {

GPoint getMapCenter()
{
    return {(map_geometry.min_x + map_geometry.max_x) / 2, (map_geometry.min_y + map_geometry.max_y) / 2};
}

/// The offsets of the images, in units of the map's width and height.
constexpr int IMAGE_OFFSETS[9][2] = {
    {0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1},
};

/// The corner of each quadrant's upper left sector centre, relative to the map's centre.
constexpr int QUADRANT_ORIGINS[4][2] = {{-950, 950}, {50, 950}, {-950, -50}, {50, -50}};

constexpr int SECTOR_SIZE = 100;
constexpr int QUADRANT_SIZE = 1000;

/// Whether the first coordinate lies more than half a map size beyond the second.
bool isFarBeyond(int coordinate, int reference, int size)
{
    // Doubling the difference instead of halving the size keeps odd sizes exact, and 64 bits keep
    // it from overflowing.
    return 2 * (int64_t{coordinate} - reference) > size;
}

} // namespace

void initMapGeometry()
{
    // A game of another host has the plain map, whatever the game before it had.
    GMapGeometry geometry;
    if (host_version.kind == hk_Dravn) {
        geometry.wrap = config.AllowWraparoundMap() != 0;
        geometry.min_x = config.WraparoundRectangle(1);
        geometry.min_y = config.WraparoundRectangle(2);
        geometry.max_x = config.WraparoundRectangle(3);
        geometry.max_y = config.WraparoundRectangle(4);
    }
    // Works on the local copy, so map_geometry receives edges, width and height that match.
    normalizeMapGeometry(geometry);
    map_geometry = geometry;
}

void normalizeMapGeometry(GMapGeometry& geometry)
{
    if (geometry.max_x < geometry.min_x) {
        std::swap(geometry.min_x, geometry.max_x);
    }
    if (geometry.max_y < geometry.min_y) {
        std::swap(geometry.min_y, geometry.max_y);
    }
    geometry.width = geometry.max_x - geometry.min_x;
    geometry.height = geometry.max_y - geometry.min_y;
}

bool isOnMap(GPoint point)
{
    const GMapGeometry& g = map_geometry;
    // The right and top edges are left out because they are the left and bottom ones again: on a
    // map from 1000 to 3000, x = 3000 is the same place as x = 1000.
    return !g.wrap || (point.x >= g.min_x && point.x < g.max_x && point.y >= g.min_y && point.y < g.max_y);
}

GPoint getCanonicalLocation(GPoint point)
{
    const GMapGeometry& g = map_geometry;
    if (g.wrap) {
        // The test includes the edge itself, so 3000 becomes 1000 on a map from 1000 to 3000. A
        // point more than one width outside is still outside afterwards.
        if (point.x >= g.max_x) {
            point.x -= g.width;
        }
        if (point.x < g.min_x) {
            point.x += g.width;
        }
        if (point.y >= g.max_y) {
            point.y -= g.height;
        }
        if (point.y < g.min_y) {
            point.y += g.height;
        }
    }
    return point;
}

GPoint getNearestImage(GPoint point, int rx, int ry)
{
    const GMapGeometry& g = map_geometry;
    if (g.wrap) {
        // With a width of 2000, x = 1010 seen from 2990 is 1980 away, more than half, and moves to
        // 3010, only 20 away. At exactly half the width the point stays where it is.
        if (isFarBeyond(rx, point.x, g.width)) {
            point.x += g.width;
        }
        if (isFarBeyond(ry, point.y, g.height)) {
            point.y += g.height;
        }
        if (isFarBeyond(point.x, rx, g.width)) {
            point.x -= g.width;
        }
        if (isFarBeyond(point.y, ry, g.height)) {
            point.y -= g.height;
        }
    }
    return point;
}

int64_t getSquaredDistance(GPoint a, GPoint b)
{
    const int64_t dx = int64_t{a.x} - b.x;
    const int64_t dy = int64_t{a.y} - b.y;
    return dx * dx + dy * dy;
}

int64_t getWrappedSquaredDistance(GPoint a, GPoint b)
{
    return getSquaredDistance(a, getNearestImage(b, a.x, a.y));
}

int getNumImages(const GMapGeometry& geometry)
{
    return geometry.wrap ? 9 : 1;
}

GPoint getImage(const GMapGeometry& geometry, int x, int y, int index)
{
    // Checked before the wrap test, so a bad index is caught on a plain map too.
    ASSERT(index >= 0 && index < 9);
    if (!geometry.wrap) {
        return {x, y};
    }
    return {x + IMAGE_OFFSETS[index][0] * geometry.width, y + IMAGE_OFFSETS[index][1] * geometry.height};
}

int getSectorNumber(GPoint point)
{
    if (!isOnMap(point)) {
        return 0;
    }
    const GPoint center = getMapCenter();
    const int64_t dx = int64_t{point.x} - center.x + QUADRANT_SIZE;
    const int64_t dy = int64_t{point.y} - center.y + QUADRANT_SIZE;
    // The offsets are counted from the lower left corner of the sector area. On a wrapping map
    // larger than that area, points outside it are in no sector.
    if (dx < 0 || dy < 0 || dx >= 2 * QUADRANT_SIZE || dy >= 2 * QUADRANT_SIZE) {
        return 0;
    }
    // The right half adds 1 and the lower half adds 2, as y grows upwards.
    const int quadrant = 1 + (dx >= QUADRANT_SIZE ? 1 : 0) + (dy < QUADRANT_SIZE ? 2 : 0);
    const int column = static_cast<int>(dx % QUADRANT_SIZE) / SECTOR_SIZE;
    // Rows count downwards, so y is mirrored within its quadrant. On the plain map, (1234, 2345)
    // has the offsets 234 and 1345: quadrant 1, column 2, row (999 - 345) / 100 = 6, sector 126.
    const int row = static_cast<int>(QUADRANT_SIZE - 1 - dy % QUADRANT_SIZE) / SECTOR_SIZE;
    return 100 * quadrant + 10 * column + row;
}

bool getSectorCenter(GPoint& out, int sector)
{
    // Also keeps the index into QUADRANT_ORIGINS within 0..3.
    if (sector < 100 || sector > 499) {
        return false;
    }
    const GPoint center = getMapCenter();
    const auto& origin = QUADRANT_ORIGINS[sector / 100 - 1];
    // Sector 126 on the plain map gives 2000 - 950 + 200 = 1250 and 2000 + 950 - 600 = 2350.
    const GPoint result = {center.x + origin[0] + (sector % 100) / 10 * SECTOR_SIZE,
                           center.y + origin[1] - sector % 10 * SECTOR_SIZE};
    // A wrapping map can be smaller than the sector area, and then some centres fall outside it.
    if (!isOnMap(result)) {
        return false;
    }
    out = result;
    return true;
}

bool parseCoordinates(GPoint& out, const simple_string& text)
{
    const size_t comma = text.find(',');
    int x = 0;
    int y = 0;
    // The missing comma is tested first, as the substrings depend on its position. Both numbers go
    // into locals, so a bad second one does not leave half a result in `out`.
    if (comma == simple_string::npos || !strToInteger(text.substr(0, comma), x)
        || !strToInteger(text.substr(comma + 1), y)) {
        return false;
    }
    out = {x, y};
    return true;
}

bool parseSectorNumber(GPoint& out, const simple_string& text)
{
    int sector = 0;
    return strToInteger(text, sector) && getSectorCenter(out, sector);
}
