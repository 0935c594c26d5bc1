// The text form of the host configuration, or one of the files that add to it, loaded into the demo game; then the
// game is asked what its options decide, and the demo battle is fought with them. The first byte chooses the file.

#include "support/fuzz-game.h"
#include "support/ship-list-survey.h"
#include "support/simulation-runs.h"

#include <array>

namespace {

constexpr std::array FILE_NAMES{"dconfig.src", "shiplist.txt", "vusk.src"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzGameFolder folder;
    if (!folder.loadChosen(FILE_NAMES, {data, size})) {
        return 0;
    }
    surveyShipList();
    simulateDemoSetup();
    return 0;
}
