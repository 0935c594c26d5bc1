#include "client/screenshot.h"

#include "gfx/screen.h"
#include "gfx/stream-rwops.h"
#include "gfx/surface.h"
#include "io/directory.h"
#include "io/exceptions.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/translate.h"

#include <SDL.h>

namespace {

constexpr int MAX_SCREENSHOTS = 9999;

void writeBitmap(SDL_Surface* surface, Stream& file)
{
    StreamRWops rwops(file);
    const int result = SDL_SaveBMP_RW(surface, &rwops, 0);
    // SDL says only that a write failed; the stream says why.
    rwops.rethrowFailure();
    if (result != 0) {
        throw FileProblemException(file, SDL_GetError());
    }
}

} // namespace

void saveScreenshot()
{
    auto* screen = dynamic_cast<GfxSurface*>(screen_canvas.ptr());
    if (screen == nullptr) {
        return;
    }
    const Ptr<Directory> folder = openDirectory(getCurrentDirectory());
    for (int number = 1; number <= MAX_SCREENSHOTS; ++number) {
        const simple_string name = strFormat("file%04d.bmp", number);
        if (folder->getDirectoryEntryByName(name)->getFileType() != ft_Unknown) {
            continue;
        }
        try {
            folder->saveFile(name, [&](Stream& file) { writeBitmap(screen->getSurface(), file); });
            logInfo(strFormat(translate("Screenshot saved as `%s'."), name));
        } catch (const FileProblemException& problem) {
            logError(strFormat(translate("Unable to save screenshot: %s"), describeException(problem)));
        }
        return;
    }
    logError(translate("Unable to find a free file name for screenshot"));
}
