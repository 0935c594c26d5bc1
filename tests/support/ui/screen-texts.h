#pragma once

#include "gfx/font.h"
#include "gfx/surface.h"
#include "tolvek/ptr.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

/// What one call has drawn, without blanks at its ends.
struct ScreenText {
    std::string text;
    GfxRect area;
    uint32_t pixel; ///< Its colour; compare with standard_palette_pixels.
};

/// A screen that can be read. It notes the texts that are drawn on it, and finds out from its pixels which of them are
/// still there. So a text that is covered, erased, mostly clipped or translucent is not, nor is one that should have
/// been drawn and was not. It does not know of texts that came as part of a picture.
class ReadableSurface : public GfxSurface {
public:
    explicit ReadableSurface(SDL_Surface* sfc) : GfxSurface(sfc, false) {}

    /// A font that draws like the given one and reports to this surface, which must outlive it.
    Ptr<GfxFont> watchFont(const Ptr<GfxFont>& font);

    /// In reading order.
    std::vector<ScreenText> readTexts();

    uint32_t getPixel(const GfxPoint& pt) const override;

private:
    class WatchedFont;

    /// Text, x, y, pixel value and font.
    using Drawing = std::tuple<std::string, int, int, uint32_t, const GfxFont*>;

    void noteText(const GfxFont& font, const GfxContext& ctx, GfxPoint pt, const simple_string& text);
    bool claimPixels(const Drawing& drawing, std::vector<bool>& claimed) const;

    std::map<Drawing, int> drawings; ///< With a number that grows with time.
    int num_drawn = 0;
    mutable GfxPoint last_read;
    mutable int num_reads = 0;
};
