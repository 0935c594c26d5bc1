/*
 * Tests drawing on pixmaps and through canvases that clip, shift or collect updates for another
 * canvas. Surface tests draw a few shapes and compare the text rows of readPixels, where a dot is
 * pixel value 0 and a digit or letter is a hexadecimal value. Clip and offset tests send drawScene
 * through a wrapper and compare with makeMaskedScene, the same scene drawn directly and blackened
 * outside a region, so lost, stray and doubly blended pixels show up. The last tests cover color
 * schemes, of which the standard one is a shared global object.
 */
#include "gfx/clip.h"
#include "gfx/draw.h"
#include "gfx/null-canvas.h"
#include "gfx/offset.h"
#include "gfx/update-optimizer.h"
#include "support/base/scoped-environment.h"
#include "support/gfx/canvases.h"
#include "support/gfx/update-recorder.h"

#include <SDL.h>

#include <climits>

namespace {

// Nine pixels need two bytes per row, which is the row length of 2 passed to blitPattern.
constexpr uint8_t BITMAP[] = {0xC1, 0x80, 0x5A, 0x00, 0xFF, 0x80}; // 9 x 3

/// Uses every drawing operation within (0, 0) +(12, 10), some of them blended.
void drawScene(GfxCanvas& canvas)
{
    canvas.drawBar({0, 0, 12, 10}, 0x808080, 0x404040, GfxFillPattern::DIAGONAL, 200);
    canvas.drawHLine({0, 3}, 12, 0xFF0000, 0xDB, 128);
    canvas.drawVLine({4, 0}, 10, 0x00FF00, 0xEE, OPAQUE_ALPHA);
    canvas.blitPattern({2, 5, 9, 3}, {2, 5}, 2, BITMAP, 0x0000FF, TRANSPARENT_COLOR, 99);
    canvas.blit({5, 0}, *makePixmap({"1234", "5678", "9abc"}), {1, 1, 3, 2});
    // These translucent pixels cross what was drawn before, so the result depends on the order of
    // operations and on drawing each pixel just once.
    for (int i = 0; i < 10; ++i) {
        canvas.drawPixel({i, i}, 0xFFFFFF, 77);
    }
}

/// What the scene looks like when only `region` is drawn.
Ptr<GfxPixmap> makeMaskedScene(const GfxRectRegion& region)
{
    const Ptr<GfxPixmap> scene = makeCanvas(12, 10);
    drawScene(*scene);
    // Walks the 12 x 10 pixels row by row: i = 25 is the pixel (1, 2). Pixels outside the region
    // become 0, the value of an untouched canvas.
    for (int i = 0; i < 12 * 10; ++i) {
        if (!region.contains(i % 12, i / 12)) {
            scene->drawPixel({i % 12, i / 12}, 0, OPAQUE_ALPHA);
        }
    }
    return scene;
}

// Each test gets a fresh canvas of 10 x 4 pixels and runs once for each depth in ALL_DEPTHS.
class GfxSurfaceAtDepth : public testing::TestWithParam<int> {
protected:
    const Ptr<GfxPixmap> canvas = makeCanvas(10, 4, GetParam());
};

} // namespace

INSTANTIATE_TEST_SUITE_P(All, GfxSurfaceAtDepth, testing::ValuesIn(ALL_DEPTHS), testing::PrintToStringParamName());

TEST_P(GfxSurfaceAtDepth, RunsAreClippedAndPatternedBySurfaceCoordinates)
{
    // Ten pixels from x = -3 end at x = 6, so seven remain visible.
    canvas->drawHLine({-3, 0}, 10, 1, SOLID_LINE, OPAQUE_ALPHA);
    // The pattern counts from x = 0 of the surface, not from the start of the line: 0xC4 has its
    // first, second and sixth bits set, which paints x = 1, 5, 8 and 9 and skips 0, left of the
    // start. With this length, start plus length exceeds an int.
    canvas->drawHLine({1, 1}, INT_MAX, 2, 0xC4, OPAQUE_ALPHA);
    canvas->drawVLine({3, 1}, 99, 3, 0xDF, OPAQUE_ALPHA);
    canvas->drawPixel({9, 3}, 4, OPAQUE_ALPHA);
    // 65536 would turn into 0 if a coordinate were cut to 16 bits, and the drawing would land on
    // the canvas.
    for (const GfxPoint& outside : {GfxPoint(10, 0), {0, 4}, {-1, -1}, {65536, 2}, {2, 65536}}) {
        canvas->drawHLine(outside, 5, 9, SOLID_LINE, OPAQUE_ALPHA);
        canvas->drawVLine(outside, 5, 9, SOLID_LINE, OPAQUE_ALPHA);
        canvas->drawPixel(outside, 9, OPAQUE_ALPHA);
        EXPECT_EQ(canvas->getPixel(outside), 0u);
    }
    EXPECT_EQ(readPixels(*canvas), (PixelRows{"1111111...", ".2.3.2..22", "..........", "...3.....4"}));
}

TEST_P(GfxSurfaceAtDepth, BarsFillForegroundAndBackground)
{
    canvas->drawBar({-5, -5, 99, 99}, 1, 9, GfxFillPattern::SOLID, OPAQUE_ALPHA);
    // The transparent background keeps the 1 below it in the gaps of the pattern, whereas the next
    // bar has background 0 and overwrites them.
    canvas->drawBar({1, 1, 3, 9}, 2, TRANSPARENT_COLOR, GfxFillPattern::GRAY50, OPAQUE_ALPHA);
    canvas->drawBar({5, -1, 9, 4}, 3, 0, GfxFillPattern::GRAY25, OPAQUE_ALPHA);
    EXPECT_EQ(readPixels(*canvas), (PixelRows{"11111.3.3.", "12121.....", "112113.3.3", "1212111111"}));
}

TEST_P(GfxSurfaceAtDepth, BitmapsCountFromTheirOwnCorner)
{
    // The corner of the bitmap lies at y = -1, so row 0 of the canvas shows its second row.
    canvas->blitPattern({1, -1, 9, 3}, {1, -1}, 2, BITMAP, 1, TRANSPARENT_COLOR, OPAQUE_ALPHA);
    // Here the corner lies three pixels left of the rectangle, so drawing starts with column 3 of
    // the bitmap.
    canvas->blitPattern({3, 2, 6, 2}, {0, 2}, 2, BITMAP, 2, 3, OPAQUE_ALPHA);
    EXPECT_EQ(readPixels(*canvas), (PixelRows{"..1.11.1..", ".111111111", "...333322.", "...223233."}));
}

TEST_P(GfxSurfaceAtDepth, BlitPlacesTheOriginOfTheSource)
{
    const Ptr<GfxPixmap> source = makePixmap({"123", "456", "789"}, GetParam());
    // The position is that of the source's (0, 0), not of the copied part: the part at (1, 1)
    // lands at (2, 1).
    canvas->blit({1, 0}, *source, {1, 1, 2, 2});

    testing::internal::CaptureStderr();
    // A GfxOffset is a canvas but not a surface. The blit must still copy the right pixels,
    // besides printing the note.
    const GfxOffset no_surface(0, 0, *source);
    canvas->blit({6, 0}, no_surface, {1, 1, 2, 2});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "NOTE: attempt to blit a non-surface '" + std::string(no_surface.toString()) + "' at (6, 0)\n");
    EXPECT_EQ(readPixels(*canvas), (PixelRows{"..........", "..56...56.", "..89...89.", ".........."}));
}

TEST(GfxSurface, EveryOperationBlendsAlike)
{
    // Alpha counts in 256ths. In the 24-bit row, red becomes 255 * 254 / 256 = 253, or 0xFD, and
    // green 255 * 2 / 256 = 1, both rounded down. In the 32-bit row the low byte belongs to no
    // color channel and comes out as 0, although both inputs have 0xFF there.
    const struct {
        Ptr<GfxPixmap> canvas;
        uint32_t old_pixel, color;
        uint8_t alpha;
        uint32_t blended;
    } cases[] = {
        {makeCanvas(5, 1, 8), color_White, color_Black, 146, color_GrayRamp + 6},
        {makeCanvas(5, 1, 16), 0xFFFF, 0x0000, 128, 0x7BEF},
        {makeCanvas(5, 1, 24), 0x00FF10, 0xFF0010, 254, 0xFD0110},
        {new GfxPixmap(5, 1, 32, 0xFF000000, 0xFF0000, 0xFF00, 0xFF), 0xFF0040FF, 0x00FF40FF, 128, 0x7F7F4000},
    };
    for (const auto& c : cases) {
        drawSolidBar(*c.canvas, GfxRect(*c.canvas), c.old_pixel);
        c.canvas->drawPixel({0, 0}, c.color, c.alpha);
        c.canvas->drawHLine({1, 0}, 1, c.color, SOLID_LINE, c.alpha);
        c.canvas->drawVLine({2, 0}, 1, c.color, SOLID_LINE, c.alpha);
        // The empty pattern shows only the background, so the tested color is passed as background
        // and the 1 must not appear.
        c.canvas->drawBar({3, 0, 1, 1}, 1, c.color, GfxFillPattern(), c.alpha);
        c.canvas->blitPattern({4, 0, 1, 1}, {4, 0}, 2, BITMAP, c.color, 1, c.alpha);
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(c.canvas->getPixel({x, 0}), c.blended) << c.canvas->getBitsPerPixel() << " bits, x = " << x;
        }
    }
}

TEST(GfxSurface, AlphaZeroRewritesOnlyPixelsAndBitmaps)
{
    // Entry 13 is black like entry 0, so blending it leaves a trace.
    const Ptr<GfxPixmap> canvas = makePixmap({"ddddd"}, 8);
    // Lines and bars do nothing at alpha 0, so the first three pixels keep entry 13. The last two
    // operations blend all the same and store the entry found for black, which is 0.
    canvas->drawHLine({0, 0}, 1, color_White, SOLID_LINE, 0);
    canvas->drawVLine({1, 0}, 1, color_White, SOLID_LINE, 0);
    canvas->drawBar({2, 0, 1, 1}, color_White, 0, GfxFillPattern::SOLID, 0);
    canvas->drawPixel({3, 0}, color_White, 0);
    canvas->blitPattern({4, 0, 1, 1}, {4, 0}, 2, BITMAP, color_White, TRANSPARENT_COLOR, 0);
    EXPECT_EQ(readPixels(*canvas), PixelRows{"ddd.."});
}

TEST(GfxSurface, ThreeBytePixelsStartWithTheLowByte)
{
    const Ptr<GfxPixmap> canvas = makeCanvas(3, 1, 24);
    canvas->drawPixel({1, 0}, 0x44332211, OPAQUE_ALPHA);
    const uint8_t* row = canvas->getRow(0);
    // The range runs from the last byte of pixel 0 to the first byte of pixel 2, so it also shows
    // that the neighbors are untouched. The top byte 0x44 has no room in three bytes and is
    // dropped.
    EXPECT_EQ(std::vector<int>(row + 2, row + 7), (std::vector{0, 0x11, 0x22, 0x33, 0}));
    EXPECT_EQ(canvas->getPixel({1, 0}), 0x332211u);
}

TEST(GfxSurface, PackedPixelsAreLeftAlone)
{
    GfxPixmap bits(64, 2, 1, 0, 0, 0, 0);
    if (bits.getBitsPerPixel() != 1) {
        GTEST_SKIP() << "sdl12-compat has no packed surfaces";
    }
    drawScene(bits);
    bits.drawHLine({0, 1}, 64, 1, SOLID_LINE, OPAQUE_ALPHA);
    bits.flipHorizontal();
    // getRow(2) is one past the last row and serves only as the end of the range.
    EXPECT_EQ(*std::max_element(bits.getRow(0), bits.getRow(2)), 0);
}

TEST(GfxSurface, BlitLiftsTheLocksAndPutsThemBack)
{
    // SDL asks its video driver to lock such a surface.
    const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE), 0);
    const Ptr<GfxPixmap> canvas = makeCanvas(2, 1);
    canvas->getSurface()->flags |= SDL_ASYNCBLIT;
    {
        const GfxLock outer(*canvas);
        {
            const GfxLock inner(*canvas);
            // SDL does not blit to a locked surface, so both nested locks have to be lifted for
            // the copy and then restored.
            makePixmap({"12"})->blitTo(*canvas, 0, 0);
        }
        // The outer lock must still count after the inner one is gone; had the blit lost a lock,
        // this call would not abort.
        EXPECT_DEATH(canvas->setSurface(nullptr, false), "INTERNAL ERROR: !locked");
    }
    EXPECT_EQ(readPixels(*canvas), PixelRows{"12"});
    // The canvas lives until the end of the test, so its surface is taken away before SDL shuts
    // down.
    canvas->setSurface(nullptr, false);
    SDL_Quit();
}

TEST(GfxSurface, ReportsWhatItClips)
{
    const Ptr<GfxPixmap> canvas = makeCanvas(100, 100);
    // The rectangle spans x from -10 to 10 and y from 90 to 110, of which 10 x 10 pixels lie on
    // the canvas. A partly covered rectangle is both clipped and visible.
    EXPECT_EQ(canvas->computeClipRect({-10, 90, 20, 20}), GfxRect(0, 90, 10, 10));
    EXPECT_TRUE(canvas->isClipped({-10, 90, 20, 20}));
    EXPECT_TRUE(canvas->isVisible({-10, 90, 20, 20}));
    EXPECT_FALSE(canvas->isClipped({0, 0, 100, 100}));
    EXPECT_FALSE(canvas->isVisible({200, 0, 5, 5}));
    EXPECT_FALSE(GfxNullCanvas().isVisible({0, 0, 1, 1}));
}

TEST(GfxClip, RectangleChangesNoPixelInsideAndDrawsNoneOutside)
{
    const GfxRect rect(3, 2, 5, 5);
    const Ptr<GfxPixmap> canvas = makeCanvas(12, 10);
    GfxClipRectFilter clip(rect, *canvas);
    drawScene(clip);
    EXPECT_TRUE(haveSamePixels(*canvas, *makeMaskedScene(GfxRectRegion(rect))));
    // The result is limited by the clip rectangle and by the canvas below: x runs from 0 to 5, and
    // y from 4 to the canvas height of 10.
    EXPECT_EQ(GfxClipRect({-5, 4, 10, 10}, *canvas).computeClipRect({-9, 0, 99, 99}), GfxRect(0, 4, 5, 6));
}

TEST(GfxClip, OverlappingRectanglesBlendOnce)
{
    const Ptr<GfxPixmap> canvas = makeCanvas(12, 10);
    GfxMultiClip clip(*canvas);
    // An empty clip lets nothing through. Anything drawn here would be blended again by the second
    // drawScene and spoil the comparison.
    drawScene(clip);
    EXPECT_FALSE(clip.isVisible({0, 0, 12, 10}));

    clip.add({0, 0, 7, 7});
    clip.add({3, 2, 30, 7});
    clip.remove({4, 4, 2, 2});
    drawScene(clip);
    EXPECT_TRUE(haveSamePixels(*canvas, *makeMaskedScene(clip.getRegion())));

    // This is the bounding box of the region, including the hole, and it is not cut to the canvas:
    // the right edge stays at 33 although the canvas is 12 wide.
    EXPECT_EQ(clip.computeClipRect({1, 1, 99, 99}), GfxRect(1, 1, 32, 8));
    // This rectangle covers the removed square, while the next one ends at y = 4, just above it.
    EXPECT_TRUE(clip.isClipped({3, 3, 4, 4}));
    EXPECT_FALSE(clip.isClipped({3, 2, 9, 2}));
    EXPECT_FALSE(clip.isVisible({4, 4, 2, 2}));
}

TEST(GfxClip, RunsOfNegativeLengthDrawNothing)
{
    const Ptr<GfxPixmap> canvas = makeCanvas(3, 2);
    GfxClipRect single(GfxRect(*canvas), *canvas);
    GfxMultiClip multi(*canvas);
    multi.add(GfxRect(*canvas));
    // The list type is spelled out because the three pointers have different types.
    for (GfxCanvas* target : std::initializer_list<GfxCanvas*>{canvas, &single, &multi}) {
        target->drawHLine({1, 0}, -1, 1, SOLID_LINE, OPAQUE_ALPHA);
        target->drawVLine({1, 1}, -1, 2, SOLID_LINE, OPAQUE_ALPHA);
    }
    EXPECT_EQ(readPixels(*canvas), (PixelRows{"...", "..."}));
}

TEST(GfxOffset, MovesEverythingButTheSize)
{
    // By whole patterns, which stay with the surface.
    const Ptr<GfxPixmap> canvas = makeCanvas(40, 30);
    UpdateRecorder recorder(*canvas);
    // Multiples of 8 keep the 8-pixel patterns in the same phase as in the unshifted scene; an
    // offset of 3 would change the picture.
    GfxOffset offset(16, 8, recorder);
    drawScene(offset);
    EXPECT_TRUE(haveSamePixels(*canvas->trim(0), *makeMaskedScene(GfxRectRegion({0, 0, 12, 10}))));
    EXPECT_EQ(canvas->getContentBounds(0), GfxRect(16, 8, 12, 10));
    EXPECT_EQ(offset.getPixel({4, 0}), 0x00FF00u);
    // On the canvas the rectangle runs from x = -4 to 36. Clipping makes that 0 to 36, and
    // shifting back by 16 gives -16 with width 36.
    EXPECT_EQ(offset.computeClipRect({-20, 0, 40, 10}), GfxRect(-16, 0, 36, 10));
    EXPECT_EQ(offset.getSize(), GfxPoint(40, 30));
    offset.update({1, 2, 3, 4});
    EXPECT_EQ(recorder.updates, (UpdateRecorder::Rects{{17, 10, 3, 4}}));
}

TEST(GfxUpdateOptimizer, SendsOneBoundingBoxPerFlush)
{
    GfxNullCanvas nothing;
    UpdateRecorder recorder(nothing);
    GfxRect taken;
    {
        GfxUpdateOptimizer optimizer(recorder);
        optimizer.update({0, 0, 10, 10});
        // An empty rectangle must not widen the box, which would otherwise reach to 500 instead of
        // 110.
        optimizer.update({500, 500, 0, 0});
        optimizer.update({100, 100, 10, 10});
        optimizer.flush();
        optimizer.update({1, 1, 1, 1});
        // Hands the pending box to the caller and clears it, so the following flush sends an empty
        // rectangle.
        optimizer.takeUpdateRect(taken);
        optimizer.flush();
        // Nothing flushes this one explicitly; the destructor at the end of the block sends it.
        optimizer.update({5, 6, 7, 8});
    }
    EXPECT_EQ(taken, GfxRect(1, 1, 1, 1));
    EXPECT_EQ(recorder.updates, (UpdateRecorder::Rects{{0, 0, 110, 110}, {}, {5, 6, 7, 8}}));
}

TEST(GfxColorScheme, StandardPaletteFollowsTheScreenFormat)
{
    const struct {
        uint32_t index, rgb;
    } cases[] = {{3, 0x61F261},   {12, 0xB2B289},  {19, 0x3C3C3C},  {43, 0xFF5500},
                 {57, 0xFFFF00},  {63, 0xFFFFEA},  {68, 0x202079},  {79, 0xFFFFFF},
                 {81, 0xEE1C00},  {107, 0xAAAA00}, {127, 0x6D4848}, {143, 0x00FF00},
                 {151, 0x7D7D00}, {152, 0x000000}, {256, 0x000000}, {UINT32_MAX, 0x000000}};
    for (const int depth : {8, 24, 32}) {
        // Making the screen also sets up the global scheme for its depth, so the same index must
        // give the same color at each depth. Indexes beyond the palette, such as 256, give black.
        const MemoryScreen screen(1, 1, depth);
        for (const auto& c : cases) {
            drawSolidBar(GfxContext(*screen, standard_color_scheme), {0, 0, 1, 1}, c.index);
            EXPECT_EQ(readRgb(*screen, 0, 0), c.rgb) << c.index;
        }
    }
    const MemoryScreen screen(1, 1, 16);
    EXPECT_EQ(standard_color_scheme.getColor(color_White), 0xFFFFu);

    GfxPixmap black_palette(1, 1, 8, 0, 0, 0, 0);
    // For an 8-bit surface, init must also fill in the palette; readRgb finds yellow only if it
    // does.
    GfxStandardColorScheme::init(black_palette.getSurface());
    black_palette.drawPixel({0, 0}, standard_color_scheme.getColor(color_Yellow), OPAQUE_ALPHA);
    EXPECT_EQ(readRgb(black_palette, 0, 0), 0xFFFF00u);
}

TEST(GfxColorScheme, BackgroundIsColorZeroOfTheContextsScheme)
{
    // Adds 7 to each index, so a background drawn with color 0 of this scheme shows as 7.
    struct Skin : GfxNullColorScheme {
        uint32_t getColor(uint32_t index) const override { return index + 7; }
    } skin;
    const Ptr<GfxPixmap> canvas = makePixmap({"111"});
    GfxContext ctx(*canvas, skin);
    drawBackground(ctx, {0, 0, 1, 1});
    ctx.transparent_bg = false;
    drawBackground(ctx, {1, 0, 1, 1});
    // Called on the standard scheme, yet the color must come from the scheme in the context, so
    // the pixel becomes 7 again. The first pixel stays 1 because a new context has a transparent
    // background.
    standard_color_scheme.drawBackground(ctx, {2, 0, 1, 1});
    EXPECT_EQ(readPixels(*canvas), PixelRows{"177"});
}
