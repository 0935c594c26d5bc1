#pragma once

#include "util/command-line-parser.h"

#include <array>

/// What the program does first.
enum VantrelMode {
    rm_None = 0,
    rm_Play = 1,      ///< Play params[0], with params[1] as the game directory.
    rm_Directory = 2, ///< The start window on params[1].
    rm_Simulator = 3, ///< The simulator on the game in params[1].
};

/// The program's command line: a recording or set-up file, a game directory and a battle number, or `-dir` or `-sim`
/// with a game directory. One dash names a whole option, as two do.
///
/// Every error, and `-help`, ends the process after showing the console: with status 1, or 0 for the help.
class VantrelOptionParser : public StandardCommandLineParser {
public:
    /// Has the options help, dir, charset and sim. main() adds the video and GUI options after them.
    VantrelOptionParser();

    void handleError(const simple_string& message) override;

    int mode = rm_None;
    int num_params = 0;

    /// Internal names: [0] the file, [1] the game directory. After parsing, [1] is set unless the mode is rm_Play
    /// with a file name that has no directory part, in which case it is ".".
    std::array<simple_string, 2> params;

    /// From 1; 0 for none.
    int battle_number = 0;

protected:
    void endParse() override;
    void handleNonOption(const simple_string& word) override;
};
