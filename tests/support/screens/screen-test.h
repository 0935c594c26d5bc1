#pragma once

#include "support/game/scoped-game.h"
#include "support/ui/ui-test.h"

#include <string>
#include <vector>

/// The fixture for the program's screens: a scripted screen, and a loaded game with a SmallShipList and the default
/// Dravn configuration. A test may load another through `game`.
class ScreenTest : public UITest {
protected:
    ScreenTest();

    /// Loads the ship list, race names and friendly codes that come with the program instead, with these lines of
    /// host configuration.
    void loadShippedGame(const std::string& config_lines = "");

    /// In a battle selector: the page of each of the first battles once its outcome is known, going down from the
    /// current one.
    std::vector<std::string> readBattlePages(int count);

    ScopedGame game;
};
