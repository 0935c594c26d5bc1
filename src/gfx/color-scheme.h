#pragma once

#include "gfx/geometry.h"
#include "gfx/palette.h"
#include "tolvek/object.h"

struct GfxContext;
struct SDL_Surface;

/// Turns colour indexes into pixel values, and knows what a background looks like.
class GfxColorScheme : public Object {
public:
    virtual uint32_t getColor(uint32_t index) const = 0;
    virtual void drawBackground(GfxContext& ctx, GfxRect rect) = 0;
};

/// Indexes are pixel values. The background is colour 0 of the context's scheme, unless the context has it transparent.
class GfxNullColorScheme : public GfxColorScheme {
public:
    uint32_t getColor(uint32_t index) const override { return index; }
    void drawBackground(GfxContext& ctx, GfxRect rect) override;
};

/// Indexes are entries of the standard palette; those beyond it are black. The background is as with the null scheme.
class GfxStandardColorScheme : public GfxColorScheme {
public:
    /// Fills standard_palette_pixels for this screen. An 8-bit screen is given the standard palette.
    static void init(SDL_Surface* screen);

    uint32_t getColor(uint32_t index) const override;
    void drawBackground(GfxContext& ctx, GfxRect rect) override;
};

extern GfxNullColorScheme null_color_scheme;
extern GfxStandardColorScheme standard_color_scheme;
