#include "client/screenshot.h"

#include "support/base/child-process.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/scoped-environment.h"
#include "support/base/temp-dir.h"
#include "support/ui/ui-test.h"

#include <cstdio>

#include <sys/stat.h>

using ScreenshotTest = UITest;

TEST_F(ScreenshotTest, TakesTheFirstNameThatNothingHas)
{
    const TempDir folder;
    const ScopedWorkingDirectory cwd(folder.hostName());
    ConsoleCapture capture;
    folder.write("file0002.bmp", "mine");
    // Not even a folder of that name, nor a file that cannot be read, is overwritten.
    folder.makeFolder("file0003.bmp");
    folder.write("file0004.bmp", "secret");
    ASSERT_EQ(chmod(folder.hostName("file0004.bmp").c_str(), 0), 0);

    saveScreenshot();
    saveScreenshot();
    EXPECT_TRUE(folder.read("file0001.bmp").starts_with("BM"));
    EXPECT_EQ(folder.read("file0002.bmp"), "mine");
    EXPECT_TRUE(folder.read("file0005.bmp").starts_with("BM"));
    EXPECT_EQ(capture.getLines(lvl_Info),
              (ConsoleCapture::Lines{"Screenshot saved as `file0001.bmp'.", "Screenshot saved as `file0005.bmp'."}));
    chmod(folder.hostName("file0004.bmp").c_str(), 0600);
}

TEST_F(ScreenshotTest, AFailedWriteIsAnError)
{
    const TempDir folder;
    const ScopedWorkingDirectory cwd(folder.hostName());
    ConsoleCapture capture;
    ASSERT_EQ(chmod(folder.hostName().c_str(), 0500), 0);
    saveScreenshot();
    chmod(folder.hostName().c_str(), 0700);
    if (geteuid() != 0) {
        EXPECT_FALSE(folder.exists("file0001.bmp"));
        ASSERT_EQ(capture.getLines(lvl_Error).size(), 1u);
        EXPECT_TRUE(capture.getLines(lvl_Error)[0].starts_with("Unable to save screenshot: "));
    }
}

TEST_F(ScreenshotTest, AWriteThatFailsGivesTheSystemsReason)
{
    const TempDir folder;
    const ScopedWorkingDirectory cwd(folder.hostName());
    // The first write fails, or one in the middle of the pixels, after the header.
    for (const std::size_t limit : {0, 10 * 1024}) {
        ChildProcess child([&] {
            ConsoleCapture capture;
            runWithFileSizeLimit(limit, saveScreenshot);
            return std::fputs(capture.getText().c_str(), stdout) < 0;
        });
        EXPECT_EQ(child.wait(), 0) << child.standardError();
        EXPECT_EQ(child.standardOutput(),
                  "Unable to save screenshot: " + folder.hostName("file0001.bmp") + ": File too large\n")
            << limit;
        EXPECT_EQ(folder.list(), std::vector<std::string>{}) << limit;
    }
}
