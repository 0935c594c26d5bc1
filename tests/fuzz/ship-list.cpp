// One file of a game's ship list, loaded over the shipped others, and then every hull and component looked at. The
// first byte chooses the file.

#include "support/fuzz-game.h"
#include "support/ship-list-survey.h"

#include <array>

namespace {

constexpr std::array FILE_NAMES{"beamspec.dat", "torpspec.dat", "engspec.dat", "hullspec.dat",
                                "truehull.dat", "names.usr",    "race.nm"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzGameFolder folder;
    if (!folder.loadChosen(FILE_NAMES, {data, size})) {
        return 0;
    }
    surveyShipList();
    return 0;
}
