// The packed host configuration of a game, loaded, asked what its options decide, and used for the demo battle.

#include "support/fuzz-game.h"
#include "support/ship-list-survey.h"
#include "support/simulation-runs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzGameFolder folder;
    if (!folder.loadWith("hconfig.hst", {data, size})) {
        return 0;
    }
    surveyShipList();
    simulateDemoSetup();
    return 0;
}
