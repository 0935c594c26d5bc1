// A resource container, the client's combat pictures, or a resource list, as the user can name them. Every picture
// that the program asks them for is decoded. The first byte chooses the kind of file.

#include "gfx/pixmap.h"
#include "io/exceptions.h"
#include "resmgr/manager.h"
#include "resmgr/res-file.h"
#include "resmgr/res-wpvcr.h"
#include "resmgr/resource-spec.h"
#include "support/fuzz-game.h"

#include <initializer_list>

namespace {

/// One more than the highest picture number that the playback screens ask for.
constexpr int PICTURE_NUMBERS = 161;

void askForPictures(ResProvider& provider, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        for (int number = 0; number < PICTURE_NUMBERS; ++number) {
            if (const Ptr<GfxPixmap> picture = provider.getPixmap(ResId(name, number))) {
                picture->blitTo(*getDrawingCanvas(), 0, 0);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const Ptr<MemoryStream> file = makeInputStream({data + 1, size - 1});
    try {
        switch (data[0] % 3) {
        case 0: {
            ResProviderResFile container(file);
            askForPictures(container, {"ship", "base", "planet", "vcr.ftr", "res"});
            break;
        }
        case 1: {
            ResProviderClientVcr pictures(file);
            askForPictures(pictures, {"lship", "rship"});
            break;
        }
        default: {
            ResManager manager;
            (void)loadResourceConfig(manager, *file);
            break;
        }
        }
    } catch (const FileProblemException&) {
    }
    return 0;
}
