#pragma once

#include "art/picture.h"

#include <string>

constexpr int PORTRAIT_WIDTH = 105;
constexpr int PORTRAIT_HEIGHT = 93;

/// The sky behind a portrait, with a nebula of that colour. Each seed gives another one.
Picture paintPortraitSky(Color nebula, int seed);

/// Writes the planets and the star fields into the folder `target`.
void makeSpacePictures(const std::string& target);
