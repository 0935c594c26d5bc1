/*
 * Runs copying, tiling, flipping, trimming and transforming of pixmaps on tiny pictures whose
 * pixels are given as digits. The fixture repeats its tests for the depths in ALL_DEPTHS, as a
 * blit may take another path for each pixel size. Cases tied to one format, such as palettes,
 * alpha channels and conversion, are plain tests with a depth of their own.
 */
#include "gfx/frame.h"
#include "gfx/null-canvas.h"
#include "gfx/transform.h"
#include "io/exceptions.h"
#include "support/gfx/canvases.h"

#include <SDL.h>

namespace {

class GfxPixmapAtDepth : public testing::TestWithParam<int> {
protected:
    Ptr<GfxPixmap> make(const PixelRows& rows) const { return makePixmap(rows, GetParam()); }
    Ptr<GfxPixmap> makeFilled(int width, int height) const { return make(PixelRows(height, std::string(width, 'f'))); }

    // GoogleTest builds a new fixture for each test, so a test may flip this picture or give it a
    // key without affecting others.
    const Ptr<GfxPixmap> picture = make({"123", "456", "789"});
};

} // namespace

INSTANTIATE_TEST_SUITE_P(All, GfxPixmapAtDepth, testing::ValuesIn(ALL_DEPTHS), testing::PrintToStringParamName());

TEST_P(GfxPixmapAtDepth, BlitsOfPartsAndWithAKey)
{
    const Ptr<GfxPixmap> canvas = makeFilled(9, 3);
    picture->blitPartTo(*canvas, 0, 0, {1, 1, 9, 1});
    // The part starts outside the picture, and the cut-off margin still counts: pixel (0, 0) lands
    // at (3, 1), not at (2, 0).
    picture->blitPartTo(*canvas, 2, 0, {-1, -1, 3, 3});
    picture->setColorKey(5);
    picture->blitTo(*canvas, 6, 0);
    EXPECT_EQ(readPixels(*canvas), (PixelRows{"56ffff123", "fff12f4f6", "fff45f789"}));
}

TEST_P(GfxPixmapAtDepth, CenteringCutsOrPads)
{
    // Free space is cleared to 0 and an odd pixel of it goes to the right or below: 3 pixels in 4
    // leave column 3 blank. If the area is too small the picture is cut, so height 1 shows the
    // middle row, and width 2 shows the first two columns because (2 - 3) / 2 is 0.
    const Ptr<GfxPixmap> canvas = makeFilled(10, 6);
    picture->blitCentered(*canvas, {0, 0, 6, 1});
    picture->blitCentered(*canvas, {0, 2, 4, 4});
    picture->blitCentered(*canvas, {7, 0, 2, 6});
    EXPECT_EQ(readPixels(*canvas),
              (PixelRows{".456..f..f", "fffffff12f", "123.fff45f", "456.fff78f", "789.fff..f", "....fff..f"}));
}

TEST_P(GfxPixmapAtDepth, TilesAreLaidLikeBricks)
{
    const Ptr<GfxPixmap> canvas = makeFilled(7, 7);
    // Every second row of tiles is moved by one pixel. The tile is two pixels high, so the rows
    // start with 1, 4, then 2, 5, then 1 again.
    drawTiledArea(*canvas, {1, 1, 5, 5}, make({"123", "456"}), 0, 1);
    // A tile without width or height must draw nothing, and the loop must end although its step
    // would be 0.
    makeCanvas(0, 3, GetParam())->blitTiled(*canvas, {0, 0, 7, 7}, 0);
    makeCanvas(3, 0, GetParam())->blitTiled(*canvas, {0, 0, 7, 7}, 0);
    EXPECT_EQ(readPixels(*canvas),
              (PixelRows{"fffffff", "f12312f", "f45645f", "f23123f", "f56456f", "f12312f", "fffffff"}));
}

TEST_P(GfxPixmapAtDepth, Flips)
{
    const Ptr<GfxPixmap> copy = picture->clone();
    copy->flipHorizontal();
    EXPECT_EQ(readPixels(*copy), (PixelRows{"321", "654", "987"}));
    // The rows come out unmirrored, which also proves that the clone flipped above has pixels of
    // its own.
    picture->flipVertical();
    EXPECT_EQ(readPixels(*picture), (PixelRows{"789", "456", "123"}));
}

TEST_P(GfxPixmapAtDepth, TrimKeepsTransparentPixelsTransparent)
{
    const Ptr<GfxPixmap> padded = make({"99999", "99919", "92999", "99999"});
    padded->setColorKey(9);
    padded->setAlpha(100);
    EXPECT_EQ(padded->getContentBounds(9), GfxRect(1, 1, 3, 2));

    // The copy must take neither key nor alpha into account: a keyed blit would skip the 9s and
    // leave 0 there, and a blit with alpha 100 would darken the rest. Both settings are then
    // passed on to the result.
    const Ptr<GfxPixmap> trimmed = padded->trim(9);
    EXPECT_EQ(readPixels(*trimmed), (PixelRows{"991", "299"}));
    EXPECT_EQ(readRgb(*trimmed, 2, 0), readRgb(*padded, 3, 1));
    EXPECT_EQ(trimmed->getColorKey(), 9u);
    EXPECT_EQ(trimmed->getAlpha(), 100);

    trimmed->copyKeyAndAlpha(*picture);
    EXPECT_EQ(trimmed->getColorKey(), TRANSPARENT_COLOR);
    EXPECT_EQ(trimmed->getAlpha(), OPAQUE_ALPHA);
    EXPECT_FALSE(makeFilled(2, 2)->trim(15));
}

TEST(GfxPixmap, CloneWorksWithABlackPalette)
{
    GfxPixmap pixmap(2, 1, 8, 0, 0, 0, 0);
    pixmap.drawPixel({1, 0}, 7, OPAQUE_ALPHA);
    // The index itself has to survive. Matching by colour could turn 7 into another entry that is
    // just as black.
    EXPECT_EQ(readPixels(*pixmap.clone()), PixelRows{".7"});
    EXPECT_EQ(readRgb(*pixmap.clone(), 1, 0), 0u);
}

TEST(GfxPixmap, CloneOfAnAlphaChannelStillBlends)
{
    GfxPixmap pixmap(2, 1, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    // Pixel 0 keeps alpha 0 and lets the canvas show through, while this one is fully opaque and
    // replaces it.
    pixmap.drawPixel({1, 0}, 0xFF000007, OPAQUE_ALPHA);
    const Ptr<GfxPixmap> canvas = makePixmap({"11"});
    pixmap.clone()->blitTo(*canvas, 0, 0);
    EXPECT_EQ(readRgb(*canvas, 0, 0), 1u);
    EXPECT_EQ(readRgb(*canvas, 1, 0), 7u);
}

TEST(GfxPixmap, ConversionAndFailure)
{
    const Ptr<GfxPixmap> pixmap = makePixmap({"49"}, 8);
    // The temporary canvas lives until the end of the statement, so its format stays valid during
    // the conversion.
    const Ptr<GfxPixmap> converted = pixmap->convertToFormat(makeCanvas(1, 1, 16)->getSurface()->format);
    EXPECT_EQ(converted->getPixel({0, 0}), 0xF800u);
    EXPECT_FALSE(pixmap->convertToDisplayFormat()) << "there is no display";

    // A failed recreate must leave the old pixels in place, whereas the successful one below
    // starts with zeros.
    EXPECT_THROW(pixmap->recreate(1 << 30, 1 << 30, 32, 0, 0, 0, 0), GraphicsIOException);
    EXPECT_EQ(readPixels(*pixmap), PixelRows{"49"});
    pixmap->recreate(1, 2, 32, 0, 0, 0, 0);
    EXPECT_EQ(readPixels(*pixmap), (PixelRows{".", "."}));
}

TEST_P(GfxPixmapAtDepth, Transforms)
{
    // The edges say where the top and left side of the source go, starting from the origin. In the
    // second case the top edge points down and the left edge to the left, which turns the picture
    // clockwise. In the last case the edges are parallel, 2 * 4 - 2 * 4 = 0, so there is no area
    // to fill and no inverse to compute.
    const struct {
        GfxRect source_area, target_area;
        GfxPoint origin, top_edge, left_edge;
        PixelRows expected;
    } cases[] = {
        {{1, 1, 9, 9}, {-9, -9, 99, 99}, {0, 0}, {4, 0}, {0, 4}, {"5566", "5566", "8899", "8899"}},
        {{0, 0, 3, 3}, {0, 0, 4, 4}, {3, 0}, {0, 3}, {-3, 0}, {"f741", "f852", "f963", "ffff"}},
        {{0, 0, 3, 3}, {1, 0, 3, 3}, {0, 3}, {3, 0}, {0, -3}, {"ffff", "f89f", "f56f", "ffff"}},
        {{0, 0, 1, 1}, {0, 0, 4, 4}, {2, 2}, {2, 0}, {0, 1}, {"ffff", "ffff", "f111", "ffff"}},
        {{0, 0, 3, 3}, {0, 0, 4, 4}, {0, 0}, {2, 2}, {4, 4}, {"ffff", "ffff", "ffff", "ffff"}},
    };
    for (const auto& c : cases) {
        const Ptr<GfxPixmap> target = makeFilled(4, 4);
        blitTransformed(*picture, *target, c.source_area, c.target_area, c.origin, c.top_edge, c.left_edge);
        EXPECT_EQ(readPixels(*target), c.expected);
    }
}

TEST(Transform, LargePicturesDoNotOverflow)
{
    const Ptr<GfxPixmap> source = makeCanvas(1600, 1200, 8);
    source->drawPixel({1599, 1199}, 7, OPAQUE_ALPHA);
    const Ptr<GfxPixmap> target = makeCanvas(1920, 1440, 8);
    // A product such as 1919 * 1440 * 1600 = 4,421,376,000 does not fit in 32 bits. The last
    // target pixel maps to 1919 * 1600 / 1920 = 1599 and 1439 * 1200 / 1440 = 1199, the one pixel
    // that was set.
    blitTransformed(*source, *target, GfxRect(*source), {1900, 1400, 99, 99}, {0, 0}, {1920, 0}, {0, 1440});
    EXPECT_EQ(readPixels(*target, {1918, 1438, 2, 2}), (PixelRows{"..", ".7"}));
}

TEST(Transform, BoundsAndMisuse)
{
    EXPECT_EQ(getTransformedBounds({32, 0}, {0, -32}), GfxRect(0, -32, 32, 32));
    // The corners are (0, 0), (-3, 4), (5, 6) and their sum (2, 10), so x runs from -3 to 5 and y
    // from 0 to 10.
    EXPECT_EQ(getTransformedBounds({-3, 4}, {5, 6}), GfxRect(-3, 0, 8, 10));

    const auto copyTo = [](GfxCanvas&& target) {
        blitTransformed(*makeCanvas(1, 1), target, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0}, {1, 0}, {0, 1});
    };
    EXPECT_DEATH(copyTo(GfxNullCanvas()), "target_sfc != 0");
    // The target has 8 bits per pixel and the source the default depth of makeCanvas; the two must
    // agree.
    EXPECT_DEATH(copyTo(GfxPixmap(1, 1, 8, 0, 0, 0, 0)), "BitsPerPixel ==");
}
