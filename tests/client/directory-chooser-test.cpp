#include "client/directory-chooser.h"

#include "support/base/child-process.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/temp-dir.h"
#include "support/ui/ui-test.h"

#include <filesystem>

#include <sys/stat.h>

namespace {

/// A "gamestat.dat" of `size` bytes whose slot 1 holds `first_name` and the others nothing.
std::vector<uint8_t> makeGameStat(size_t size, const std::string& first_name)
{
    std::vector<uint8_t> bytes(size, 0);
    std::copy(first_name.begin(), first_name.end(), bytes.begin() + 184);
    return bytes;
}

class DirectoryChooserTest : public UITest {
protected:
    std::vector<std::string> listNames(const WDirectoryChooser& chooser) const
    {
        std::vector<std::string> names;
        for (const auto& entry : chooser.getEntries()) {
            names.emplace_back(entry.name.c_str(), entry.name.size());
        }
        return names;
    }

    std::string currentName(const WDirectoryChooser& chooser) const
    {
        return chooser.getEntries().at(chooser.getCurrent()).name.c_str();
    }

    const TempDir root{"root", TempPlace::open_to_others};
};

} // namespace

TEST_F(DirectoryChooserTest, ListsSubdirectoriesByNameWithTheWaysOut)
{
    for (const char* name : {"beta", "Alpha", "gamma"}) {
        root.makeFolder(name);
    }
    root.write("file.dat", "x");
    // A link to a folder is one; links that lead nowhere cannot be entered, and are not listed.
    std::filesystem::create_directory_symlink("gamma", root.hostName("delta"));
    std::filesystem::create_directory_symlink("/unmounted/gone", root.hostName("gone"));
    std::filesystem::create_directory_symlink("loop", root.hostName("loop"));
    WDirectoryChooser chooser(root.directory(), false, 10);
    EXPECT_EQ(listNames(chooser),
              (std::vector<std::string>{"[Up one level]", "Alpha", "beta", "delta", "gamma", "[Other Places]"}));
    EXPECT_EQ(chooser.getCurrent(), 0);
    EXPECT_FALSE(chooser.getSelectedDirectory());

    chooser.setCurrent(2, +1);
    EXPECT_EQ(chooser.getSelectedDirectory()->getDirectoryName(), root.internalName("beta"));
    chooser.enterCurrent();
    EXPECT_EQ(chooser.getDirectory()->getDirectoryName(), root.internalName("beta"));
    EXPECT_EQ(currentName(chooser), "[Up one level]");

    // Back up, the directory just left is the current line.
    chooser.goUp();
    EXPECT_EQ(chooser.getDirectory()->getDirectoryName(), root.internalName());
    EXPECT_EQ(currentName(chooser), "beta");
}

TEST_F(DirectoryChooserTest, ShowsTheGameSlotsOfAClientDirectory)
{
    const struct {
        size_t size;
        bool slots;
    } cases[] = {{1647, false}, {1648, true}, {2000, true}};
    root.makeFolder("vpwork2");
    for (const auto& c : cases) {
        root.write("gamestat.dat", makeGameStat(c.size, "ABC   "));
        WDirectoryChooser chooser(root.directory(), false, 10);
        const std::vector<std::string> names = listNames(chooser);
        if (c.slots) {
            ASSERT_EQ(names.size(), 11u) << c.size;
            EXPECT_EQ(names[1], " ABC");
            EXPECT_EQ(names[2], " ");
            EXPECT_EQ(names[9], "[Directory Content]");
        } else {
            EXPECT_EQ(names, (std::vector<std::string>{"[Up one level]", "vpwork2", "[Other Places]"})) << c.size;
        }
    }

    // A name that fills its field has no end mark.
    root.write("gamestat.dat", makeGameStat(1648, "ABCDEFGHIJKLMNOPQRST"));
    WDirectoryChooser chooser(root.directory(), false, 10);
    EXPECT_EQ(listNames(chooser)[1], " ABCDEFGHIJKLMNOPQRST");

    // The content of such a directory, and back to its slots from its parent.
    chooser.setCurrent(9, +1);
    chooser.enterCurrent();
    EXPECT_EQ(listNames(chooser), (std::vector<std::string>{"[Up one level]", "vpwork2", "[Other Places]"}));
    chooser.goUp();
    EXPECT_EQ(currentName(chooser), "root");
    chooser.enterCurrent();
    EXPECT_EQ(listNames(chooser).size(), 11u);
}

TEST_F(DirectoryChooserTest, AFolderThatCannotBeListedKeepsTheList)
{
    root.write("gamestat.dat", makeGameStat(1648, "Lost"));
    WDirectoryChooser chooser(root.directory(), false, 10);
    const std::vector<std::string> before = listNames(chooser);

    // Slot 1's folder does not exist.
    chooser.setCurrent(1, +1);
    chooser.enterCurrent();
    EXPECT_EQ(listNames(chooser), before);
    EXPECT_EQ(chooser.getCurrent(), 1);

    chooser.setDirectory(root.directory("missing"));
    EXPECT_EQ(chooser.getDirectory()->getDirectoryName(), root.internalName());
}

TEST_F(DirectoryChooserTest, GameSlotsThatCannotBeReadAreNamedAndTheFolderIsListed)
{
    root.makeFolder("vpwork2");
    root.write("gamestat.dat", makeGameStat(1648, "Lost"));
    const std::vector<std::string> plain = {"[Up one level]", "vpwork2", "[Other Places]"};
    const std::string problem = root.hostName("gamestat.dat") + ": Input/output error";
    // The first byte and the last one of the slots.
    for (const size_t fail_at : {0, 1647}) {
        ConsoleCapture capture;
        WDirectoryChooser chooser(new FailingDirectory(root.directory(), "gamestat.dat", fail_at), false, 10);
        EXPECT_EQ(listNames(chooser), plain) << fail_at;
        EXPECT_TRUE(capture.contains(problem)) << fail_at << capture.getText();
    }

    // A failing disk: reading this link gives EIO at once. The folder can be entered from below too.
    root.remove("gamestat.dat");
    std::filesystem::create_symlink("/proc/self/mem", root.hostName("gamestat.dat"));
    ConsoleCapture capture;
    WDirectoryChooser chooser(root.directory("vpwork2"), false, 10);
    ASSERT_EQ(currentName(chooser), "[Up one level]");
    chooser.enterCurrent();
    EXPECT_EQ(chooser.getDirectory()->getDirectoryName(), root.internalName());
    EXPECT_EQ(listNames(chooser), plain);
    EXPECT_TRUE(capture.contains(problem)) << capture.getText();
}

TEST_F(DirectoryChooserTest, StartsInTheParentWithTheGameCurrent)
{
    root.makeFolder("a");
    root.makeFolder("game");
    WDirectoryChooser chooser(root.directory("game"), true, 10);
    EXPECT_EQ(chooser.getDirectory()->getDirectoryName(), root.internalName());
    EXPECT_EQ(currentName(chooser), "game");
}

TEST_F(DirectoryChooserTest, AnUnreadableParentFallsBackToTheFolderItself)
{
    root.makeFolder("locked/game");
    ASSERT_EQ(chmod(root.hostName("locked").c_str(), 0311), 0);
    root.letOthersIn();
    const std::optional<std::string> seen = outputOfChild(
        [&] {
            const WDirectoryChooser chooser(root.directory("locked/game"), true, 10);
            return std::string(chooser.getDirectory()->getDirectoryName().c_str());
        },
        getRestrictedUser());
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, root.internalName("locked/game").c_str());

    // A folder that is missing altogether leaves the places.
    WDirectoryChooser chooser(root.directory("missing"), false, 10);
    EXPECT_FALSE(chooser.getDirectory());
    EXPECT_EQ(listNames(chooser), std::vector<std::string>{"/"});
    chmod(root.hostName("locked").c_str(), 0755);
}

TEST_F(DirectoryChooserTest, PlacesLeadBackToTheRoot)
{
    WDirectoryChooser chooser(root.directory(), false, 10);
    int reloads = 0;
    chooser.sig_dir_change.add([&] { ++reloads; });

    chooser.setCurrent(chooser.getSize() - 1, -1);
    chooser.enterCurrent();
    EXPECT_FALSE(chooser.getDirectory());
    EXPECT_EQ(listNames(chooser), std::vector<std::string>{"/"});
    EXPECT_EQ(chooser.getSelectedDirectory()->getTitle(), "/");
    EXPECT_EQ(reloads, 1);

    chooser.goUp();
    EXPECT_EQ(reloads, 1);

    chooser.enterCurrent();
    EXPECT_FALSE(chooser.getDirectory()->getParentDirectory());
    EXPECT_NE(listNames(chooser).front(), "[Up one level]");
    chooser.goUp();
    EXPECT_EQ(reloads, 2);
}
