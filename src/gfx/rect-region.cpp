/*
 * Keeps an area as a list of rectangles that never overlap. add() first cuts the new rectangle
 * down to its uncovered parts, and appends just those. That and remove() both rest on subtract(),
 * which splits each rectangle around the hole that is cut into it.
 */
#include "gfx/rect-region.h"

#include <algorithm>

void GfxRectRegion::add(const GfxRect& rect)
{
    const List pieces = getUncovered(rect);
    rects.insert(rects.end(), pieces.begin(), pieces.end());
}

void GfxRectRegion::remove(const GfxRect& rect)
{
    // subtract() reads one list while it appends to the other, so the result needs a list of its
    // own.
    List rest;
    subtract(rect, rects, rest);
    rects.swap(rest);
}

void GfxRectRegion::intersect(const GfxRect& rect)
{
    for (GfxRect& own : rects) {
        own.intersect(rect);
    }
    std::erase_if(rects, [](const GfxRect& own) { return own.isEmpty(); });
}

bool GfxRectRegion::contains(int x, int y) const
{
    return std::any_of(begin(), end(), [=](const GfxRect& own) { return own.contains(x, y); });
}

bool GfxRectRegion::isPartlyOutside(const GfxRect& rect) const
{
    return !getUncovered(rect).empty();
}

GfxRect GfxRectRegion::getBoundingRect() const
{
    GfxRect bounds;
    for (const GfxRect& own : rects) {
        bounds.include(own);
    }
    return bounds;
}

void GfxRectRegion::subtract(const GfxRect& cut, const List& in, List& out)
{
    for (const GfxRect& whole : in) {
        const GfxRect hole = whole.getIntersection(cut);
        if (hole.isEmpty()) {
            out.push_back(whole);
            continue;
        }
        // Only the bands have the full width, so no two pieces overlap. Cutting (2, 3, 4, 5) out
        // of (0, 0, 10, 10) leaves (0, 0, 10, 3), (0, 3, 2, 5), (6, 3, 4, 5) and (0, 8, 10, 2).
        const GfxRect pieces[] = {
            {whole.x, whole.y, whole.w, hole.y - whole.y},
            {whole.x, hole.y, hole.x - whole.x, hole.h},
            {hole.getRight(), hole.y, whole.getRight() - hole.getRight(), hole.h},
            {whole.x, hole.getBottom(), whole.w, whole.getBottom() - hole.getBottom()},
        };
        for (const GfxRect& piece : pieces) {
            if (!piece.isEmpty()) {
                out.push_back(piece);
            }
        }
    }
}

GfxRectRegion::List GfxRectRegion::getUncovered(const GfxRect& rect) const
{
    GfxRectRegion uncovered(rect);
    for (const GfxRect& own : rects) {
        if (own.intersects(rect)) {
            uncovered.remove(own);
        }
    }
    return std::move(uncovered.rects);
}
