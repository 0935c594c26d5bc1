#pragma once

#include "art/model.h"
#include "art/picture.h"

constexpr int SPRITE_SIZE = 64;

/// The ship from above, facing right and `length` pixels long. Its light is symmetric too, since the program turns it.
Picture photographFromAbove(const Model& model, const Livery& livery, int length);

/// The ship from the side of its bow, before `sky`. A longer one fills more of the picture.
Picture photographPortrait(const Model& model, const Livery& livery, int length, Picture sky);
