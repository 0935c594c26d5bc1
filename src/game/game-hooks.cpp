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
#include "io/path-name.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/module-hook.h"
#include "util/translate.h"

namespace {

/// What the game folder's own name stands for, as its parent sees it. A root is always there.
char getFolderType(const Ptr<Directory>& folder)
{
    const Ptr<Directory> parent = folder->getParentDirectory();
    if (!parent) {
        return ft_Directory;
    }
    return parent->getDirectoryEntryByName(getFileNamePart(getAbsolutePathName(folder->getDirectoryName())))
        ->getFileType();
}

/// A game folder that is not there counts as an empty one, so the specification folder stands in for the game's own
/// files, and the battles come out differently. The user must know that. That is decided by the folder's own name,
/// never by a file in it, which a game folder may hold in any letter case or not at all.
/// A folder that is there but cannot be listed is no empty one: what its files are, the loaders find out, and whatever
/// of them cannot be seen ends the load. Nor is a name that leads nowhere, such as a link to a disk that is not
/// mounted: its files are somewhere, so the load ends with its reason.
void checkGameDirectory(const simple_string& game_name)
{
    const Ptr<Directory> folder = openDirectory(game_name);
    try {
        folder->checkListable();
    } catch (const FileProblemException& problem) {
        switch (getFolderType(folder)) {
        case ft_Directory:
            logWarning(describeException(problem));
            break;
        case ft_Broken:
            throw;
        default:
            // Nothing of that name, or a file, which holds no game files either.
            logWarning(
                strFormat(translate("%s: %s -- game directory taken as empty"), problem.getFileName(), problem.what()));
            break;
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
