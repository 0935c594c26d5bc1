// A fleet-combat recording, its battles played to their ends as far as a budget allows, each with a seek back as the
// playback screen makes one.

#include "io/exceptions.h"
#include "support/fleet-budget.h"
#include "support/fuzz-game.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    loadShippedGame();
    try {
        playFleetRecording({data, size});
    } catch (const FileProblemException&) {
    }
    return 0;
}
