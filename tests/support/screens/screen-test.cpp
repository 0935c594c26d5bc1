#include "support/screens/screen-test.h"

#include "support/base/paths.h"
#include "vusk/config.h"

ScreenTest::ScreenTest() : game(vusk_config_hooks)
{
    game.loadWithConfig("");
}

void ScreenTest::loadShippedGame(const std::string& config_lines)
{
    game.folder.write("dconfig.src", config_lines + "\n");
    loadGame(game.folder.internalName(), internalNameOf(shippedPath("specs")), game.tables);
}
