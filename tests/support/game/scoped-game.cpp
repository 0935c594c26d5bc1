/*
 * Keeps tests apart that share the game's global state: reset runs before and after each scope,
 * and the load methods fill the globals in between from the scope's own folders or from test data.
 */
#include "support/game/scoped-game.h"

#include "game/directories.h"
#include "game/friendly-codes.h"
#include "game/host-version.h"
#include "game/hull-function-definitions.h"
#include "game/preferences.h"
#include "game/race-names.h"
#include "game/racial-abilities.h"
#include "game/ship-list.h"
#include "game/short-names.h"
#include "game/teams.h"
#include "support/base/paths.h"
#include "util/charset.h"

namespace {

void forgetShipList()
{
    beam_spec.clear();
    torp_spec.clear();
    engine_spec.clear();
    hull_spec.clear();
    truehull = {};
    hullfunc_definitions.clear();
    clearRacialAbilities();
    clearShortNames();
}

} // namespace

ScopedGame::ScopedGame(const ModuleHook* last_table) : tables(nullptr, last_table)
{
    // The ship list files are in place before a test can call load, which takes them from specs.
    SmallShipList().writeTo(specs);
    reset();
}

ScopedGame::~ScopedGame()
{
    reset();
}

void ScopedGame::load() const
{
    loadGame(folder.internalName(), specs.internalName(), tables);
}

void ScopedGame::loadWithConfig(const std::string& lines) const
{
    // Written before load, so that the folder already holds the configuration when the game is
    // loaded from it.
    folder.write("dconfig.src", lines + "\n");
    load();
}

void ScopedGame::loadTestData(const std::string& name) const
{
    const simple_string path = internalNameOf(testDataPath(name));
    loadGame(path, path, tables);
}

void ScopedGame::reset() const
{
    // The hooks run first, while the globals cleared below still hold the old game.
    tables.raise(hook_Start | hook_ForgetGame);
    host_version.clear();
    getUserPreferences().setDefaults();
    getUserPreferences().resetSources();
    forgetShipList();
    race_names = GRaceNames();
    setViewpointPlayer(0, 0);
    friendly_codes.clear();
    clearExtraFriendlyCodes();
    setGameCharset(nullptr);
    game_directory = nullptr;
    spec_directory = nullptr;
}
