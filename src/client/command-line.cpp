/*
 * Turns the command line into a mode, a game directory and a battle number. Options reach the free
 * functions through a table that the constructor registers, while other words fill the parameter
 * slots in the order they come. endParse() has to run last, because what the first slot means
 * depends on the mode. handleError() does not return, so its callers need no code for what follows
 * a failure.
 */
#include "client/command-line.h"

#include "arch/win32/console-window.h"
#include "io/directory.h"
#include "io/host-name.h"
#include "io/path-name.h"
#include "tolvek/format.h"
#include "util/charset.h"
#include "util/console.h"
#include "util/log.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <cstdlib>

namespace {

void setMode(StandardCommandLineParser& parser, const CommandLineOption& option)
{
    // The cast is unchecked. It holds because the constructor of VantrelOptionParser registers
    // this table on itself.
    static_cast<VantrelOptionParser&>(parser).mode = *static_cast<const int*>(option.data);
}

void showHelp(StandardCommandLineParser& parser, const CommandLineOption&)
{
    console << translate("Usage: vantrel [-options] vcrX.dat [gamedir] [battlenr]\n"
                         "       vantrel [-options] -sim gamedir\n"
                         "       vantrel [-options] file.zvb [gamedir]\n"
                         "\n"
                         "Valid options:\n");
    parser.printHelp(console);
    console << "\n" << translate("Vantrel is free software, written by its own developers.") << "\n";
    console.flush();
    showConsoleWindow();
    std::exit(EXIT_SUCCESS);
}

void setCharset(StandardCommandLineParser& parser, const CommandLineOption&)
{
    const simple_string name = parser.getArgument();
    const Charset* charset = findCharset(name);
    if (charset == nullptr) {
        logWarning(strFormat(translate("Character set `%s' is unknown"), name));
    }
    setGameCharset(charset);
}

// The table keeps a pointer to each mode, and an enumerator has no address, so the values need
// objects of their own.
constexpr int MODE_DIRECTORY = rm_Directory;
constexpr int MODE_SIMULATOR = rm_Simulator;

const CommandLineOption OPTIONS[] = {
    {"help", showHelp, nullptr, false, " -help              Show help screen"},
    {"dir", setMode, const_cast<int*>(&MODE_DIRECTORY), false, " -dir               Start with directory selection"},
    {"charset", setCharset, nullptr, true, " -charset EXT[:INT] Set character set translation"},
    {"sim", setMode, const_cast<int*>(&MODE_SIMULATOR), false, " -sim               Run simulator, not VCR"},
};

} // namespace

VantrelOptionParser::VantrelOptionParser() : StandardCommandLineParser(false)
{
    addOptions(OPTIONS);
}

void VantrelOptionParser::handleNonOption(const simple_string& word)
{
    int number = 0;
    // The first positive number is the battle, wherever it stands. In "vcr3.dat 5 7", 5 is the
    // battle and 7 becomes the game directory.
    if (battle_number == 0 && strToInteger(word, number) && number > 0) {
        battle_number = number;
    } else if (num_params < 2) {
        params[num_params++] = fromHostName(word);
    } else {
        handleError(translate("Too many parameters specified."));
    }
}

void VantrelOptionParser::endParse()
{
    if (mode == rm_None) {
        mode = num_params > 0 ? rm_Play : rm_Directory;
    }
    if (mode == rm_Play) {
        if (num_params == 1) {
            params[1] = getDirectoryPart(params[0]);
        }
    } else if (num_params == 0) {
        params[1] = getCurrentDirectory();
    } else if (num_params == 1) {
        // With "-sim games" the directory is the sole word, so handleNonOption() has put it in
        // slot 0.
        params[1] = params[0];
    } else {
        handleError(translate("Only one parameter expected when `-dir' or `-sim' is specified."));
    }
}

void VantrelOptionParser::handleError(const simple_string& message)
{
    logError(message);
    logError(translate("Try `vantrel --help' for help."));
    showConsoleWindow();
    std::exit(EXIT_FAILURE);
}
