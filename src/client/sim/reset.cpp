/*
 * Puts the shared sim_options and sim_setup back to a fresh state, for a game with options that
 * follow its host; simulator_hooks ties both functions to the phases of a game.
 */
#include "client/sim/reset.h"

#include "game/host-version.h"
#include "game/sim/options.h"
#include "game/sim/state.h"

namespace {

/// A phase that only a program which loads game turns would raise.
constexpr int hook_LoadTurn = 0x20;

constexpr int DRAVN_3 = 300000;
constexpr int DRAVN_4 = 400000;

GSimMode getModeOfHost()
{
    if (host_version.kind != hk_Dravn) {
        return sm_Host;
    }
    // The newer bound goes first: a host since 400000 also passes the test for 300000 and would
    // end up as sm_Dravn3.
    if (host_version.isDravnSince(DRAVN_4)) {
        return sm_Dravn4;
    }
    return host_version.isDravnSince(DRAVN_3) ? sm_Dravn3 : sm_Dravn2;
}

} // namespace

void resetSimulator()
{
    sim_options = GSimOptions();
    sim_setup = GSimState();
}

void initSimulatorForGame()
{
    resetSimulator();
    sim_options.initFromConfig(getModeOfHost());
}

const ModuleHook simulator_hooks[] = {
    {hook_LoadTurn, initSimulatorForGame},
    {hook_ForgetGame, resetSimulator},
    {},
};
