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

#include <optional>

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

/// Why the folder cannot be listed, or nothing if it can.
std::optional<simple_string> getListingProblem(Directory& folder)
{
    try {
        folder.getDirectoryEntries();
        return std::nullopt;
    } catch (const FileProblemException& problem) {
        return describeException(problem);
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
        const char type = folder->getDirectoryEntryByName(name)->getFileType();
        // In a folder that cannot be listed, a name that is not there in its exact spelling cannot be looked up, so
        // none is free: searching on would end without saying why.
        if (const std::optional<simple_string> problem =
                type == ft_Broken ? getListingProblem(*folder) : std::nullopt) {
            logError(strFormat(translate("Unable to save screenshot: %s"), *problem));
            return;
        }
        if (type != ft_Unknown) {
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
