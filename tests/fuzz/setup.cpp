// A simulator set-up, saved again and run once in every mode, as the simulator window does with a loaded file.

#include "game/sim/setup-file.h"
#include "game/sim/state.h"
#include "io/exceptions.h"
#include "support/fuzz-game.h"
#include "support/simulation-runs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    loadShippedGame();
    GSimState setup;
    try {
        loadSimulation(setup, *makeInputStream({data, size}));
    } catch (const FileProblemException&) {
        return 0;
    }
    MemoryStream saved;
    saveSimulation(setup, saved);
    simulateInEveryMode(setup, static_cast<uint32_t>(size));
    return 0;
}
