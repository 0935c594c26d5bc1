/*
 * Builds simple solids as stacks of rings for Model::addSolid. Bodies, pipes, blocks and balls go
 * through sweep, which scales a cross-section of unit size at stations along x. Slabs stack copies
 * of an outline, drawn in towards its middle, while rods and wheels set circles along a path.
 * Within one solid the rings have equally many points in matching order, because addSolid joins
 * points by their index.
 */
#include "art/shapes.h"

#include <numbers>

namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr int ROUND_POINTS = 12;

// Starts at `spoke` and turns towards `other_spoke`. The first point is not repeated at the end,
// since addSolid closes the ring itself.
Ring makeCircle(Vector middle, Vector spoke, Vector other_spoke, int points = ROUND_POINTS)
{
    Ring ring;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * HALF_TURN * i / points;
        ring.push_back(middle + spoke * std::cos(angle) + other_spoke * std::sin(angle));
    }
    return ring;
}

/// Completes the outline of one side, given from top to bottom.
Ring addOtherSide(Ring side)
{
    // Walks back up, so the ring runs down one side and up the other; four points become eight. A
    // point on the middle line is not doubled, and the added points are not visited, as the index
    // only falls.
    for (size_t i = side.size(); i-- > 0;) {
        if (side[i].y != 0) {
            side.push_back(side[i] * Vector{1, -1, 1});
        }
    }
    return side;
}

// These outlines reach 1 from the middle both ways, so a station's y and z are the half width and
// half height of the solid there.
const CrossSection BOX = {"box", addOtherSide({{0, 0.72F, 1}, {0, 1, 0.55F}, {0, 1, -0.55F}, {0, 0.72F, -1}}),
                          Finish::Faceted};
const CrossSection HEX = {"hex", addOtherSide({{0, 0.45F, 1}, {0, 1, 0.15F}, {0, 1, -0.2F}, {0, 0.5F, -1}}),
                          Finish::Faceted};
const CrossSection KEEL = {"keel", addOtherSide({{0, 0.1F, 1}, {0, 1, 0}, {0, 0.1F, -1}}), Finish::Faceted};
const CrossSection ROUND = {"round", makeCircle({}, {0, 1, 0}, {0, 0, 1}), Finish::Smooth};

/// Rounds a line by cutting off its corners twice. An open line keeps its ends.
std::vector<Vector> roundCorners(std::vector<Vector> line, bool closed)
{
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vector> cut;
        // Each edge gives two points, at 1/4 and 3/4 of its length. Two passes turn an open line
        // of 4 points into 6 and then 10, a closed one into 8 and then 16. An open line needs at
        // least two points.
        for (size_t i = 0; i < (closed ? line.size() : line.size() - 1); ++i) {
            const Vector next = line[(i + 1) % line.size()];
            cut.push_back(mix(line[i], next, 0.25F));
            cut.push_back(mix(line[i], next, 0.75F));
        }
        if (!closed) {
            // Without this, each pass would shorten the line by a quarter of its first and last
            // edge.
            cut.front() = line.front();
            cut.back() = line.back();
        }
        line = cut;
    }
    return line;
}

void sweep(Model& model, Material material, const CrossSection& section, Vector origin,
           const std::vector<Station>& stations)
{
    std::vector<Ring> rings;
    for (const Station& station : stations) {
        Ring& ring = rings.emplace_back();
        for (const Vector& point : section.outline) {
            ring.push_back(origin + Vector{station.x, point.y * station.y, point.z * station.z});
        }
    }
    model.addSolid(rings, material, section.finish);
}

/// The ring with every point moved towards its middle by `share` of the way, but at most by `limit`.
Ring drawIn(Ring ring, float share, float limit, Vector shift)
{
    const Vector middle = findMiddle(ring);
    for (Vector& point : ring) {
        const Vector way = (middle - point) * share;
        // The strict comparison keeps a way of length zero from being normalized, as happens with
        // share 0. An infinite limit leaves the share alone in force.
        point = point + shift + (dot(way, way) > limit * limit ? normalize(way) * limit : way);
    }
    return ring;
}

} // namespace

const std::vector<CrossSection>& getCrossSections()
{
    // Static because readBody holds a reference to one of the elements after this call returns.
    static const std::vector<CrossSection> sections = {BOX, HEX, KEEL, ROUND};
    return sections;
}

void addBody(Model& model, Material material, const CrossSection& section, Vector origin,
             const std::vector<Station>& stations)
{
    // Only a smooth section gets its stations rounded; a faceted body keeps its edges where the
    // data puts them.
    sweep(model, material, section, origin,
          section.finish == Finish::Smooth ? roundCorners(stations, false) : stations);
}

void addPipe(Model& model, Material material, Vector origin, const std::vector<Vector>& stations)
{
    std::vector<Station> round;
    round.reserve(stations.size());
    for (const Vector& station : stations) {
        // A pipe's station has only x and a radius, which serves as both half width and half
        // height.
        round.push_back({station.x, station.y, station.y});
    }
    sweep(model, material, ROUND, origin, round);
}

void addBlock(Model& model, Material material, Vector middle, Vector half_size)
{
    const auto [x, y, z] = half_size;
    // The smallest half size sets the bevel, so a thin plate keeps its shape. Half sizes 4, 2 and
    // 1 give 0.3: full width from -3.7 to 3.7, and ends of 1.7 by 0.7.
    const float bevel = 0.3F * std::min({x, y, z});
    sweep(model, material, BOX, middle,
          {{-x, y - bevel, z - bevel}, {bevel - x, y, z}, {x - bevel, y, z}, {x, y - bevel, z - bevel}});
}

void addBall(Model& model, Material material, Vector middle, Vector radii)
{
    constexpr int SLICES = 8;
    std::vector<Station> stations;
    for (int i = 0; i <= SLICES; ++i) {
        // Stops just short of the poles. There a ring would shrink to a point, and
        // findSmoothNormal would have no direction to work with. The small ends, about 5% of the
        // radius, are closed by caps.
        const float angle = mix(0.05F, HALF_TURN - 0.05F, static_cast<float>(i) / SLICES);
        stations.push_back(radii * Vector{-std::cos(angle), std::sin(angle), std::sin(angle)});
    }
    sweep(model, material, ROUND, middle, stations);
}

void addSlab(Model& model, Material material, Ring outline, Vector lift, Finish finish)
{
    std::vector<Ring> rings;
    if (finish == Finish::Faceted) {
        const float bevel = 1.8F * std::sqrt(dot(lift, lift));
        // The rim is 0.4 of the lift thick and the faces lie a full lift to either side, drawn in
        // by half the way to the middle or by the bevel, whichever is less. A lift of 0.6 limits
        // it to 1.08.
        rings = {drawIn(outline, 0.5F, bevel, lift * -1), drawIn(outline, 0, 0, lift * -0.2F),
                 drawIn(outline, 0, 0, lift * 0.2F), drawIn(outline, 0.5F, bevel, lift)};
    } else {
        outline = roundCorners(outline, true);
        // Follows an arc: angle 0 is the full outline, 1.5 is drawn in by 93% at almost the full
        // lift. The underside stops at -1.2, drawn in by 64%, and so stays flatter.
        for (const float angle : {-1.2F, 0.0F, 0.5F, 1.0F, 1.5F}) {
            rings.push_back(drawIn(outline, 1 - std::cos(angle), INFINITY, lift * std::sin(angle)));
        }
    }
    model.addSolid(rings, material, finish);
}

void addRod(Model& model, Material material, std::vector<Vector> path, float first_radius, float last_radius)
{
    path = roundCorners(path, false);
    std::vector<Ring> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector ahead = normalize(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        // The slight tilt of the upward direction gives a vertical rod a side as well; with
        // exactly (0, 0, 1) the cross product would be zero.
        const Vector side = normalize(cross(ahead, {0.001F, 0, 1}));
        // The radius changes by steps along the path, not by distance. The division needs two
        // points, which roundCorners keeps if the path has them.
        const float radius = mix(first_radius, last_radius, static_cast<float>(i) / (path.size() - 1));
        rings.push_back(makeCircle(path[i], side * radius, cross(side, ahead) * radius, 8));
    }
    model.addSolid(rings, material, Finish::Smooth);
}

void addWheel(Model& model, Material material, Vector middle, const std::array<Vector, 2>& spokes, float thickness)
{
    const Vector axle = normalize(cross(spokes[0], spokes[1]));
    std::vector<Ring> rings;
    // The circle around the origin supplies both the place of each ring and, normalized, one
    // direction of the tube's section; the axle is the other.
    for (const Vector& spoke : makeCircle({}, spokes[0], spokes[1], 28)) {
        rings.push_back(makeCircle(middle + spoke, normalize(spoke) * thickness, axle * thickness, 8));
    }
    // Repeats the first ring so that addSolid also joins the last one to it and the tube closes.
    rings.push_back(rings.front());
    model.addSolid(rings, material, Finish::Smooth);
}
