#pragma once

#include "art/model.h"

/// The outline of a body seen from the bow, for a half width and a half height of 1.
struct CrossSection {
    const char* name;
    Ring outline;
    Finish finish;
};

/// A place along a body, as {x, half width, half height}.
using Station = Vector;

const std::vector<CrossSection>& getCrossSections();

/// A body along the x axis. The stations count from `origin`. A smooth one also has its corners rounded lengthwise.
void addBody(Model& model, Material material, const CrossSection& section, Vector origin,
             const std::vector<Station>& stations);

/// A round body along the x axis that keeps its corners, through stations {x, radius}.
void addPipe(Model& model, Material material, Vector origin, const std::vector<Vector>& stations);

/// A block with bevelled edges.
void addBlock(Model& model, Material material, Vector middle, Vector half_size);

void addBall(Model& model, Material material, Vector middle, Vector radii);

/// A slab of the given outline that reaches `lift` to either side. A faceted one is bevelled, a smooth one domed.
void addSlab(Model& model, Material material, Ring outline, Vector lift, Finish finish);

/// A rod that bends along `path` and tapers from one radius to the other.
void addRod(Model& model, Material material, std::vector<Vector> path, float first_radius, float last_radius);

/// A circular rod in the plane of the two perpendicular `spokes`.
void addWheel(Model& model, Material material, Vector middle, const std::array<Vector, 2>& spokes, float thickness);
