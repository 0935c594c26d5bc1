#pragma once

#include "art/livery.h"

#include <array>
#include <vector>

struct Triangle {
    std::array<Vector, 3> corners;
    std::array<Vector, 3> normals; ///< On the side from which the corners run anticlockwise.
    Material material;
};

/// Paint sprayed from above on hull and trim. Its front and back edges move forward by `slant` for each unit outward.
struct Marking {
    Material material;
    float back, front, inner, outer, slant;

    bool covers(Vector place) const;
};

/// A closed line around a solid.
using Ring = std::vector<Vector>;

enum class Finish { Faceted, Smooth };

/// A ship in three dimensions: x points to the bow, y to the side, z up.
/// It is always symmetric: whatever is added off the middle appears on both sides.
class Model {
public:
    /// Adds the solid whose skin passes through the rings, which all have the same number of points.
    void addSolid(const std::vector<Ring>& rings, Material material, Finish finish);
    void addMarking(const Marking& marking) { markings.push_back(marking); }

    /// The highest point of the model at this place, or the point at height 0 where there is nothing.
    Vector findTop(float x, float y) const;

    const std::vector<Triangle>& getTriangles() const { return triangles; }
    Material getMaterial(const Triangle& triangle, Vector place) const;

private:
    void addTriangle(Triangle triangle, Finish finish, bool mirror);

    std::vector<Triangle> triangles;
    std::vector<Marking> markings;
};

/// The weights of a triangle's corners that give the point (x, y), ignoring z.
/// Outside the triangle, or when it has no area, at least one is negative.
inline Vector findWeights(const std::array<Vector, 3>& corners, float x, float y)
{
    const auto& [a, b, c] = corners;
    const float area = cross(b - a, c - a).z;
    if (std::abs(area) < 1e-6F) {
        return {-1, -1, -1};
    }
    const auto share = [=](Vector from, Vector to) { return cross(to - from, Vector{x, y} - from).z / area; };
    return {share(b, c), share(c, a), share(a, b)};
}

inline bool isInside(Vector weights)
{
    return weights.x >= 0 && weights.y >= 0 && weights.z >= 0;
}

inline Vector blend(const std::array<Vector, 3>& values, Vector weights)
{
    return values[0] * weights.x + values[1] * weights.y + values[2] * weights.z;
}

Vector findMiddle(const Ring& ring);
