#include "client/program.h"

#include "arch/win32/console-window.h"
#include "client/command-line.h"
#include "client/game-session.h"
#include "client/gui.h"
#include "client/play-file.h"
#include "client/sound-preferences.h"
#include "client/start-window.h"
#include "game/preferences.h"
#include "io/directory.h"
#include "io/exceptions.h"
#include "util/console.h"
#include "util/log.h"
#include "util/module-hook.h"
#include "util/translate.h"

#include <cstdlib>

namespace {

void parseCommandLine(VantrelOptionParser& parser, char** argv)
{
    addVideoOptions(parser);
    addGuiOptions(parser);
    parser.parse(argv);
}

void start(VantrelOptionParser& parser)
{
    initGUI("vantrel.bmp", translate("Orvex2 VCR Player"));

    // The device opens once, so it has to know the user's settings by then.
    loadUserPreferences();
    applySoundPreferences();

    parser.params[1] = getAbsolutePathName(parser.params[1]);
    parser.params[0] = getAbsolutePathName(parser.params[0]);
}

/// A file from the command line that cannot be opened or read ends the program; a damaged one, and any file from the
/// start window, leads back to the start window.
/// The start window has loaded the game of a file that the user picked there.
bool playFile(VantrelOptionParser& parser, bool picked)
{
    if (!picked) {
        openGame(parser.params[1]);
    }
    const bool go_on = doPlayFile(parser, picked);
    closeGame();
    return go_on;
}

void runModes(VantrelOptionParser& parser)
{
    bool first_pass = true;
    bool picked = false;
    while (true) {
        if (parser.mode == rm_Directory) {
            resetGame();
            if (!doChooser(parser, !first_pass)) {
                raiseHooks(hook_SaveUserConfig);
                return;
            }
            parser.mode = rm_Play;
            picked = true;
        }
        if (parser.mode == rm_Play) {
            if (!playFile(parser, picked)) {
                return;
            }
            parser.mode = rm_Directory;
            parser.battle_number = 0;
        }
        if (parser.mode == rm_Simulator) {
            openGame(parser.params[1]);
            doSimulator();
            closeGame();
            return;
        }
        first_pass = false;
    }
}

void reportFailure(const std::exception& problem)
{
    console << translate("Error during initialisation: ") << describeException(problem) << "\n";
    console.flush();
    showConsoleWindow();
}

} // namespace

int runVantrel(char** argv)
{
    raiseHooks(hook_Start);
    VantrelOptionParser parser;
    parseCommandLine(parser, argv);
    logInfo("[Vantrel v1.99.17 beta]");

    int status = EXIT_SUCCESS;
    try {
        start(parser);
        runModes(parser);
        raiseHooks(hook_End);
        // Every way out saves the settings last. Its console line would go unseen with the window.
        if (hasFailedToSavePreferences()) {
            showConsoleWindow();
            status = EXIT_FAILURE;
        }
    } catch (const std::exception& problem) {
        reportFailure(problem);
        status = EXIT_FAILURE;
    }
    doneGUI();
    return status;
}
