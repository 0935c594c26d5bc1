/*
 * Opens a game folder that does not exist and then plays a shipped recording, checking that the
 * player still works and that the missing folder is named both in the console window and in the
 * captured warnings.
 */
#include "client/game-session.h"

#include "client/command-line.h"
#include "client/play-file.h"
#include "support/base/console-capture.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/screens/screen-test.h"

namespace {

class GameSessionTest : public ScreenTest {
protected:
    const TempDir files{"files", TempPlace::short_name};
    VantrelOptionParser parser;
};

} // namespace

TEST_F(GameSessionTest, AGameFolderThatIsNotThereIsNamedAndTheShippedOneStandsIn)
{
    const std::string missing = files.hostName("no/such/game");
    const std::string warning = missing + ": No such file or directory -- game directory taken as empty";
    parser.params[0] = internalNameOf(shippedPath("demo/vcr1.dat"));
    ConsoleCapture capture;
    const bool go_on = play(
        [&] {
            // The folder is opened inside play() and before the player, so the console window
            // already holds the warning when the script looks for it.
            openGame(internalNameOf(missing));
            return doPlayFile(parser, false);
        },
        [&] {
            EXPECT_EQ(getTitle(), "Visual Combat Recorder");
            EXPECT_TRUE(shows("Battle #1 of")) << readScreen();
            press(km_Alt + 'c');
            // The line is longer than the window is wide.
            EXPECT_TRUE(shows(missing + ": No such file or directory")) << readScreen();
            press(key_Escape);
            // F leaves the selector with a true result, where Escape would give false.
            press('f');
        });
    closeGame();
    EXPECT_TRUE(go_on);
    EXPECT_EQ(capture.getLines(lvl_Warning).at(0), warning) << capture.getText();
}
