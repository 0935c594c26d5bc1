#pragma once

#include "client/vcr/fighter-sprite.h"
#include "sound/handle.h"

#include <span>
#include <vector>

struct GClassicVcrEntry;

/// How one side of a battle looks and sounds in the arena. Every picture is turned towards the enemy.
struct VcrUnitArt {
    /// Throws FileOpenException when a picture is missing. A missing sound is silent.
    VcrUnitArt(const GClassicVcrEntry& entry, int side);

    Ptr<GfxPixmap> unit;
    VcrFighterPictures fighter;
    Ptr<GfxPixmap> torpedo;

    // Where each weapon sits, from the top left corner of the unit's picture.
    std::vector<GfxPoint> beam_points;
    std::vector<GfxPoint> launcher_points;

    SoundHandle beam_sound;
    SoundHandle launcher_sound;
};

/// The edge of a picture that faces the enemy of `side`: a point for each row that shows anything, from the top.
std::vector<GfxPoint> traceOutline(const GfxPixmap& picture, int side);

/// The middles of `count` equal slices of an outline, which must not be empty.
std::vector<GfxPoint> pickOutlinePoints(std::span<const GfxPoint> outline, int count);
