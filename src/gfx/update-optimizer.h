#pragma once

#include "gfx/filter.h"

#include <utility>

/// Gathers the updates of a drawing pass into one, their bounding box. Drawing goes straight through.
class GfxUpdateOptimizer : public GfxFilter {
public:
    explicit GfxUpdateOptimizer(GfxCanvas& parent) : GfxFilter(parent) {}
    ~GfxUpdateOptimizer() override { flush(); }

    void update(GfxRect rect) override { pending.include(rect); }

    /// Updates the parent with what has been gathered, even if that is empty, and starts afresh.
    void flush() { parent->update(std::exchange(pending, GfxRect())); }

    /// Hands over what has been gathered without telling the parent, and starts afresh.
    void takeUpdateRect(GfxRect& out) { out = std::exchange(pending, GfxRect()); }

private:
    GfxRect pending;
};
