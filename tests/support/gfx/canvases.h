#pragma once

#include "gfx/pixmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

constexpr int ALL_DEPTHS[] = {8, 16, 24, 32};

/// A picture with all pixels 0: the standard palette at 8 bits, 5-6-5 at 16, and 0xRRGGBB above.
Ptr<GfxPixmap> makeCanvas(int width, int height, int depth = 32);

/// Stands in for the display while it exists: it is `screen_canvas`, and the standard colours are in its format.
class MemoryScreen {
public:
    explicit MemoryScreen(int width = 640, int height = 480, int depth = 32);
    MemoryScreen(const MemoryScreen&) = delete;
    MemoryScreen& operator=(const MemoryScreen&) = delete;
    ~MemoryScreen();

    GfxPixmap& operator*() const { return *canvas; }
    GfxPixmap* operator->() const { return canvas; }

private:
    Ptr<GfxPixmap> canvas;
    Ptr<GfxCanvas> old_screen;
    std::array<uint32_t, PALETTE_SIZE> old_pixels;
};

/// Pixels as text, one string a row: '.' is pixel value 0, '1'..'9' and 'a'..'f' are 1..15, and '#' is any other.
using PixelRows = std::vector<std::string>;

PixelRows readPixels(const GfxCanvas& canvas);
PixelRows readPixels(const GfxCanvas& canvas, const GfxRect& area);

/// The reverse of readPixels; '#' becomes 255.
Ptr<GfxPixmap> makePixmap(const PixelRows& rows, int depth = 32);

/// The colour of a pixel as 0xRRGGBB, whatever the depth.
uint32_t readRgb(const GfxSurface& surface, int x, int y);

/// How many pixels of the area have that value.
int countPixels(const GfxCanvas& canvas, const GfxRect& area, uint32_t pixel);

/// `EXPECT_TRUE(haveSamePixels(a, b))`: compares size and raw values, and names the first difference.
testing::AssertionResult haveSamePixels(const GfxCanvas& a, const GfxCanvas& b);

/// Writes a BMP file, to look at what a test has drawn. False on failure.
bool savePicture(const GfxSurface& surface, const std::string& host_name);
