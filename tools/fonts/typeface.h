#pragma once

#include "fonts/glyph.h"

#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

/// An outline font at one size, rendered by FreeType with monochrome hinting.
class Typeface {
public:
    Typeface(const std::string& path, int pixel_size);

    bool has(char16_t code) const;

    /// The character in its cell. What is too large is squeezed, never cut.
    Glyph render(char16_t code, const Cell& cell) const;

private:
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face;
};
