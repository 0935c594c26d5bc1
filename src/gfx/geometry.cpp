/*
 * Rectangle arithmetic that computes edges in int and narrows only when a GfxRect is built. Tests
 * for emptiness come before an empty rectangle's position could affect a result, and both ways of
 * placing a rectangle go through moveTo.
 */
#include "gfx/geometry.h"

#include <algorithm>
#include <ostream>

namespace {

int alignSpan(int size, int outer_start, int outer_size, int alignment, int margin)
{
    // The alignment scales the free space in halves and gives the margin its sign. For size 20 in
    // 100 pixels from 0 with margin 5, the results are 5, 40 and 75.
    return outer_start + alignment * (outer_size - size) / 2 - margin * (alignment - 1);
}

} // namespace

bool GfxRect::contains(const GfxRect& other) const
{
    return !isEmpty() && (other.isEmpty() || getIntersection(other) == other);
}

GfxRect GfxRect::getIntersection(const GfxRect& other) const
{
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(getRight(), other.getRight());
    const int bottom = std::min(getBottom(), other.getBottom());
    // Rectangles that do not meet give negative differences, which would wrap to huge sizes
    // without the clamp.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void GfxRect::include(const GfxRect& other)
{
    if (other.isEmpty()) {
        return;
    }
    if (isEmpty()) {
        *this = other;
        return;
    }
    // Both corners are computed before the assignment, which overwrites the fields they depend on.
    const GfxPoint top_left(std::min(x, other.x), std::min(y, other.y));
    const GfxPoint bottom_right(std::max(getRight(), other.getRight()), std::max(getBottom(), other.getBottom()));
    *this = GfxRect(top_left, bottom_right - top_left);
}

GfxPoint GfxRect::moveTo(int new_x, int new_y)
{
    // Taken before the position is overwritten.
    const GfxPoint distance(new_x - x, new_y - y);
    *this = GfxRect(new_x, new_y, w, h);
    return distance;
}

void GfxRect::moveIntoRect(const GfxRect& other)
{
    // The far edge is applied last and so wins if the rectangle does not fit: a width of 120 in 0
    // to 100 ends up at x = -20.
    moveTo(std::min<int>(std::max(x, other.x), other.getRight() - w),
           std::min<int>(std::max(y, other.y), other.getBottom() - h));
}

void GfxRect::alignWithin(const GfxRect& other, int h_align, int v_align, int margin)
{
    moveTo(alignSpan(w, other.x, other.w, h_align, margin), alignSpan(h, other.y, other.h, v_align, margin));
}

std::ostream& operator<<(std::ostream& out, const GfxPoint& point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const GfxRect& rect)
{
    return out << rect.getPosition() << " +" << rect.getSize();
}
