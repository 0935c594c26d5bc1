#include "game/game-hooks.h"

#include "arch/win32/environment.h"
#include "game/config-loader.h"
#include "game/directories.h"
#include "game/friendly-codes.h"
#include "game/preferences.h"
#include "game/race-names.h"
#include "game/ship-list.h"
#include "game/teams.h"
#include "util/module-hook.h"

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
    setGameDirectories(game_name, spec_name);
    tables.raise(hook_LoadSpecs | hook_LoadConfig);
}

void loadGame(const simple_string& game_name, const GameHookTables& tables)
{
    loadGame(game_name, getSpecificationDirectory(), tables);
}
