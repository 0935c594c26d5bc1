/*
 * Moves the program between having a game and having none, mostly by raising phases over the
 * program hooks, and starts the simulator with a mode that suits the game. The current game and
 * the simulator options are global state, so the order of these calls matters.
 */
#include "client/game-session.h"

#include "arch/win32/environment.h"
#include "client/sim/screen.h"
#include "game/directories.h"
#include "game/game-hooks.h"
#include "game/host-version.h"
#include "game/preferences.h"
#include "game/sim/game-interface.h"
#include "game/sim/options.h"
#include "io/exceptions.h"
#include "ui/widgets/message-box.h"
#include "util/module-hook.h"
#include "util/translate.h"
#include "vusk/program-hooks.h"

namespace {

/// The modes of a Dravn game's own engines.
bool isDravnMode(int mode)
{
    return mode == sm_Dravn2 || mode == sm_Dravn3 || mode == sm_Dravn4;
}

} // namespace

void raiseHooks(int phases)
{
    getProgramHooks().raise(phases);
}

void openGame(const simple_string& game_name)
{
    loadGame(game_name, getProgramHooks());
}

bool openPickedGame(const simple_string& game_name)
{
    try {
        openGame(game_name);
        return true;
    } catch (const FileProblemException& problem) {
        // The load may have stopped halfway, so the game is forgotten before the box comes up.
        raiseHooks(hook_ForgetGame);
        showFileProblem(problem);
        return false;
    }
}

void showFileProblem(const FileProblemException& problem)
{
    showMessageBox(describeException(problem), translate("VCR Player"));
}

void closeGame()
{
    raiseHooks(hook_ForgetGame | hook_SaveUserConfig);
}

void resetGame()
{
    const simple_string specs = getSpecificationDirectory();
    setGameDirectories(specs, specs);
    raiseHooks(hook_Reset);
}

void doSimulator()
{
    int mode = getUserPreferences().sim_default_mode();
    // The preference may hold a number outside the enumeration, which must not reach the cast
    // below.
    if (mode < 0 || mode >= NUM_SIM_MODES) {
        mode = sm_Host;
    }
    if (host_version.kind == hk_Dravn && !isDravnMode(mode)) {
        mode = sm_Dravn4;
    }
    sim_options.initFromConfig(static_cast<GSimMode>(mode));

    GSimulatorNullInterface game;
    runSimulator(game);
    // The mode is read back after the run, so a change made there, or the one forced above,
    // becomes the new default.
    getUserPreferences().sim_default_mode.setValue(sim_options.mode);
}
