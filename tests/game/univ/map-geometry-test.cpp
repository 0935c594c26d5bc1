/*
 * Checks the functions that turn points into sectors, wrap them around the map's edges, measure
 * distances and parse text. They depend on one global, map_geometry, so a test changes that first
 * and calls them afterwards. The fixture resets it before and after a test, wrap() turns wrapping
 * on, and initMapGeometry fills it from the configuration of the loaded game.
 */
#include "game/univ/map-geometry.h"

#include "support/game/scoped-game.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

/// Gives each test the plain map, and takes back whatever it changed.
class MapGeometry : public testing::Test {
protected:
    MapGeometry() { map_geometry = GMapGeometry(); }
    ~MapGeometry() override { map_geometry = GMapGeometry(); }

    static void wrap()
    {
        map_geometry.wrap = true;
        normalizeMapGeometry(map_geometry);
    }
};

TEST_F(MapGeometry, SectorsAroundTheCentre)
{
    // A sector is 100 by 100, and a quadrant has a hundred numbers, counted down its columns by
    // falling y. (2000, 2000) lies in the quadrant from 200, column 0, row 9, hence 209; (2999,
    // 2999) is column 9, row 0, hence 290. A point off the map has number 0.
    const struct {
        GPoint point;
        int sector;
    } numbers[] = {
        {{2000, 2000}, 209}, {{1000, 1000}, 309}, {{2999, 2999}, 290}, {{999, 2000}, 0},
        {{1050, 2950}, 100}, {{2950, 1050}, 499}, {{1999, 2000}, 199},
    };
    for (const auto& c : numbers) {
        EXPECT_EQ(getSectorNumber(c.point), c.sector) << c.point;
    }

    const struct {
        int sector;
        bool valid;
        GPoint center;
    } centers[] = {
        {100, true, {1050, 2950}}, {499, true, {2950, 1050}}, {209, true, {2050, 2050}},
        {500, false, {}},          {99, false, {}},
    };
    for (const auto& c : centers) {
        // (-1, -1) is no centre, so it shows that a refused sector leaves the output as it was.
        GPoint out{-1, -1};
        EXPECT_EQ(getSectorCenter(out, c.sector), c.valid) << c.sector;
        EXPECT_EQ(out, (c.valid ? c.center : GPoint{-1, -1})) << c.sector;
        if (c.valid) {
            EXPECT_EQ(getSectorNumber(out), c.sector);
        }
    }
}

TEST_F(MapGeometry, WrappingMap)
{
    EXPECT_TRUE(isOnMap({3000, 2000}));
    EXPECT_EQ(getNumImages(map_geometry), 1);
    EXPECT_EQ(getImage(map_geometry, 5, 6, 8), (GPoint{5, 6}));
    EXPECT_EQ(getWrappedSquaredDistance({1010, 1500}, {2990, 1500}), 1980 * 1980);

    wrap();
    // Once the map wraps, 3000 is the same place as 1000, so the upper edge no longer belongs to
    // it.
    EXPECT_FALSE(isOnMap({3000, 2000}));
    EXPECT_EQ(getCanonicalLocation({3100, 900}), (GPoint{1100, 2900}));
    // 2990 - 2000 = 990 is 20 away from 1010, where 2990 itself is 1980 away; 20 * 20 gives the
    // 400 below.
    EXPECT_EQ(getNearestImage({2990, 1500}, 1010, 1500), (GPoint{990, 1500}));
    EXPECT_EQ(getWrappedSquaredDistance({1010, 1500}, {2990, 1500}), 400);
    EXPECT_EQ(getNumImages(map_geometry), 9);
    EXPECT_EQ(getImage(map_geometry, 5, 6, 0), (GPoint{5, 6}));
    EXPECT_EQ(getImage(map_geometry, 5, 6, 8), (GPoint{2005, 2006}));
    EXPECT_EQ(getImage(map_geometry, 5, 6, 1), (GPoint{-1995, -1994}));
    EXPECT_DEATH(getImage(map_geometry, 5, 6, 9), "index >= 0 && index < 9");
}

TEST_F(MapGeometry, DistancesDoNotOverflow)
{
    // The difference of 2000000000 still fits 32 bits, but its square needs 64.
    EXPECT_EQ(getSquaredDistance({-1000000000, 0}, {1000000000, 0}), int64_t{2000000000} * 2000000000);
}

TEST_F(MapGeometry, SmallWrappingMapHasFewerSectors)
{
    map_geometry.min_x = map_geometry.min_y = 1500;
    map_geometry.max_x = map_geometry.max_y = 2500;
    wrap();
    GPoint out;
    // The centre of sector 100, (1050, 2950), lies outside the edges 1500 and 2500; that of 209,
    // (2050, 2050), lies within.
    EXPECT_FALSE(getSectorCenter(out, 100));
    EXPECT_TRUE(getSectorCenter(out, 209));
    // The point would wrap to (2000, 2000) in sector 209, but it is not wrapped before the lookup.
    EXPECT_EQ(getSectorNumber({1000, 1000}), 0);
}

TEST_F(MapGeometry, TakesTheRectangleOfADravnGameOnly)
{
    ScopedGame game;
    game.loadWithConfig("AllowWraparoundMap = Yes\nWraparoundRectangle = 3000,3000,1000,500");
    initMapGeometry();
    EXPECT_TRUE(map_geometry.wrap);
    // The rectangle names its larger corner first, so the edges have to be sorted: 500 becomes
    // min_y, and the height is 3000 - 500 = 2500.
    EXPECT_EQ(map_geometry.min_x, 1000);
    EXPECT_EQ(map_geometry.min_y, 500);
    EXPECT_EQ(map_geometry.max_x, 3000);
    EXPECT_EQ(map_geometry.height, 2500);

    // The next game, of another host, does not inherit that.
    game.folder.remove("dconfig.src");
    game.load();
    initMapGeometry();
    EXPECT_FALSE(map_geometry.wrap);
    EXPECT_EQ(map_geometry.min_y, 1000);
    EXPECT_EQ(map_geometry.height, 2000);
}

TEST_F(MapGeometry, ParsesCoordinatesAndSectors)
{
    const struct {
        const char* text;
        bool valid;
        GPoint point;
    } cases[] = {
        {"1234,2345", true, {1234, 2345}},
        {"1234 ,2345", true, {1234, 2345}},
        {"1234", false, {}},
        {",2345", false, {}},
        {"1234,x", false, {}},
    };
    for (const auto& c : cases) {
        GPoint out{7, 7};
        EXPECT_EQ(parseCoordinates(out, c.text), c.valid) << c.text;
        EXPECT_EQ(out, (c.valid ? c.point : GPoint{7, 7})) << c.text;
    }

    GPoint out;
    EXPECT_TRUE(parseSectorNumber(out, "499"));
    EXPECT_EQ(out, (GPoint{2950, 1050}));
    EXPECT_FALSE(parseSectorNumber(out, "500"));
    EXPECT_FALSE(parseSectorNumber(out, "x"));

    std::ostringstream text;
    text << GPoint{1234, 2345};
    EXPECT_EQ(text.str(), "(1234, 2345)");
}

} // namespace
