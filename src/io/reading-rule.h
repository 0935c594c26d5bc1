#pragma once

#include "io/file.h"

#include <cstdint>
#include <functional>

// How every way of reading a file answers the three ways in which the file can fail it. Each way is one row of
// READING_RULES, which its opener names, so that a way's rule changes in its row alone.

/// What a way of reading does with a file that fails it.
enum FileFailureAnswer : std::uint8_t {
    fa_Silent, ///< It goes on as if there were no file, and says nothing.
    fa_Warned, ///< It goes on as if there were no file, after a console warning that names the file and the reason.
    fa_Thrown, ///< The FileProblemException, which names the file, passes on.
};

/// The ways of reading a file.
enum FileReading : std::uint8_t {
    fr_Needed,       ///< openFile: a file that the work cannot go on without.
    fr_Extra,        ///< tryOpenFile: an extra that most installations lack, such as a language file or the icon.
    fr_GameOptional, ///< One of the game's optional files, which a load goes on without.
    fr_FileStart,    ///< The start window's look into a file, which must not stop it.
    fr_Statistics,   ///< The statistics file, whose loader reports one that is there but unusable as broken.
    fr_Settings,     ///< The settings file, whose loader says what it met and remembers it.
    fr_Resource,     ///< A picture, sound or data file of a resource folder.
    fr_Font,         ///< A font of a resource folder, without which nothing can be shown.
    NUM_FILE_READINGS
};

struct ReadingRule {
    FileReading reading; ///< The row's own way, which must be its place in READING_RULES.
    FileFailureAnswer missing;
    FileFailureAnswer unopenable; ///< The file is there, but cannot be opened.
    /// A read that fails. This answer also decides when the file is read: where it lets the failure go, the file is
    /// read whole as it opens, so that its reader never meets a failure that the row would have let go; where it is
    /// fa_Thrown, the reader reads the file as it goes.
    FileFailureAnswer failing_read;
};

// A warning names the file and the reason: the file is there, and the user would not learn otherwise why it does not
// count. What is thrown reaches the caller, which may still let the file go, as the rows of fr_Extra and fr_Resource
// say.
constexpr ReadingRule READING_RULES[NUM_FILE_READINGS] = {
    // {reading, missing, unopenable, failing_read}
    {fr_Needed, fa_Thrown, fa_Thrown, fa_Thrown},
    // The resource lists (zv-res.cfg) and the window icon are passed over in silence where reading them throws, as
    // where they are missing: most installations have none, and the program runs as well without them. The language
    // file and a resource folder's index say why instead.
    {fr_Extra, fa_Silent, fa_Silent, fa_Thrown},
    {fr_GameOptional, fa_Silent, fa_Warned, fa_Thrown},
    {fr_FileStart, fa_Silent, fa_Warned, fa_Warned},
    {fr_Statistics, fa_Silent, fa_Thrown, fa_Thrown},
    {fr_Settings, fa_Silent, fa_Thrown, fa_Thrown},
    // The resource manager's picture and sound look-ups take what a folder throws for a folder without the file, so
    // that a damaged add-on cannot hide the shipped file beneath it: a picture of the user's whose read fails gives
    // the shipped one, and nothing is said. The help viewer says that its page could not be opened.
    {fr_Resource, fa_Silent, fa_Silent, fa_Thrown},
    {fr_Font, fa_Silent, fa_Thrown, fa_Thrown},
};

static_assert(
    [] {
        for (int reading = 0; reading < NUM_FILE_READINGS; ++reading) {
            if (READING_RULES[reading].reading != reading) {
                return false;
            }
        }
        return true;
    }(),
    "Each row of READING_RULES stands at the place of its FileReading");

/// The file that `opening` found, or null where the row of `reading` lets it go. Where the row lets a failing read go
/// too, the file is read whole here, so that its reader meets no failure. `passed_over`, if given, is set where a file
/// that is there was let go.
Ptr<Stream> takeOpenedFile(const FileOpening& opening, FileReading reading, bool* passed_over = nullptr);

/// Reads the file that `opening` found with `read`, which tells whether what it needs is all there: false where it
/// says no, or where the row of `reading` lets the file go.
bool readOpenedFile(const FileOpening& opening, FileReading reading, const std::function<bool(Stream&)>& read);
