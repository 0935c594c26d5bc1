#pragma once

#include "gfx/sprite.h"
#include "tolvek/string.h"

class VuskBattle;
class VuskPlayWidget;

// The boxes that the playback shows over the view: the clock, the distance, and what is known about a unit. They
// redraw in every frame.

/// The framed, half-transparent box in which they stand.
void drawDisplayFrame(GfxCanvas& canvas, const GfxRect& rect);

/// The battle's time, and how far that is into the recorded battle, at the bottom right of `area`.
class VuskTimeDisplay : public GfxSprite3D {
public:
    /// A recorded length of 0 means none.
    VuskTimeDisplay(const GfxRect& area, const VuskBattle& battle, int recorded_length);

    void tick() override { markChanged(); }
    void draw(GfxCanvas& canvas) override;

    simple_string getText() const;

private:
    const VuskBattle& battle;
    int recorded_length;
};

/// The distance between the units of the two information boxes, at the bottom left of `area`, while both live.
class VuskDistanceDisplay : public GfxSprite3D {
public:
    VuskDistanceDisplay(const GfxRect& area, const VuskPlayWidget& widget);

    void tick() override { markChanged(); }
    void draw(GfxCanvas& canvas) override;

private:
    const VuskPlayWidget& widget;
};

/// What is known about one unit, in a box whose bottom edge stays put.
class VuskShipDisplay : public GfxSprite3D {
public:
    VuskShipDisplay(const VuskBattle& battle, int ship, int x, int width, int bottom);

    int getShip() const { return ship; }
    void setShip(int new_ship);

    /// Takes the height that the unit's lines need.
    void updateExtent();

    void tick() override { markChanged(); }
    void draw(GfxCanvas& canvas) override;

private:
    const VuskBattle& battle;
    int ship;
    int bottom;
};
