/*
 * Holds one score database for the loaded game behind a single pointer that the functions here
 * share; null means that none is loaded. Loading reads it from the game directory, saving hands it
 * to the directory object as a stream writer, and unloading drops it so that the next load starts
 * afresh. File problems met while loading or saving end in the log and do not reach the caller.
 */
#include "game/univ/statistics-file.h"

#include "game/directories.h"
#include "game/univ/score-database.h"
#include "io/exceptions.h"
#include "io/file.h"
#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/translate.h"

#include <memory>

const ModuleHook stat_file_hooks[] = {
    {hook_LoadConfig, loadStatisticsFile},
    {hook_SaveGame, saveStatisticsFile},
    {hook_ForgetGame, unloadStatisticsFile},
    {},
};

namespace {

constexpr const char* SCORE_FILE_NAME = "score.zv";
constexpr const char* OLD_SCORE_FILE_NAME = "stat.zv";

// Nothing frees it at the end of the program; a loaded game is forgotten first.
std::unique_ptr<GScoreDatabase> statistics_file;

/// A file that is there but cannot be opened is as broken as one that cannot be read, and is reported the same way:
/// fr_Statistics throws for both.
Ptr<Stream> openInGameDirectory(const char* name)
{
    // Without a game directory the result is null, just as for a missing file, so loading then
    // ends with an empty database.
    return game_directory ? game_directory->openFileFor(fr_Statistics, name) : Ptr<Stream>();
}

} // namespace

void loadStatisticsFile()
{
    if (statistics_file) {
        return;
    }
    // Set before anything is read: a load that ends in the handler below still leaves a database,
    // and getStatisticsFile works afterwards.
    statistics_file = std::make_unique<GScoreDatabase>();
    GScoreDatabase& database = *statistics_file;
    try {
        // The older name is tried only when this stream is null. A broken score.zv throws past
        // both branches, so old data never stand in for it.
        if (const Ptr<Stream> file = openInGameDirectory(SCORE_FILE_NAME)) {
            database.load(*file);
        } else if (const Ptr<Stream> old_file = openInGameDirectory(OLD_SCORE_FILE_NAME)) {
            database.loadOldFormat(*old_file);
        } else {
            database.reset();
        }
    } catch (const FileProblemException& problem) {
        logError(strFormat(translate("%s: %s, file has been ignored"), problem.getFileName(), problem.what()));
        // The exception may come in the middle of reading, so whatever was read up to then is
        // dropped.
        database.reset();
    }
}

void saveStatisticsFile()
{
    if (!statistics_file) {
        return;
    }
    if (statistics_file->isReadOnly()) {
        logWarning(translate("The statistics file in game directory was written by a newer version of Orvex2; changes "
                             "not written."));
        return;
    }
    if (!game_directory) {
        logError(translate("Unable to create statistics file; score database not written."));
        return;
    }
    try {
        // The lambda needs no capture because the pointer has static storage; it was found to be
        // set above.
        game_directory->saveFile(SCORE_FILE_NAME, [](Stream& stream) { statistics_file->save(stream); });
    } catch (const FileProblemException& problem) {
        logError(strFormat("%s %s", translate("Unable to create statistics file; score database not written."),
                           describeException(problem)));
    }
}

void unloadStatisticsFile()
{
    statistics_file.reset();
}

bool isStatisticsFileLoaded()
{
    return statistics_file != nullptr;
}

GScoreDatabase& getStatisticsFile()
{
    ASSERT(isStatisticsFileLoaded());
    return *statistics_file;
}
