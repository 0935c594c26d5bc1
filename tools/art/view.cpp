/*
 * Draws a model once, in the constructor, into a grid that keeps the nearest triangle for each
 * point. After that the view is only read. The frame has to be set before the first triangle is
 * drawn, since project depends on its scale and offset.
 */
#include "art/view.h"

// The slight tilt of the upward axis matters for a view from straight above, where the cross
// product would otherwise vanish. It yields {0.001, 0, 0} there, which puts the bow on the right.
// `down` needs the normalized member, not the argument, to have length 1.
View::View(const Model& model, Vector eye, float perspective, int width, int height, float fill)
    : eye(normalize(eye)),
      right(normalize(cross({0, 0.001F, 1}, eye))),
      down(cross(right, this->eye)),
      perspective(perspective),
      width(width),
      height(height),
      hits(static_cast<size_t>(width) * height)
{
    frame(model, fill);
    for (const Triangle& triangle : model.getTriangles()) {
        draw(triangle);
    }
}

Vector View::project(Vector place) const
{
    const float nearness = dot(place, eye);
    // Nearer places grow: with a perspective of 1/130, a nearness of 13 enlarges by 1 / 0.9. The
    // nearness must stay below the camera's distance, or the divisor reaches 0.
    const float size = scale / (1 - nearness * perspective);
    return offset + Vector{dot(place, right) * size, dot(place, down) * size, nearness};
}

const View::Hit& View::getHit(float x, float y) const
{
    static const Hit nothing;
    // Compared before the conversion, which would turn -0.5 into the valid column 0.
    return x >= 0 && x < width && y >= 0 && y < height ? hits[static_cast<int>(y) * width + static_cast<int>(x)]
                                                       : nothing;
}

void View::frame(const Model& model, float fill)
{
    Vector low = {INFINITY, INFINITY};
    Vector high = {-INFINITY, -INFINITY};
    for (const Triangle& triangle : model.getTriangles()) {
        for (const Vector& corner : triangle.corners) {
            // Relies on the initial scale of 1 and offset of 0, so this measures the model in its
            // own units.
            const Vector point = project(corner);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    // The tighter direction decides: 40 by 20 units in a grid of 192 by 192 allow 4.8 and 9.6, so
    // a fill of 0.5 gives a scale of 2.4.
    scale = fill * std::min(width / (high.x - low.x), height / (high.y - low.y));
    offset = Vector{width / 2.0F, height / 2.0F} - mix(low, high, 0.5F) * scale;
}

void View::draw(const Triangle& triangle)
{
    const std::array corners = {project(triangle.corners[0]), project(triangle.corners[1]),
                                project(triangle.corners[2])};
    const auto [left, right_edge] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    // Visits the box around the triangle, cut to the grid, and tests the middle of each point.
    for (int y = std::max(static_cast<int>(top), 0); y < height && y <= bottom; ++y) {
        for (int x = std::max(static_cast<int>(left), 0); x < width && x <= right_edge; ++x) {
            const Vector weights = findWeights(corners, x + 0.5F, y + 0.5F);
            if (isInside(weights)) {
                const float nearness = blend(corners, weights).z;
                Hit& hit = hits[y * width + x];
                // An empty point has minus infinity, so the first triangle always enters. At equal
                // nearness the earlier one stays.
                if (nearness > hit.nearness) {
                    hit = {&triangle, weights, nearness};
                }
            }
        }
    }
}
