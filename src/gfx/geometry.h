#pragma once

#include <cstdint>
#include <iosfwd>

class GfxCanvas;

/// Alignments count half-widths (or half-heights) from the left (or top), and are used as such in arithmetic.
enum GfxAlignment {
    align_Left = 0,
    align_Center = 1,
    align_Right = 2,
    align_Top = 0,
    align_Middle = 1,
    align_Bottom = 2
};

/// A position, a distance, or a size (width in x, height in y).
struct GfxPoint {
    int x = 0;
    int y = 0;

    constexpr GfxPoint() = default;
    constexpr GfxPoint(int x, int y) : x(x), y(y) {}

    constexpr GfxPoint operator+(const GfxPoint& other) const { return {x + other.x, y + other.y}; }
    constexpr GfxPoint operator-(const GfxPoint& other) const { return {x - other.x, y - other.y}; }
    constexpr GfxPoint operator-() const { return {-x, -y}; }
    bool operator==(const GfxPoint&) const = default;
};

/// A rectangle with SDL's 16-bit fields. Values that do not fit wrap, so a negative size becomes a huge one.
/// The position of an empty rectangle means nothing.
struct GfxRect {
    int16_t x = 0;
    int16_t y = 0;
    uint16_t w = 0;
    uint16_t h = 0;

    constexpr GfxRect() = default;
    constexpr GfxRect(int x, int y, int w, int h)
        : x(static_cast<int16_t>(x)),
          y(static_cast<int16_t>(y)),
          w(static_cast<uint16_t>(w)),
          h(static_cast<uint16_t>(h))
    {}
    constexpr GfxRect(const GfxPoint& position, const GfxPoint& size) : GfxRect(position.x, position.y, size.x, size.y)
    {}
    constexpr GfxRect(const GfxPoint& position, int w, int h) : GfxRect(position.x, position.y, w, h) {}
    constexpr GfxRect(int x, int y, const GfxPoint& size) : GfxRect(x, y, size.x, size.y) {}

    /// A rectangle of that size at the origin.
    constexpr explicit GfxRect(const GfxPoint& size) : GfxRect(0, 0, size.x, size.y) {}

    /// The whole canvas.
    explicit GfxRect(const GfxCanvas& canvas);

    /// The first column and the first row outside.
    constexpr int getRight() const { return x + w; }
    constexpr int getBottom() const { return y + h; }

    constexpr GfxPoint getPosition() const { return {x, y}; }
    constexpr GfxPoint getSize() const { return {w, h}; }
    constexpr GfxPoint getCenter() const { return {x + w / 2, y + h / 2}; }
    constexpr bool isEmpty() const { return w == 0 || h == 0; }

    constexpr bool contains(int px, int py) const { return px >= x && px < getRight() && py >= y && py < getBottom(); }

    /// An empty rectangle contains nothing; any other contains every empty one.
    bool contains(const GfxRect& other) const;

    bool intersects(const GfxRect& other) const { return !getIntersection(other).isEmpty(); }
    GfxRect getIntersection(const GfxRect& other) const;
    constexpr GfxRect movedBy(const GfxPoint& distance) const { return {getPosition() + distance, getSize()}; }

    /// Keeps only what lies in `other`.
    void intersect(const GfxRect& other) { *this = getIntersection(other); }
    void clipToSize(int width, int height) { intersect(GfxRect(0, 0, width, height)); }

    /// Grows to the bounding box of both. Empty rectangles do not count.
    void include(const GfxRect& other);
    void include(int px, int py) { include(GfxRect(px, py, 1, 1)); }

    /// Returns how far it moved.
    GfxPoint moveTo(int new_x, int new_y);

    /// Moves as little as needed to lie in `other`. What is too large sticks out to the left and the top.
    void moveIntoRect(const GfxRect& other);

    /// Moves to an edge or the centre of `other` (see GfxAlignment), `margin` pixels from that edge.
    void alignWithin(const GfxRect& other, int h_align, int v_align, int margin);
    void centerWithin(const GfxRect& other) { alignWithin(other, align_Center, align_Middle, 0); }

    bool operator==(const GfxRect&) const = default;
};

/// "(10, -4)"
std::ostream& operator<<(std::ostream& out, const GfxPoint& point);

/// "(10, -4) +(120, 16)"
std::ostream& operator<<(std::ostream& out, const GfxRect& rect);
