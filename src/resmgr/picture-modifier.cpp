/*
 * Changes a picture as a short text says: it scales it, adds a number to its pixels, or draws
 * another picture over it. The part before the colon picks the first two; other text is taken
 * whole as the name of a picture file in `dir`. Scaling puts a new pixmap into the caller's
 * pointer, while the other two write into the existing one, so everybody who shares that pixmap
 * sees the change. An argument that cannot be parsed leaves the picture as it was.
 */
#include "resmgr/picture-modifier.h"

#include "gfx/screen.h"
#include "gfx/transform.h"
#include "resmgr/resource-files.h"
#include "util/string-utils.h"

#include <optional>

namespace {

constexpr int MAX_SCALED_SIZE = 8192;

/// "320" or "50%".
std::optional<int> parseLength(simple_string text, int screen_length)
{
    const bool is_percentage = text.ends_with('%');
    if (is_percentage) {
        text.erase(text.length() - 1);
    }
    int number = 0;
    if (!strToInteger(text, number)) {
        return std::nullopt;
    }
    // The product is taken in 64 bits, as the number comes from text. Fractions are dropped: 33%
    // of 640 gives 211, and 1% of 50 gives 0, which is refused below.
    const int64_t length = is_percentage ? int64_t{number} * screen_length / 100 : number;
    if (length <= 0 || length > MAX_SCALED_SIZE) {
        return std::nullopt;
    }
    return static_cast<int>(length);
}

std::optional<GfxPoint> parseSize(const simple_string& text, const GfxPoint& screen_size)
{
    simple_string width_text;
    simple_string height_text;
    strSplit(text == "screen" ? "100%,100%" : text, width_text, height_text, ",");
    const std::optional<int> width = parseLength(width_text, screen_size.x);
    const std::optional<int> height = parseLength(height_text, screen_size.y);
    // One bad length spoils the pair; no side is worked out from the other.
    if (!width || !height) {
        return std::nullopt;
    }
    return GfxPoint(*width, *height);
}

void scale(Ptr<GfxPixmap>& picture, const simple_string& argument)
{
    if (const std::optional<GfxPoint> size = parseSize(argument, screen_canvas->getSize())) {
        const Ptr<GfxPixmap> scaled = new GfxPixmap(size->x, size->y, *picture);
        // The two edges span the whole new pixmap, so the picture is stretched to fit and its
        // proportions may change.
        blitTransformed(*picture, *scaled, GfxRect(*picture), GfxRect(*scaled), {0, 0}, {size->x, 0}, {0, size->y});
        picture = scaled;
    }
}

void addToPixels(GfxPixmap& picture, const simple_string& argument)
{
    int amount = 0;
    // The loop below takes one byte for each pixel, which holds only at 8 bits.
    if (!strToInteger(argument, amount) || picture.getBitsPerPixel() != 8) {
        return;
    }
    const GfxPoint size = picture.getSize();
    for (int y = 0; y < size.y; ++y) {
        for (uint8_t& pixel : std::span(picture.getRow(y), size.x)) {
            // The sum wraps at 256: 250 plus 10 gives 4. An amount of -1 becomes 255, so adding it
            // turns 5 into 4.
            pixel += static_cast<uint8_t>(amount);
        }
    }
}

} // namespace

void applyPictureModifier(Ptr<GfxPixmap>& picture, const simple_string& modifier, Directory& dir)
{
    simple_string keyword;
    simple_string argument;
    strSplit(modifier, keyword, argument, ":");
    // Percentages are measured against the screen canvas, so this branch needs one.
    if (keyword == "size" && screen_canvas) {
        scale(picture, argument);
    } else if (keyword == "add") {
        addToPixels(*picture, argument);
    } else if (const Ptr<GfxPixmap> overlay = loadPictureFile(dir, modifier)) {
        overlay->blitTo(*picture, 0, 0);
    }
}
