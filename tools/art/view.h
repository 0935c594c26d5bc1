#pragma once

#include "art/model.h"

#include <limits>

/// What a camera sees of a model: for each point of a grid, the nearest triangle.
class View {
public:
    struct Hit {
        const Triangle* triangle = nullptr;
        Vector weights;
        float nearness = -std::numeric_limits<float>::infinity();
    };

    /// Looks at the model from the direction `eye`, with the bow to the right, so that it fills the share `fill` of
    /// the grid's width or height. `perspective` is the inverse of the camera's distance. The model must outlive the
    /// view.
    View(const Model& model, Vector eye, float perspective, int width, int height, float fill);

    Vector getEye() const { return eye; }

    /// Grid points for each unit of the model.
    float getScale() const { return scale; }

    /// The place's position in the grid, and as z how near it is, in units of the model.
    Vector project(Vector place) const;

    /// Outside the grid, nothing is hit.
    const Hit& getHit(float x, float y) const;

private:
    void frame(const Model& model, float fill);
    void draw(const Triangle& triangle);

    Vector eye, right, down;
    float perspective;
    int width, height;
    float scale = 1;
    Vector offset;
    std::vector<Hit> hits;
};
