#pragma once

#include "gfx/surface.h"

#include <initializer_list>
#include <string>

// The bytes of picture files, and the means to put other binary files together.

std::string bytesOf(std::initializer_list<int> values);
std::string le16(uint32_t value);
std::string le32(uint32_t value);

/// A picture in the raw 8-bit format.
std::string makeRawPicture(int width, int height, const std::string& pixels);

/// A raw picture of one pixel, by whose value a test can tell it from others.
std::string makeDotPicture(int value);

std::string makeBmpPicture(const GfxSurface& surface);

/// The run-length compressed form, in one block.
std::string compressPicture(const std::string& file);
