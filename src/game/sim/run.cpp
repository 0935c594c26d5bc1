/*
 * Prepares a state and hands it to the simulation that fits the mode. New friendly codes, if
 * wanted, are drawn before the fights that depend on them, and the statistics are reset so that
 * those of an earlier run do not count again.
 */
#include "game/sim/run.h"

#include "game/sim/classic-run.h"
#include "game/sim/fleet-run.h"
#include "tolvek/assert.h"

void runSimulation(GSimState& state, const GSimOptions& options, GSimRunInfo& info, BattleProgressSignal& progress)
{
    if (options.randomize_fcodes_every_time) {
        state.randomizeFriendlyCodes();
    }
    state.resetStatistics();

    switch (options.mode) {
    case sm_Host:
    case sm_NuHost:
        // Both modes share one implementation, which learns from the last argument whether it
        // plays NuHost.
        runClassicSimulation(state, options, info, progress, options.mode == sm_NuHost);
        break;
    case sm_Dravn2:
        runDravnSimulation(state, options, info, progress, vcrtype_Dravn2);
        break;
    case sm_Dravn3:
        runDravnSimulation(state, options, info, progress, vcrtype_Dravn3);
        break;
    case sm_Dravn4:
        runDravnSimulation(state, options, info, progress, vcrtype_Dravn4);
        break;
    case sm_Vusk:
        runVuskSimulation(state, options, info, progress);
        break;
    default:
        ASSERT(0);
    }
}
