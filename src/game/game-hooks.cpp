#include "game/game-hooks.h"

#include "arch/win32/environment.h"
#include "game/config-loader.h"
#include "game/directories.h"
#include "game/friendly-codes.h"
#include "game/preferences.h"
#include "game/race-names.h"
#include "game/ship-list.h"
#include "game/teams.h"
#include "io/directory.h"
#include "io/exceptions.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/module-hook.h"
#include "util/translate.h"

namespace {

/// A game folder that is not there counts as an empty one, so the specification folder stands in for the game's own
/// files, and the battles come out differently. The user must know that. One that is there but cannot be listed is no
/// empty one: what its files are, the loaders find out, and whatever of them cannot be seen ends the load.
void checkGameDirectory(const simple_string& game_name)
{
    const Ptr<Directory> folder = openDirectory(game_name);
    try {
        folder->checkListable();
    } catch (const FileProblemException& problem) {
        // Asked for the first file that a load needs, a folder that is not there holds nothing.
        if (folder->getDirectoryEntryByName("race.nm")->getFileType() == ft_Unknown) {
            logWarning(
                strFormat(translate("%s: %s -- game directory taken as empty"), problem.getFileName(), problem.what()));
        } else {
            logWarning(describeException(problem));
        }
    }
}

} // namespace

// The host configuration comes before the ship list, which fixes the racial abilities from it.
GameHookTables::GameHookTables(const ModuleHook* first, const ModuleHook* last)
    : tables{preferences_hooks, race_name_hooks, host_config_hooks, ship_list_hooks, team_hooks, friendly_code_hooks}
{
    if (first != nullptr) {
        tables.insert(tables.begin(), first);
    }
    if (last != nullptr) {
        tables.push_back(last);
    }
    tables.push_back(nullptr);
}

void GameHookTables::raise(int phases) const
{
    callModuleHooks(phases, tables.data());
}

void loadGame(const simple_string& game_name, const simple_string& spec_name, const GameHookTables& tables)
{
    checkGameDirectory(game_name);
    setGameDirectories(game_name, spec_name);
    tables.raise(hook_LoadSpecs | hook_LoadConfig);
}

void loadGame(const simple_string& game_name, const GameHookTables& tables)
{
    loadGame(game_name, getSpecificationDirectory(), tables);
}
