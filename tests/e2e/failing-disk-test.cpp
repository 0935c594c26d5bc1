// The program on a failing disk: a game folder with a recording that gives a read error, as a bad sector or a broken
// share does. The session goes on, and the settings made in it are kept.

#include "support/base/child-process.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/base/virtual-display.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

class FailingDiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!VirtualDisplay::isAvailable()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        display.emplace();
        folder.write("game/vcr7.dat", readHostFile(shippedPath("demo/vcr1.dat")));
        // Reading this link gives EIO at once.
        std::filesystem::create_symlink("/proc/self/mem", folder.hostName("game/vcr3.dat"));
    }

    ChildOptions options() const
    {
        ChildOptions result = display->childOptions();
        result.variables["HOME"] = folder.hostName("home");
        result.variables["XDG_CONFIG_HOME"] = folder.hostName("home/.config");
        result.variables["LSAN_OPTIONS"] = "suppressions=" + testDataPath("x11-leaks.supp");
        result.working_directory = folder.hostName();
        return result;
    }

    std::optional<VirtualDisplay> display;
    std::string window;
    const TempDir folder{"failing"};
};

TEST_F(FailingDiskTest, ARecordingThatCannotBeReadLeavesTheSessionGoingOn)
{
    ChildProcess program({shippedPath("vantrel")}, options());
    window = display->waitForWindow("^Orvex2 VCR Player$");
    display->waitUntilStill(window);

    // A setting of this session, which must reach the file at the end.
    display->pressAndWait(window, "F3");
    display->pressKey("i");
    display->pressAndWait(window, "Return");

    // Highlighting the game folder counts the fights of each player. The program writes its console to standard
    // error only when it has to end.
    display->pressAndWait(window, "Down");
    EXPECT_TRUE(program.isRunning());
    EXPECT_EQ(program.standardError().find("Input/output error"), std::string::npos) << program.standardError();

    // Player 7's recording plays, and "F - File" leads back to the start window, which counts the fights again.
    display->pressAndWait(window, "Return");
    display->pressAndWait(window, "Return");
    display->pressAndWait(window, "f");
    EXPECT_TRUE(program.isRunning());
    EXPECT_EQ(program.standardError().find("Input/output error"), std::string::npos) << program.standardError();

    display->pressKey("Escape");
    EXPECT_EQ(program.wait(), 0) << program.standardError();
    const std::string settings = readHostFile(folder.hostName("home/.config/Orvex2/orvex2.ini"));
    EXPECT_NE(settings.find("VCR.InstantResult = 0"), std::string::npos) << settings;
}

} // namespace
