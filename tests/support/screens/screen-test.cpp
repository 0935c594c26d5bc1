/*
 * Gives each screen test a loaded game, lets it switch to the shipped data, and collects battle
 * pages as text.
 */
#include "support/screens/screen-test.h"

#include "support/base/paths.h"
#include "ui/keys.h"
#include "vusk/config.h"

ScreenTest::ScreenTest() : game(vusk_config_hooks)
{
    game.loadWithConfig("");
}

void ScreenTest::loadShippedGame(const std::string& config_lines)
{
    // Must be written before loadGame, which is given this folder.
    game.folder.write("dconfig.src", config_lines + "\n");
    loadGame(game.folder.internalName(), internalNameOf(shippedPath("specs")), game.tables);
}

std::vector<std::string> ScreenTest::readBattlePages(int count)
{
    std::vector<std::string> pages;
    for (int i = 0; i < count; ++i) {
        settle();
        pages.push_back(readScreen());
        // Pressed after the last page too, so a second call goes on with the next battle.
        press(key_Down);
    }
    return pages;
}
