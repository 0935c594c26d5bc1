#pragma once

#include "game/game-hooks.h"
#include "support/base/scoped-environment.h"
#include "support/base/temp-dir.h"
#include "support/game/small-ship-list.h"

#include <string>

/// Gives a test a loaded game, and takes it away again at the end of the scope. Meanwhile the user's settings go to a
/// temporary folder, and the user has no language.
///
///     ScopedGame game;
///     game.loadWithConfig("NumExperienceLevels = 4");
///     EXPECT_EQ(getHull(hull_Roost).getNumBays(), 2);
///
/// Nothing is loaded at first, and the configurations hold their defaults. Only one may exist at a time.
class ScopedGame {
public:
    /// `last_table` is the hook table of a higher layer, which then takes part in all loads and resets.
    explicit ScopedGame(const ModuleHook* last_table = nullptr);
    ScopedGame(const ScopedGame&) = delete;
    ScopedGame& operator=(const ScopedGame&) = delete;
    ~ScopedGame();

    /// Loads `folder`, with `specs` behind it. Unless the test has put a host configuration there, the host kind is
    /// hk_None and the console gets one warning.
    void load() const;

    /// Writes the lines as the "dconfig.src" of `folder` and loads it, which makes the host kind hk_Dravn.
    void loadWithConfig(const std::string& lines) const;

    /// Loads a complete game folder below tests/data/, with no other folder behind it.
    void loadTestData(const std::string& name) const;

    /// The game's folder; empty at first.
    const TempDir folder{"game", TempPlace::open_to_others};

    /// The specification folder; it holds a SmallShipList at first.
    const TempDir specs{"specs", TempPlace::open_to_others};

    /// Stands in for the user's application-data folder; empty at first.
    const TempDir settings{"settings", TempPlace::open_to_others};

    const GameHookTables tables;

private:
    void reset() const;

    ScopedVariable settings_variable{"XDG_CONFIG_HOME", settings.hostName()};
    ScopedVariable language_variables[3] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
};
