#include "client/screenshot.h"

#include "support/base/child-process.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/scoped-environment.h"
#include "support/base/temp-dir.h"
#include "support/ui/ui-test.h"

#include <cstdio>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

using ScreenshotTest = UITest;

TEST_F(ScreenshotTest, TakesTheFirstNameThatNothingHas)
{
    const TempDir folder;
    const ScopedWorkingDirectory cwd(folder.hostName());
    ConsoleCapture capture;
    folder.write("file0002.bmp", "mine");
    // Not even a folder of that name, a file that cannot be read, nor a link to a disk that is not there is
    // overwritten.
    folder.makeFolder("file0003.bmp");
    folder.write("file0004.bmp", "secret");
    ASSERT_EQ(chmod(folder.hostName("file0004.bmp").c_str(), 0), 0);
    ASSERT_EQ(symlink("/unmounted/file0005.bmp", folder.hostName("file0005.bmp").c_str()), 0);

    saveScreenshot();
    saveScreenshot();
    EXPECT_TRUE(folder.read("file0001.bmp").starts_with("BM"));
    EXPECT_EQ(folder.read("file0002.bmp"), "mine");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.hostName("file0005.bmp")));
    EXPECT_TRUE(folder.read("file0006.bmp").starts_with("BM"));
    EXPECT_EQ(capture.getLines(lvl_Info),
              (ConsoleCapture::Lines{"Screenshot saved as `file0001.bmp'.", "Screenshot saved as `file0006.bmp'."}));
    chmod(folder.hostName("file0004.bmp").c_str(), 0600);
}

TEST_F(ScreenshotTest, AFileThatCannotBeCreatedIsAnError)
{
    // A working folder that has been removed takes no file, whoever asks: root as well.
    const TempDir folder;
    folder.makeFolder("gone");
    const ScopedWorkingDirectory cwd(folder.hostName("gone"));
    ASSERT_EQ(rmdir(folder.hostName("gone").c_str()), 0);
    ConsoleCapture capture;

    saveScreenshot();
    const ConsoleCapture::Lines errors = capture.getLines(lvl_Error);
    ASSERT_EQ(errors.size(), 1u) << capture.getText();
    EXPECT_TRUE(errors[0].starts_with("Unable to save screenshot: ")) << errors[0];
    EXPECT_TRUE(errors[0].ends_with("file0001.bmp: No such file or directory")) << errors[0];
    EXPECT_EQ(folder.list(), std::vector<std::string>{});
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

TEST_F(ScreenshotTest, AFolderThatCannotBeListedIsNamedWithItsReason)
{
    // The user may make files there but not list it, so no name can be told free: say so, not that all are taken.
    const TempDir folder{"folder", TempPlace::open_to_others};
    folder.letOthersIn();
    std::filesystem::permissions(folder.hostName(), std::filesystem::perms(0333));
    const std::optional<std::string> seen = outputOfChild(
        [&] {
            const ScopedWorkingDirectory cwd(folder.hostName());
            ConsoleCapture capture;
            saveScreenshot();
            return capture.getText();
        },
        getRestrictedUser());
    std::filesystem::permissions(folder.hostName(), std::filesystem::perms(0755));
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, "Unable to save screenshot: " + folder.hostName() + ": Permission denied\n");
    EXPECT_EQ(folder.list(), std::vector<std::string>{});
}
