#pragma once

#include "gfx/pixmap.h"
#include "gfx/sprite.h"

#include <vector>

/// A sequence of pictures that can end, loop or branch. Shared through Ptr; many sprites can play it at once.
class GfxAnimation {
public:
    static constexpr int END = -1;

    struct Frame {
        Ptr<GfxPixmap> pixmap;
        int next;  ///< The index of the following frame. Negative ends the animation.
        int delay; ///< For how many ticks the frame is shown; at least one.
    };

    /// The first frame that has a size gives the animation its size.
    void addFrame(const Ptr<GfxPixmap>& pixmap, int next, int delay);

    /// The frame must exist.
    Frame& getFrame(int i);

    int getNumFrames() const { return static_cast<int>(data.size()); }
    GfxPoint getSize() const { return size; }

private:
    std::vector<Frame> data;
    GfxPoint size;
};

/// A sprite that plays an animation from its first frame, and removes itself at the end.
class GfxAniSprite : public GfxSprite3D {
public:
    /// (x, y) is the top left corner. The animation must have a frame.
    GfxAniSprite(int x, int y, int z, const Ptr<GfxAnimation>& animation);

    /// Goes to a frame and starts its delay. It does not mark the sprite as changed.
    void setFrame(int index);

    void tick() override;
    void draw(GfxCanvas& canvas) override;

private:
    Ptr<GfxAnimation> animation;
    int frame = 0;
    int ticks_left = 0;
};
