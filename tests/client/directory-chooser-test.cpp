/*
 * Checks the folder list used to choose a game directory: which lines it has, what entering a line
 * or going up does, and what stays when a folder or file cannot be read. Tests lay out real
 * folders below a fresh temporary root, build a chooser on one of them and compare its lines, its
 * current line and its directory. A chooser reads its folder when it is built, so files have to be
 * in place before. hostName() gives paths for the system and for error messages, internalName()
 * the form that directories report.
 */
#include "client/directory-chooser.h"

#include "support/base/child-process.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/file-problem.h"
#include "support/base/temp-dir.h"
#include "support/host-faults.h"
#include "support/ui/ui-test.h"

#include <filesystem>

#include <sys/stat.h>

namespace {

/// A "gamestat.dat" of `size` bytes whose slot 1 holds `first_name` and the others nothing.
std::vector<uint8_t> makeGameStat(size_t size, const std::string& first_name)
{
    // The name goes to offset 184 without a bounds check, so `size` must be at least 184 plus its
    // length: 204 for 20 letters.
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

    // Open to others because one test enters it from a child process of another user.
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
    // 1648 bytes is the smallest size that counts as slots; with one byte less the folder is
    // listed like any other.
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
            // The way up, eight slots at 1 to 8, the content line at 9 and one line after it. The
            // padding of a name is cut, and an empty slot keeps just the leading space.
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
    // Going up from the content skips the slots of the same folder and lands in the parent, where
    // the folder is the current line. Entering it from there shows the slots again.
    chooser.goUp();
    EXPECT_EQ(currentName(chooser), "root");
    chooser.enterCurrent();
    EXPECT_EQ(listNames(chooser).size(), 11u);
}

TEST_F(DirectoryChooserTest, AFolderThatCannotBeEnteredListsTheFolderAgainAtItsTop)
{
    root.write("gamestat.dat", makeGameStat(1648, "Lost"));
    WDirectoryChooser chooser(root.directory(), false, 10);
    const std::vector<std::string> before = listNames(chooser);
    int reloads = 0;
    // Connected after construction, so the first listing is not counted.
    chooser.sig_dir_change.add([&] { ++reloads; });

    // Slot 1's folder does not exist.
    chooser.setCurrent(1, +1);
    chooser.enterCurrent();
    EXPECT_EQ(listNames(chooser), before);
    EXPECT_EQ(chooser.getCurrent(), 0);
    // The signal is raised although the lines are the same, as the list was rebuilt.
    EXPECT_EQ(reloads, 1);
}

TEST_F(DirectoryChooserTest, AFolderThatCannotBeListedIsNamedAndTheListStays)
{
    root.makeFolder("outer/inner/deep");
    root.write("file.dat", "x");
    WDirectoryChooser chooser(root.directory("outer/inner"), false, 10);
    int reloads = 0;
    chooser.sig_dir_change.add([&] { ++reloads; });
    // The new folder has to be listed before anything is replaced; otherwise a failure would leave
    // the directory, the lines and the signal out of step.
    const auto stays = [&](const std::string& what) {
        EXPECT_EQ(chooser.getDirectory()->getDirectoryName(), root.internalName("outer/inner")) << what;
        EXPECT_EQ(listNames(chooser), (std::vector<std::string>{"[Up one level]", "deep", "[Other Places]"})) << what;
        EXPECT_EQ(reloads, 0) << what;
    };

    EXPECT_EQ(fileProblemOf([&] { chooser.setDirectory(root.directory("missing")); }),
              root.hostName("missing") + ": No such file or directory");
    stays("missing");
    EXPECT_EQ(fileProblemOf([&] { chooser.setDirectory(root.directory("file.dat")); }),
              root.hostName("file.dat") + ": Not a directory");
    stays("file");

    // The parent went while it was listed.
    std::filesystem::rename(root.hostName("outer"), root.hostName("moved"));
    // Going up looks for outer by its old path. The lines already read do not need the disk, so
    // they survive the rename.
    EXPECT_EQ(fileProblemOf([&] { chooser.goUp(); }), root.hostName("outer") + ": No such file or directory");
    stays("parent");
}

TEST_F(DirectoryChooserTest, GameSlotsThatCannotBeReadAreNamedAndTheFolderIsListed)
{
    root.makeFolder("vpwork2");
    root.write("gamestat.dat", makeGameStat(1648, "Lost"));
    const std::vector<std::string> plain = {"[Up one level]", "vpwork2", "[Other Places]"};
    const std::string problem = root.hostName("gamestat.dat") + ": Input/output error";
    // The first byte and the last one of the slots.
    for (const size_t fail_at : {0, 1647}) {
        // Has to exist before the chooser, which reports the problem while it is being built.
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
    // Goes up by entering the line, which reads the broken file of the parent.
    chooser.enterCurrent();
    EXPECT_EQ(chooser.getDirectory()->getDirectoryName(), root.internalName());
    EXPECT_EQ(listNames(chooser), plain);
    EXPECT_TRUE(capture.contains(problem)) << capture.getText();
}

TEST_F(DirectoryChooserTest, StartsInTheParentWithTheGameCurrent)
{
    // Sorts before the game, so the right line is not simply the first folder.
    root.makeFolder("a");
    root.makeFolder("game");
    WDirectoryChooser chooser(root.directory("game"), true, 10);
    EXPECT_EQ(chooser.getDirectory()->getDirectoryName(), root.internalName());
    EXPECT_EQ(currentName(chooser), "game");
}

TEST_F(DirectoryChooserTest, AnUnreadableParentFallsBackToTheFolderItself)
{
    root.makeFolder("locked/game");
    // With 0311 others may pass through the folder to locked/game but not list it. The child runs
    // as a restricted user, because a superuser would not be stopped by these bits.
    ASSERT_EQ(chmod(root.hostName("locked").c_str(), 0311), 0);
    root.letOthersIn();
    const std::optional<std::string> seen = outputOfChild(
        [&] {
            const WDirectoryChooser chooser(root.directory("locked/game"), true, 10);
            // The child hands back one text, so both answers are joined by a line break: where the
            // chooser started, and the problem of listing the locked folder itself.
            return std::string(chooser.getDirectory()->getDirectoryName().c_str()) + "\n"
                   + fileProblemOf([&] { const WDirectoryChooser itself(root.directory("locked"), false, 10); });
        },
        getRestrictedUser());
    // Restored before the ASSERT, which may leave the test: without read permission the folder
    // could not be cleared away.
    chmod(root.hostName("locked").c_str(), 0755);
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, std::string(root.internalName("locked/game").c_str()) + "\n" + root.hostName("locked")
                         + ": Permission denied");
}

TEST_F(DirectoryChooserTest, AFolderToStartInThatCannotBeListedIsNamed)
{
    root.makeFolder("game");
    root.write("file.dat", "x");
    const struct {
        const char* folder;
        bool select_in_parent;
        const char* reason;
    } cases[] = {
        {"missing", false, ": No such file or directory"},
        {"file.dat", false, ": Not a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            fileProblemOf([&] { const WDirectoryChooser chooser(root.directory(c.folder), c.select_in_parent, 10); }),
            root.hostName(c.folder) + c.reason)
            << c.folder << " " << c.select_in_parent;
    }

    // A listing that fails once: of the parent, which leaves the folder itself, or of the folder.
    const auto listed = [&](bool select_in_parent) {
        return answerWhileEachListingFails([&] {
            std::string name;
            const std::string problem = fileProblemOf([&] {
                const WDirectoryChooser chooser(root.directory("game"), select_in_parent, 10);
                name = chooser.getDirectory()->getDirectoryName().c_str();
            });
            // If the constructor throws, `name` was never set and the problem is the answer.
            return name.empty() ? problem : name;
        });
    };
    const std::string game = root.internalName("game").c_str();
    const std::string failed = root.hostName("game") + ": Input/output error";
    // Exactly one failing listing may change the answer. With three answers, say parent, game,
    // parent, the game counts 1 and the front one 2, which is 3 - 1.
    const std::vector<std::string> in_parent = listed(true);
    EXPECT_EQ(in_parent.front(), root.internalName().c_str());
    EXPECT_EQ(std::count(in_parent.begin(), in_parent.end(), game), 1) << testing::PrintToString(in_parent);
    EXPECT_EQ(std::count(in_parent.begin(), in_parent.end(), in_parent.front()), in_parent.size() - 1);
    const std::vector<std::string> itself = listed(false);
    // Here there is no other folder to fall back to, so the failing run gives the problem instead.
    EXPECT_EQ(std::count(itself.begin(), itself.end(), failed), 1) << testing::PrintToString(itself);
    EXPECT_EQ(std::count(itself.begin(), itself.end(), game), itself.size() - 1);

    // Nothing lists the places.
    const WDirectoryChooser places(nullptr, false, 10);
    EXPECT_FALSE(places.getDirectory());
    EXPECT_EQ(listNames(places), std::vector<std::string>{"/"});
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

    // There is nothing above the places, so no list is made and the count stays.
    chooser.goUp();
    EXPECT_EQ(reloads, 1);

    chooser.enterCurrent();
    // The root of the file system has no parent, so it gets no way up, and going up from it does
    // nothing. The second reload came from entering it.
    EXPECT_FALSE(chooser.getDirectory()->getParentDirectory());
    EXPECT_NE(listNames(chooser).front(), "[Up one level]");
    chooser.goUp();
    EXPECT_EQ(reloads, 2);
}
