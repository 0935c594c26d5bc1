#pragma once

#include "gfx/geometry.h"

#include <vector>

/// An area made of disjoint rectangles, in a stable order.
class GfxRectRegion {
public:
    using List = std::vector<GfxRect>;

    GfxRectRegion() = default;
    explicit GfxRectRegion(const GfxRect& rect) : rects{rect} {}

    /// Appends the parts of `rect` that are not covered yet. An empty rectangle stays as an empty entry.
    void add(const GfxRect& rect);

    /// Cuts `rect` out. The pieces of a rectangle take its place in the order.
    void remove(const GfxRect& rect);

    /// Keeps only what lies in `rect`.
    void intersect(const GfxRect& rect);

    bool contains(int x, int y) const;

    /// Whether some of `rect` is not covered. True for an empty rectangle.
    bool isPartlyOutside(const GfxRect& rect) const;

    GfxRect getBoundingRect() const;

    List::const_iterator begin() const { return rects.begin(); }
    List::const_iterator end() const { return rects.end(); }

    /// Appends to `out` what `cut` leaves of each rectangle of `in`: top band, left and right piece, bottom band.
    static void subtract(const GfxRect& cut, const List& in, List& out);

private:
    List getUncovered(const GfxRect& rect) const;

    List rects;
};
