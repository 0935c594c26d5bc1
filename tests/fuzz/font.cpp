// A font file: one of its fonts, chosen by the first byte, loaded and used for text with and without glyphs.

#include "gfx/bitmap-font.h"
#include "gfx/context.h"
#include "gfx/pixmap.h"
#include "io/exceptions.h"
#include "support/fuzz-game.h"

namespace {

/// Plain letters, a character that is most likely missing and so drawn as a box, and one beyond 16 bits.
constexpr const char* SAMPLE_TEXT = "Vantrel 0123 \xE2\x98\x83 \xF0\x9F\x9A\x80";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    GfxBitmapFont font;
    try {
        font.load(*makeInputStream({data + 1, size - 1}), data[0]);
    } catch (const FileProblemException&) {
        // The glyphs read until then stay in the font, but the program drops a font that fails to load.
        return 0;
    }
    GfxContext ctx(*getDrawingCanvas());
    ctx.color = 1;
    (void)font.getTextWidth(SAMPLE_TEXT);
    (void)font.getTextHeight(SAMPLE_TEXT);
    font.outText(ctx, {-3, 5}, SAMPLE_TEXT);
    font.outText(ctx, {600, 470}, SAMPLE_TEXT);
    return 0;
}
