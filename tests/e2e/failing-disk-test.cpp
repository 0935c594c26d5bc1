// The program on a failing disk: a game folder with a recording that gives a read error, as a bad sector or a broken
// share does. The session goes on, and the settings made in it are kept.

#include "e2e/program-fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class FailingDiskTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Reading this link gives EIO at once.
        std::filesystem::create_symlink("/proc/self/mem", parent.hostName("game/vcr3.dat"));
    }
};

TEST_F(FailingDiskTest, ARecordingThatCannotBeReadLeavesTheSessionGoingOn)
{
    const auto program = start();

    // A setting of this session, which must reach the file at the end.
    display->pressAndWait(window, "F3");
    display->pressKey("i");
    display->pressAndWait(window, "Return");

    // Highlighting the game folder counts the fights of each player. The program writes its console to standard
    // error only when it has to end.
    display->pressAndWait(window, "Down");
    EXPECT_TRUE(program->isRunning());
    EXPECT_EQ(program->standardError().find("Input/output error"), std::string::npos) << program->standardError();

    // Player 7's recording plays, and "F - File" leads back to the start window, which counts the fights again.
    display->pressAndWait(window, "Return");
    display->pressAndWait(window, "Return");
    display->pressAndWait(window, "f");
    EXPECT_TRUE(program->isRunning());
    EXPECT_EQ(program->standardError().find("Input/output error"), std::string::npos) << program->standardError();

    display->pressKey("Escape");
    EXPECT_EQ(program->wait(), 0) << program->standardError();
    EXPECT_NE(readSettings().find("VCR.InstantResult = 0"), std::string::npos) << readSettings();
}

} // namespace
