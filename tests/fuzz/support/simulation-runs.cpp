/*
 * Fights one set-up in each simulator mode and throws the results away. The demo set-up is read
 * from disk once but parsed at each call, because its loading depends on the ship list of the
 * moment; the parsed state then goes through the same loop as one that a caller brings.
 */
#include "support/simulation-runs.h"

#include "game/sim/options.h"
#include "game/sim/result.h"
#include "game/sim/run-info.h"
#include "game/sim/run.h"
#include "game/sim/setup-file.h"
#include "game/sim/state.h"
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "support/fuzz-game.h"
#include "util/random.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

void simulateInEveryMode(const GSimState& setup, uint32_t seed)
{
    for (int mode = 0; mode < NUM_SIM_MODES; ++mode) {
        GSimOptions options;
        options.initFromConfig(static_cast<GSimMode>(mode));
        // Both generators start over for each mode, so that a battle does not depend on how many
        // numbers the one before has drawn.
        random_generator = RandomNumberGenerator(seed);
        std::srand(seed);
        GSimResult result;
        // The run changes this copy. The set-up must stay as it was, for the next mode and for
        // addResult, which takes both states.
        GSimState after(setup);
        GSimRunInfo info;
        info.init(result.num_runs);
        BattleProgressSignal progress;
        runSimulation(after, options, info, progress);
        result.addResult(setup, after, info);
    }
}

void simulateDemoSetup()
{
    static const std::vector<uint8_t> file = [] {
        std::ifstream stream(shippedPath("demo/siege.zvb"), std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        // A stream that did not open also reads as empty, so this catches a missing file too.
        if (bytes.empty()) {
            std::fputs("fuzz set-up: the demo game has no set-up\n", stderr);
            std::abort();
        }
        return bytes;
    }();
    GSimState setup;
    try {
        // A ship list that lacks what the set-up names gets it repaired, as in the program.
        loadSimulation(setup, *makeInputStream(file));
    } catch (const FileProblemException&) {
        // The program does not fight a set-up that it cannot load.
        return;
    }
    simulateInEveryMode(setup, 1);
}
