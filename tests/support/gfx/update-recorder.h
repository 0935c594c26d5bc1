#pragma once

#include "gfx/filter.h"

#include <vector>

/// Passes everything on, and notes what is sent to the display and how often the canvas is locked.
class UpdateRecorder : public GfxFilter {
public:
    using Rects = std::vector<GfxRect>;

    explicit UpdateRecorder(GfxCanvas& parent) : GfxFilter(parent) {}

    void update(GfxRect rect) override
    {
        updates.push_back(rect);
        parent->update(rect);
    }

    bool lock() override
    {
        ++num_locks;
        return parent->lock();
    }

    void unlock() override
    {
        ++num_unlocks;
        parent->unlock();
    }

    Rects updates; ///< Empty rectangles included.
    int num_locks = 0;
    int num_unlocks = 0;
};
