// A picture file of any format that the program reads, decoded and then used as the resource manager and the
// playback screens use a picture.

#include "gfx/picture-loader.h"
#include "gfx/pixmap.h"
#include "io/exceptions.h"
#include "support/fuzz-game.h"

#include <SDL.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Ptr<GfxPixmap> picture;
    try {
        picture = loadPicture(*makeInputStream({data, size}));
    } catch (const FileProblemException&) {
        return 0;
    }
    if (!picture) {
        return 0;
    }
    GfxPixmap& canvas = *getDrawingCanvas();
    picture->blitTo(canvas, 0, 0);
    picture->blitCentered(canvas, {0, 0, 64, 64});
    const uint32_t key = picture->getPixel({0, 0});
    if (const Ptr<GfxPixmap> trimmed = picture->trim(key)) {
        trimmed->flipHorizontal();
        trimmed->setColorKey(key);
        trimmed->blitTo(canvas, 10, 10);
    }
    if (const Ptr<GfxPixmap> converted = picture->convertToFormat(canvas.getSurface()->format)) {
        converted->blitTo(canvas, 20, 20);
    }
    return 0;
}
