#pragma once

#include "art/vector.h"

#include <functional>
#include <string>
#include <vector>

struct Pixel {
    Color color;     ///< Already multiplied by `cover`.
    float cover = 0; ///< 0 is transparent, 1 opaque.
};

/// A picture in the making, with soft edges. It starts transparent.
class Picture {
public:
    Picture(int width, int height);

    /// Asks `painter` for the pixel at `samples` by `samples` places within each pixel, and averages.
    static Picture paint(int width, int height, int samples, const std::function<Pixel(float x, float y)>& painter);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

    /// Lays `other` over this picture with its corner at (left, top).
    void draw(const Picture& other, int left, int top);

    Picture shrunk(int factor) const;
    Picture mirrored() const;

    /// Saves as PNG or BMP; transparent parts become black.
    void savePng(const std::string& path) const;
    void saveBmp(const std::string& path) const;

    /// Saves as PNG with a colour key in place of soft edges; what remains of those is blended with `ground`.
    /// The key is black, the colour that the program leaves around a picture when it turns it.
    void saveSprite(const std::string& path, Color ground = {}) const;

private:
    int width, height;
    std::vector<Pixel> pixels;
};
