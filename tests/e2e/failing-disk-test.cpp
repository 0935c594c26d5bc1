// The program on a failing disk: a game folder with a recording that gives a read error, as a bad sector or a broken
// share does. The session goes on, and the settings made in it are kept.

#include "support/base/child-process.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/base/virtual-display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

bool hasXvfb()
{
    return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

class FailingDiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!hasXvfb()) {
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

    /// Waits until two pictures of the window in a row are the same and not black.
    void waitUntilStill()
    {
        EXPECT_TRUE(waitUntil([&] {
            const WindowPicture picture = display->capture(window);
            return std::any_of(picture.pixels.begin(), picture.pixels.end(), [](std::uint32_t p) { return p != 0; })
                   && picture == display->capture(window);
        }));
    }

    /// Presses the key and waits until the window has changed and settled.
    void pressAndWait(const std::string& key)
    {
        const WindowPicture before = display->capture(window);
        display->pressKey(key);
        EXPECT_TRUE(waitUntil([&] { return display->capture(window) != before; })) << key;
        waitUntilStill();
    }

    std::optional<VirtualDisplay> display;
    std::string window;
    const TempDir folder{"failing"};
};

TEST_F(FailingDiskTest, ARecordingThatCannotBeReadLeavesTheSessionGoingOn)
{
    ChildProcess program({shippedPath("vantrel")}, options());
    window = display->waitForWindow("^Orvex2 VCR Player$");
    waitUntilStill();

    // A setting of this session, which must reach the file at the end.
    pressAndWait("F3");
    display->pressKey("i");
    pressAndWait("Return");

    // Highlighting the game folder counts the fights of each player. The program writes its console to standard
    // error only when it has to end.
    pressAndWait("Down");
    EXPECT_TRUE(program.isRunning());
    EXPECT_EQ(program.standardError().find("Input/output error"), std::string::npos) << program.standardError();

    // Player 7's recording plays, and "F - File" leads back to the start window, which counts the fights again.
    pressAndWait("Return");
    pressAndWait("Return");
    pressAndWait("f");
    EXPECT_TRUE(program.isRunning());
    EXPECT_EQ(program.standardError().find("Input/output error"), std::string::npos) << program.standardError();

    display->pressKey("Escape");
    EXPECT_EQ(program.wait(), 0) << program.standardError();
    const std::string settings = readHostFile(folder.hostName("home/.config/Orvex2/orvex2.ini"));
    EXPECT_NE(settings.find("VCR.InstantResult = 0"), std::string::npos) << settings;
}

} // namespace
