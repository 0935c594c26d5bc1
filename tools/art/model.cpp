/*
 * Turns rings of points into the triangles of a ship and answers questions about the result.
 * addSolid joins neighbouring rings and hands each triangle to addTriangle, which flattens its
 * normals if asked and adds its mirror image. findTop sees only the triangles added so far, so its
 * answer depends on the order of the parts. Markings are looked up in getMaterial and therefore
 * also paint solids added after them.
 */
#include "art/model.h"

#include <numeric>
#include <optional>

namespace {

Vector findFaceNormal(const Triangle& triangle)
{
    const auto& [a, b, c] = triangle.corners;
    return normalize(cross(b - a, c - a));
}

// Crosses the line between the point's neighbours in the ring with the line between the adjacent
// rings. The first and last ring stand in for their missing neighbour. Adding `count` before
// subtracting 1 keeps the unsigned index from wrapping at i = 0.
Vector findSmoothNormal(const std::vector<Ring>& rings, size_t r, size_t i)
{
    const size_t count = rings[r].size();
    const Vector around = rings[r][(i + 1) % count] - rings[r][(i + count - 1) % count];
    const Vector along = rings[std::min(r + 1, rings.size() - 1)][i] - rings[r > 0 ? r - 1 : 0][i];
    return normalize(cross(around, along));
}

} // namespace

bool Marking::covers(Vector place) const
{
    const float y = std::abs(place.y);
    // With slant 0.5 and inner 4, a place at y = -10 is tested 3 further back, which moves both
    // edges 3 forward.
    const float x = place.x - slant * (y - inner);
    return x >= back && x <= front && y >= inner && y <= outer;
}

void Model::addSolid(const std::vector<Ring>& rings, Material material, Finish finish)
{
    // A solid with its rings centred on the middle plane is added once; doubling it would lay two
    // skins over each other.
    const bool mirror =
        std::any_of(rings.begin(), rings.end(), [](const Ring& ring) { return std::abs(findMiddle(ring).y) > 0.01F; });
    const size_t count = rings.front().size();

    Ring previous_normals;
    for (size_t r = 0; r < rings.size(); ++r) {
        Ring normals;
        for (size_t i = 0; i < count; ++i) {
            normals.push_back(findSmoothNormal(rings, r, i));
        }
        for (size_t i = 0; i < count; ++i) {
            const size_t j = (i + 1) % count;
            const Ring& ring = rings[r];
            if (r > 0) {
                const Ring& previous = rings[r - 1];
                addTriangle({{previous[i], previous[j], ring[j]},
                             {previous_normals[i], previous_normals[j], normals[j]},
                             material},
                            finish, mirror);
                addTriangle({{previous[i], ring[j], ring[i]}, {previous_normals[i], normals[j], normals[i]}, material},
                            finish, mirror);
            }
            if (r == 0 || r + 1 == rings.size()) {
                // Closes both ends with a fan around the middle. The normals may stay empty, since
                // Faceted makes addTriangle fill them.
                addTriangle({{findMiddle(ring), ring[i], ring[j]}, {}, material}, Finish::Faceted, mirror);
            }
        }
        previous_normals = normals;
    }
}

void Model::addTriangle(Triangle triangle, Finish finish, bool mirror)
{
    if (finish == Finish::Faceted) {
        triangle.normals.fill(findFaceNormal(triangle));
    }
    triangles.push_back(triangle);
    if (mirror) {
        for (auto* vectors : {&triangle.corners, &triangle.normals}) {
            // Reflection reverses the direction of the corners, so two are swapped to keep them
            // anticlockwise. The normals are swapped too, to stay with their corners.
            std::swap((*vectors)[0], (*vectors)[1]);
            for (Vector& vector : *vectors) {
                vector.y = -vector.y;
            }
        }
        triangles.push_back(triangle);
    }
}

Vector Model::findTop(float x, float y) const
{
    std::optional<float> top;
    for (const Triangle& triangle : triangles) {
        // Just off the given line, which often is a seam between triangles.
        const Vector weights = findWeights(triangle.corners, x + 0.003F, y + 0.007F);
        if (isInside(weights)) {
            // An empty optional compares less than a filled one, so the first hit counts even when
            // it is below 0.
            top = std::max(top, std::optional(blend(triangle.corners, weights).z));
        }
    }
    return {x, y, top.value_or(0)};
}

Material Model::getMaterial(const Triangle& triangle, Vector place) const
{
    Material material = triangle.material;
    if (material == Material::Hull || material == Material::Trim) {
        for (const Marking& marking : markings) {
            if (marking.covers(place)) {
                // No break here: where markings overlap, the last one added wins.
                material = marking.material;
            }
        }
    }
    return material;
}

Vector findMiddle(const Ring& ring)
{
    return std::accumulate(ring.begin(), ring.end(), Vector()) * (1.0F / ring.size());
}
