// A file of hull functions: the definitions of the user or of the game, or the assignments of a ship list, loaded
// into the demo game, and every hull's functions listed as the information dialog lists them. The first byte chooses
// the file.

#include "support/fuzz-game.h"
#include "support/ship-list-survey.h"

#include <array>

namespace {

constexpr std::array FILE_NAMES{"hullfunc.usr", "hullfunc.zv", "hullfunc.txt", "shiplist.txt"};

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
