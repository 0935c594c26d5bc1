/*
 * Tests folders, their entries and search lists on a real temporary folder. Names are found
 * whatever their case, so a lookup may need a listing, and much of the code makes that listing or
 * an open fail: by permissions, links, lack of descriptors or injected faults. The rule behind
 * those tests is that a name is missing only if the look could rule it out; otherwise the entry is
 * broken, its reason is kept, and a search list does not go on to a later folder. Tests that
 * depend on permissions or limits run their lookups in a child process and compare its output.
 */
#include "io/directory.h"
#include "io/host-name.h"
#include "io/multi-directory.h"

#include "support/base/child-process.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/file-problem.h"
#include "support/base/scoped-environment.h"
#include "support/base/stream-text.h"
#include "support/base/temp-dir.h"
#include "support/host-faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <type_traits>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

/// "title=content" for each file and "title/" for each directory, sorted.
Names describeEntries(Directory& directory)
{
    Names lines;
    for (const auto entries = directory.getDirectoryEntries(); entries->hasMore();) {
        const Ptr<DirectoryEntry> entry = entries->getNext();
        const bool is_file = entry->getFileType() == ft_File;
        // An entry is opened through itself and not by its title, so a listing also proves that
        // each file found can be read. Whatever is not a plain file gets the slash.
        lines.push_back(entry->getTitle().c_str() + (is_file ? "=" + readText(*entry->openFile(om_Read)) : "/"));
    }
    // The host lists names in no fixed order.
    std::sort(lines.begin(), lines.end());
    return lines;
}

class DirectoryTest : public testing::Test {
protected:
    // The name need not exist: the entry then has the type ft_Unknown and can still be used to
    // create something.
    Ptr<DirectoryEntry> entry(const char* name) { return directory->getDirectoryEntryByName(name); }

    // The order of the names is the order of the search.
    Ptr<MultiDirectory> searchList(const Names& names)
    {
        const Ptr<MultiDirectory> list = new MultiDirectory;
        for (const std::string& name : names) {
            list->addDirectory(dir.directory(name));
        }
        return list;
    }

    // The name holds a letter outside ASCII and a colon, so each path in these tests passes
    // through the conversion between host names and internal ones.
    const TempDir dir{"Gäme:1", TempPlace::open_to_others};
    const Ptr<Directory> directory = dir.directory();
};

/// A folder that says nothing of how it opens a file.
class FolderWithoutAnOpen : public Directory {
public:
    // Lookup, listing, parent and name are all defined here, so the class stays abstract only as
    // long as some way of opening is left for each folder to define.
    Ptr<DirectoryEntry> getDirectoryEntryByName(const simple_string&) override { return {}; }
    Ptr<Enumeration<Ptr<DirectoryEntry>>> getDirectoryEntries() override { return {}; }
    Ptr<Directory> getParentDirectory() override { return {}; }
    simple_string getDirectoryName() override { return {}; }
};

// A default open would look at the name first and then open it: a second look, which can find otherwise.
static_assert(std::is_abstract_v<FolderWithoutAnOpen>, "every kind of folder opens its files as it looks them up");

} // namespace

TEST_F(DirectoryTest, FindsFilesWhateverTheirCase)
{
    dir.write("VCR1.DAT", "fight");
    dir.write("SUB/RACE.NM", "names");
    EXPECT_EQ(readText(*directory->openFile("vcr1.dat", om_Read)), "fight");
    EXPECT_EQ(readText(*directory->openSubdirectory("sub")->openFile("race.nm", om_Read)), "names");
    EXPECT_EQ(entry("vcr1.dat")->getFileSize(), 5);
    EXPECT_EQ(entry("sub")->getFileType(), ft_Directory);
    // A folder in the way gives null here, where openFile() would throw.
    EXPECT_FALSE(directory->tryOpenFile("sub", om_Read));
    // Nothing matches, so the error gives the name as it was asked for.
    EXPECT_EQ(fileProblemOf<FileOpenException>([&] { directory->openFile("vcr2.dat", om_Read); }),
              dir.hostName("vcr2.dat") + ": No such file or directory");
}

TEST_F(DirectoryTest, ListsAndOpensAnyName)
{
    EXPECT_EQ(describeEntries(*directory), Names{});

    Names expected{"sub:dir/"};
    dir.makeFolder("sub:dir");
    // These names would be easy to mangle: some hold a drive letter or a backslash, which mean
    // something in internal names, and one is no valid UTF-8. ":" and U+F03A stand side by side,
    // so giving both the same name would lose a file.
    for (const std::string name : {".hidden", "...", "C:x", "a\\b", "..\\up", "G\xE4me", "dot.", "\uF03A", ":", "🚀"}) {
        dir.write(name, name);
        expected.push_back(name + "=" + name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(describeEntries(*directory), expected);

    // The missing folder can be named without an error; the listing is what fails.
    EXPECT_EQ(fileProblemOf<FileOpenException>([&] { dir.directory("gone")->getDirectoryEntries(); }),
              dir.hostName("gone") + ": No such file or directory");
}

TEST_F(DirectoryTest, ClimbsToTheRoot)
{
    EXPECT_EQ(directory->getTitle(), "Gäme:1");
    std::string path;
    Ptr<Directory> current = directory;
    // Stops at the folder without a parent. Its own title is left out of the path, since each step
    // already puts a slash in front.
    for (; current->getParentDirectory(); current = current->getParentDirectory()) {
        path.insert(0, std::string("/") + current->getTitle().c_str());
    }
    EXPECT_EQ(path, dir.hostName());

    const auto roots = getRootDirectories();
    const Ptr<Directory> root = roots->getNext();
    // There is exactly one root, which the host calls "/" and the internal names call "C:\".
    EXPECT_FALSE(roots->hasMore());
    EXPECT_EQ(root->getTitle(), "/");
    EXPECT_EQ(root->getDirectoryName(), current->getDirectoryName());
    EXPECT_TRUE(root->getDirectoryEntries()->hasMore());
    // Host names of one and two letters below the root are the shortest ones, where cutting off
    // the last part must still leave the root's backslash.
    for (const char* name : {"/a", "/ab"}) {
        EXPECT_EQ(openDirectory(fromHostName(name))->getParentDirectory()->getDirectoryName(), "C:\\");
    }
}

TEST_F(DirectoryTest, RelativeNamesStartAtTheWorkingDirectory)
{
    dir.makeFolder("work");
    dir.write("GAME/f", "content");
    const ScopedWorkingDirectory in_work(dir.hostName("work"));

    EXPECT_EQ(getCurrentDirectory(), dir.internalName("work"));
    EXPECT_EQ(getAbsolutePathName("../game"), dir.internalName("game"));
    EXPECT_EQ(getAbsolutePathName(""), dir.internalName("work"));
    // A drive without a backslash is relative to the working directory, whereas the next name,
    // with a backslash and no drive, starts at the root.
    EXPECT_EQ(getAbsolutePathName("C:x"), dir.internalName("work/x"));
    EXPECT_EQ(getAbsolutePathName("\\x"), "C:\\x");
    EXPECT_EQ(getAbsolutePathName("C:/x/../y"), "C:\\y");
    EXPECT_EQ(openDirectory("games")->getParentDirectory()->getDirectoryName(), dir.internalName("work"));
    EXPECT_EQ(describeEntries(*openDirectory(fromHostName("../game"))), Names{"f=content"});

    // The process now stands in a folder that no longer exists. Its name falls back to ".", which
    // has no parent to climb to.
    dir.remove("work");
    EXPECT_EQ(getCurrentDirectory(), ".");
    EXPECT_FALSE(openDirectory(".")->getParentDirectory());
}

TEST_F(DirectoryTest, AnEntryAsksUntilItLearnsSomething)
{
    // Made before the file exists. Finding nothing is not remembered, so the same entry sees the
    // file once it has been written.
    const Ptr<DirectoryEntry> file = entry("f");
    EXPECT_EQ(file->getFileType(), ft_Unknown);
    EXPECT_EQ(file->getFileSize(), -1);
    dir.write("f", "abc");
    EXPECT_EQ(file->getFileSize(), 3);
    dir.write("f", "longer");
    // The size is now 6, but the entry keeps the first answer it got. Only erasing through the
    // entry makes it forget.
    EXPECT_EQ(file->getFileSize(), 3);
    file->erase();
    EXPECT_EQ(file->getFileType(), ft_Unknown);
}

TEST_F(DirectoryTest, TellsWhetherItCanBeListed)
{
    dir.write("SUB/file", "");
    // "sub" finds SUB, so the check follows the same rule for case as an open does.
    const struct {
        const char* name;
        std::string problem;
    } cases[] = {
        {"sub", "nothing thrown"},
        {"gone", dir.hostName("gone") + ": No such file or directory"},
        {"sub/file", dir.hostName("sub/file") + ": Not a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileProblemOf<FileOpenException>([&] { dir.directory(c.name)->checkListable(); }), c.problem)
            << c.name;
    }
}

TEST_F(DirectoryTest, CreatesAndErases)
{
    const Ptr<DirectoryEntry> folder = entry("New");
    folder->createAsDirectory();
    EXPECT_EQ(folder->getFileType(), ft_Directory);
    // "NEW" matches the folder "New", so no second folder that differs only in case is made. The
    // error still gives the name as asked.
    EXPECT_EQ(fileProblemOf<FileIOException>([&] { entry("NEW")->createAsDirectory(); }),
              dir.hostName("NEW") + ": File exists");
    dir.write("taken", "a file");
    // A file in the way gets another reason than a folder, as it could not serve as the folder
    // that was wanted.
    EXPECT_EQ(fileProblemOf<FileIOException>([&] { entry("TAKEN")->createAsDirectory(); }),
              dir.hostName("TAKEN") + ": Not a directory");
    directory->erase("taken");
    // A link in the way is named with the reason why it leads to no folder.
    const struct {
        const char *name, *target, *reason;
    } links[] = {
        {"dangling", "/unmounted/disk/settings", "No such file or directory"},
        {"loop", "loop", "Too many levels of symbolic links"},
    };
    // Each link is erased by its own name although it leads nowhere, so erasing must act on the
    // link and not on its target.
    for (const auto& link : links) {
        std::filesystem::create_symlink(link.target, dir.hostName(link.name));
        EXPECT_EQ(fileProblemOf<FileIOException>([&] { entry(link.name)->createAsDirectory(); }),
                  dir.hostName(link.name) + ": " + link.reason);
        directory->erase(link.name);
    }

    // The stream is dropped at once, which leaves an empty file and so a folder that cannot be
    // erased.
    folder->openDirectory()->openFile("F", om_Create);
    EXPECT_EQ(dir.list("New"), Names{"F"});
    EXPECT_EQ(fileProblemOf<FileIOException>([&] { folder->erase(); }), dir.hostName("New") + ": Directory not empty");

    folder->openDirectory()->erase("f");
    // The second call finds nothing left and says so by its result instead of an exception.
    EXPECT_TRUE(directory->tryErase("new"));
    EXPECT_FALSE(directory->tryErase("new"));
    EXPECT_EQ(dir.list(), Names{});
}

TEST_F(DirectoryTest, RenamesWithoutOverwriting)
{
    // Some file systems, NFS among them, cannot check and rename in one go, and refuse to be asked.
    for (const bool checks_in_one_go : {true, false}) {
        const std::string folder = checks_in_one_go ? "local" : "share";
        dir.write(folder + "/A", "a");
        dir.write(folder + "/B", "b");
        const Ptr<Directory> parent = dir.directory(folder);
        // Lives for one round only, so the refusal set for "share" cannot reach a later rename.
        HostFaults faults;
        if (!checks_in_one_go) {
            faults.refuseRenamesWithoutReplacing();
        }
        const Ptr<DirectoryEntry> file = parent->getDirectoryEntryByName("a");
        EXPECT_EQ(file->getFileType(), ft_File);
        // The target "b" matches the existing "B", and renaming onto it would put two names side
        // by side that differ only in case.
        EXPECT_EQ(fileProblemOf<FileIOException>([&] { file->renameTo("b"); }),
                  dir.hostName(folder + "/a") + ": File exists");

        file->renameTo("c");
        // Here the match for the new name is the file itself, so changing only its case is
        // allowed, and so is the rename to the very same name after it.
        parent->getDirectoryEntryByName("B")->renameTo("b");
        parent->getDirectoryEntryByName("b")->renameTo("b");

        EXPECT_EQ(describeEntries(*parent), (Names{"b=b", "c=a"})) << folder;
        // The entry still stands for "a", which has moved to "c". It has dropped what it knew, and
        // a further rename finds no source.
        EXPECT_EQ(file->getFileType(), ft_Unknown);
        EXPECT_THROW(file->renameTo("a"), FileIOException);
        // Shows that the host really was asked and did refuse in the second round, so that the
        // results above came from the other way of renaming.
        EXPECT_EQ(faults.getRefusedRenameCount(), checks_in_one_go ? 0 : 3);
    }
}

TEST_F(DirectoryTest, ASearchListPrefersEarlierDirectories)
{
    dir.write("game/RACE.NM", "game");
    dir.write("game/both", "game");
    // A folder that hides the file of the same name in specs/: the search stops at the first match
    // even if it cannot be opened as a file.
    dir.makeFolder("game/blocked");
    dir.makeFolder("empty");
    for (const std::string name : {"race.nm", "both", "blocked", "only"}) {
        dir.write("specs/" + name, "specs");
    }
    const Ptr<MultiDirectory> list = searchList({"game", "empty", "specs"});

    EXPECT_EQ(readText(*list->openFile("race.nm", om_Read)), "game");
    EXPECT_EQ(readText(*list->openFile("only", om_Read)), "specs");
    EXPECT_FALSE(list->tryOpenFile("blocked", om_Read));
    // The listing merges by exact name, so "both" appears once with the earlier content, while
    // RACE.NM and race.nm both appear. A lookup of either would give the one in game/.
    EXPECT_EQ(describeEntries(*list), (Names{"RACE.NM=game", "blocked/", "both=game", "only=specs", "race.nm=specs"}));
}

TEST_F(DirectoryTest, AnOptionalFileThatIsThereButCannotBeOpenedIsNamed)
{
    dir.makeFolder("game/DCONFIG.SRC");
    dir.write("specs/dconfig.src", "hidden by the folder");
    dir.write("specs/Race.NM", "names");
    // Where no FIFO can be made the test is skipped, since its second half would have nothing to
    // refuse.
    if (const std::string refused = dir.makeFifo("game/pipe"); !refused.empty()) {
        GTEST_SKIP() << "this file system has no FIFOs: " << refused;
    }
    const Ptr<MultiDirectory> list = searchList({"game", "specs"});
    const ConsoleCapture console;

    EXPECT_EQ(readText(*list->openFileFor(fr_GameOptional, "race.nm")), "names");
    // A file that is in no folder gives null without a word, because an optional file may well be
    // missing.
    EXPECT_FALSE(list->openFileFor(fr_GameOptional, "missing"));
    EXPECT_TRUE(console.empty()) << console.getText();

    // The folder game/DCONFIG.SRC stops the search before specs/, and the warning tells the user
    // why the file there has no effect.
    EXPECT_FALSE(list->openFileFor(fr_GameOptional, "dconfig.src"));
    // A plain open of a FIFO for reading waits until something writes to it, so its type has to be
    // known without such a wait.
    EXPECT_FALSE(list->openFileFor(fr_GameOptional, "pipe"));
    EXPECT_EQ(console.getLines(lvl_Warning), (Names{
                                                 dir.hostName("game/dconfig.src")
                                                     + ": Not a regular file -- file has "
                                                       "been ignored",
                                                 dir.hostName("game/pipe")
                                                     + ": Not a regular file -- file has been "
                                                       "ignored",
                                             }));
}

TEST_F(DirectoryTest, ANameThatIsThereButCannotBeLookedUpStopsTheSearch)
{
    dir.makeFolder("game");
    const auto link = [&](const std::string& name, const char* target) {
        std::filesystem::create_symlink(target, dir.hostName("game/" + name));
    };
    link("loop", "loop");
    // These two lead to each other, where "loop" leads to itself.
    link("circle", "round");
    link("round", "circle");
    link("dangling", "/unmounted/disk/file");
    // The name is looked up as race.nm, so a broken link must also be found when its case differs.
    link("RACE.NM", "gone/race.nm");
    const struct {
        const char* name;
        const char* reason; ///< None for a name that game/ does not hold.
    } cases[] = {
        {"loop", "Too many levels of symbolic links"},
        {"circle", "Too many levels of symbolic links"},
        {"dangling", "No such file or directory"},
        {"race.nm", "No such file or directory"},
        {"missing", nullptr},
    };
    // specs/ holds each name, so a search that wrongly went on would succeed and show it.
    for (const auto& c : cases) {
        dir.write(std::string("specs/") + c.name, "specs");
    }
    const Ptr<MultiDirectory> list = searchList({"game", "specs"});
    const ConsoleCapture console;
    Names warnings;
    for (const auto& c : cases) {
        if (c.reason == nullptr) {
            EXPECT_EQ(readText(*list->openForReading(c.name).getFileOrThrow()), "specs");
            continue;
        }
        const Ptr<DirectoryEntry> found = list->getDirectoryEntryByName(c.name);
        EXPECT_EQ(found->getFileType(), ft_Broken) << c.name;
        EXPECT_EQ(found->getFileSize(), -1) << c.name;
        const std::string problem = dir.hostName("game/" + std::string(c.name)) + ": " + c.reason;
        const FileOpening opening = list->openForReading(c.name);
        // The reason may read "No such file or directory", yet the name itself is there. Callers
        // have to ask isMissing() and not judge by the text.
        EXPECT_FALSE(opening.isMissing()) << c.name;
        EXPECT_EQ(fileProblemOf<FileOpenException>([&] { opening.getFileOrThrow(); }), problem);
        EXPECT_FALSE(list->openFileFor(fr_GameOptional, c.name)) << c.name;
        // The reader would return true, so false shows that it was never called.
        EXPECT_FALSE(list->readFileFor(fr_FileStart, c.name, [](Stream&) { return true; })) << c.name;
        // One warning comes from openFileFor() and one from readFileFor(); the lookup and
        // openForReading() add none.
        warnings.insert(warnings.end(), 2, problem + " -- file has been ignored");
    }
    EXPECT_EQ(console.getLines(lvl_Warning), warnings);

    // Below a file there is nothing, and no link either.
    dir.write("file", "");
    // The host refuses a path that goes through a file with another error than for a missing name,
    // but it must count as missing all the same, so specs/ is reached.
    EXPECT_EQ(readText(*searchList({"file", "specs"})->openFile("race.nm", om_Read)), "specs");
}

TEST_F(DirectoryTest, ANameThatAFolderCannotShowIsNoMissingOne)
{
    const std::string denied = "Permission denied";
    const std::string missing = "No such file or directory";
    dir.write("searchable/BEAMSPEC.DAT", "beams");
    dir.write("searchable/race.nm", "names");
    dir.write("searchable/SUB/f", "deep");
    dir.write("readable/RACE.NM", "names");
    dir.write("readable/vcr1.dat", "fight");
    dir.write("open/locked", "secret");
    // May be searched but not listed, listed but not searched, and neither read nor written: by the owner as by others.
    const struct {
        const char* name;
        unsigned mode;
    } modes[] = {{"searchable", 0311}, {"readable", 0644}, {"open/locked", 0}};
    // Set after all files have been written, because the modes would get in the way of writing
    // them.
    for (const auto& m : modes) {
        std::filesystem::permissions(dir.hostName(m.name), std::filesystem::perms(m.mode));
    }
    dir.letOthersIn();
    const struct {
        const char* name;
        char type;
        std::string reason; ///< Of opening it; none where it opens.
    } cases[] = {
        {"searchable/race.nm", ft_File, ""},
        {"SEARCHABLE/race.nm", ft_File, ""},
        {"searchable/beamspec.dat", ft_Broken, denied},
        // Not there, as far as anyone can tell.
        {"searchable/fcodes.usr", ft_Broken, denied},
        {"searchable/sub/f", ft_Broken, denied},
        {"readable/race.nm", ft_Broken, denied},
        {"readable/vcr1.dat", ft_Broken, denied},
        {"open/locked", ft_File, denied},
        {"open/missing", ft_Unknown, missing},
        {"gone/race.nm", ft_Unknown, missing},
    };
    // Gives the type and the problem of a name in one line, for example a type letter followed by
    // "nothing thrown" where the open works.
    const auto describe = [&](const std::string& name) {
        const simple_string path = dir.internalName(name);
        const std::string problem = fileProblemOf<FileOpenException>([&] { openFile(path, om_Read); });
        // The blank has to be a std::string: the type is a single character, and adding it to a
        // plain literal would move a pointer.
        return entry(name.c_str())->getFileType() + std::string(" ") + problem;
    };
    // Runs as a user without special rights, since permissions do not hold back a privileged one.
    // The exact name race.nm opens in a folder that cannot be listed, whereas beamspec.dat would
    // need the listing to find its match.
    const std::optional<std::string> seen = outputOfChild(
        [&] { return linesOf(cases, [&](const auto& c) { return describe(c.name); }); }, getRestrictedUser());
    ASSERT_TRUE(seen);
    // Built from the same table in the same order, so each line of the child's output meets its
    // own case.
    EXPECT_EQ(*seen, linesOf(cases, [&](const auto& c) {
        return c.type + std::string(" ")
               + (c.reason.empty() ? "nothing thrown" : dir.hostName(c.name) + ": " + c.reason);
    }));
}

TEST_F(DirectoryTest, NothingIsMadeBesideAFileThatAFolderCannotShow)
{
    // Creating a name reuses a match, which such a folder may hold unseen. Its exact names can still be changed.
    dir.write("drop/RACE.NM", "names");
    dir.write("drop/BEAMSPEC.DAT", "beams");
    // The file itself may be written by anyone and the folder may be written and searched but not
    // listed. The refusals below therefore do not come from the file's own mode.
    std::filesystem::permissions(dir.hostName("drop/RACE.NM"), std::filesystem::perms(0666));
    std::filesystem::permissions(dir.hostName("drop"), std::filesystem::perms(0333));
    dir.letOthersIn();
    const Ptr<Directory> drop = dir.directory("drop");
    const std::string denied = ": Permission denied";
    // Lower-case names would need a listing to find their match, so creating, saving, erasing and
    // renaming are all refused. The last but one case has an exact source, but its new name may
    // match something unseen. Only saving under the exact name RACE.NM goes through.
    const struct {
        std::function<void()> change;
        std::string problem;
    } cases[] = {
        {[&] { drop->openFile("race.nm", om_Create); }, dir.hostName("drop/race.nm") + denied},
        {[&] { drop->saveFile("race.nm", [](Stream& out) { writeText(out, "lost"); }); },
         dir.hostName("drop/race.nm") + denied},
        {[&] { drop->getDirectoryEntryByName("race.nm")->createAsDirectory(); }, dir.hostName("drop/race.nm") + denied},
        {[&] { drop->erase("beamspec.dat"); }, dir.hostName("drop/beamspec.dat") + denied},
        {[&] { drop->getDirectoryEntryByName("race.nm")->renameTo("x"); }, dir.hostName("drop/race.nm") + denied},
        {[&] { drop->getDirectoryEntryByName("RACE.NM")->renameTo("beamspec.dat"); },
         dir.hostName("drop/RACE.NM") + denied},
        {[&] { drop->saveFile("RACE.NM", [](Stream& out) { writeText(out, "new names"); }); }, "nothing thrown"},
    };
    const std::optional<std::string> seen = outputOfChild(
        [&] { return linesOf(cases, [](const auto& c) { return fileProblemOf(c.change); }); }, getRestrictedUser());
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, linesOf(cases, [](const auto& c) { return c.problem; }));
    // The folder must be listable again before its contents can be checked. No refused call may
    // have left a second file behind.
    std::filesystem::permissions(dir.hostName("drop"), std::filesystem::perms(0755));
    EXPECT_EQ(dir.list("drop"), (Names{"BEAMSPEC.DAT", "RACE.NM"}));
    EXPECT_EQ(dir.read("drop/RACE.NM"), "new names");
    EXPECT_EQ(dir.read("drop/BEAMSPEC.DAT"), "beams");
}

TEST_F(DirectoryTest, ANameThatAFolderCannotShowForWantOfDescriptorsIsNoMissingOne)
{
    // A listing fails for want of descriptors as any other does where the folder is there. Below a file or a link that
    // leads nowhere there is no folder, and so nothing.
    dir.write("game/RACE.NM", "game");
    dir.write("game/vcr1.dat", "fight");
    dir.write("specs/race.nm", "specs");
    std::filesystem::create_symlink("/unmounted/disk/game", dir.hostName("dangling"));
    const Ptr<MultiDirectory> list = searchList({"game", "specs"});
    // Gives one type letter per name, then the letter and the path of what the search list finds.
    const auto look = [&] {
        std::string types;
        for (const char* name :
             {"game/race.nm", "game/vcr1.dat", "gone/race.nm", "game/vcr1.dat/x", "dangling/race.nm"}) {
            types += entry(name)->getFileType();
        }
        const Ptr<DirectoryEntry> found = list->getDirectoryEntryByName("race.nm");
        return types + found->getFileType() + " " + found->getPathName().c_str();
    };
    // The limit holds for the whole process, so it is set in a child and cannot starve the other
    // tests.
    ChildProcess child([&]() -> int {
        // The sanitizers need descriptors to check a type that they have not seen yet.
        look();
        const rlimit few = {64, 64};
        if (setrlimit(RLIMIT_NOFILE, &few) != 0) {
            return 1;
        }
        // Takes descriptors until none is left, so that the next listing has to fail.
        while (dup(STDIN_FILENO) >= 0) {
        }
        const std::string types = look();
        // Gives 0 when the line was written. Standard output is already open and needs no new
        // descriptor.
        return std::puts(types.c_str()) < 0;
    });
    EXPECT_EQ(child.wait(), 0) << child.standardError();
    // race.nm needs a listing to find RACE.NM and is broken, while vcr1.dat is found by its exact
    // name. "gone" is broken too, because its parent cannot be listed to see whether it exists in
    // another case. The search list stays with the broken name in game/ and does not answer from
    // specs/.
    const std::string types{ft_Broken, ft_File, ft_Broken, ft_Unknown, ft_Unknown, ft_Broken};
    EXPECT_EQ(child.standardOutput(), types + " " + dir.internalName("game/race.nm").c_str() + "\n");
}

TEST_F(DirectoryTest, AnOptionalFileThatFailsWhileReadIsTheReadersUnlessOnlyItsStartIsLookedAt)
{
    dir.write("game/gamestat.dat", "slots");
    dir.write("game/vcr1.dat", "battles");
    dir.makeFolder("game/vcr2.dat");
    // The stream gives 2 bytes of gamestat.dat and then fails; other files in the folder are read
    // as usual.
    const Ptr<FailingDirectory> game = new FailingDirectory(dir.directory("game"), "gamestat.dat", 2);
    const std::string problem = dir.hostName("game/gamestat.dat") + ": " + getReadErrorMessage().c_str();
    const ConsoleCapture console;

    const Ptr<Stream> file = game->openFileFor(fr_GameOptional, "gamestat.dat");
    ASSERT_TRUE(file);
    // The file was opened and handed over, so the error now goes to whoever reads it and no
    // warning is printed.
    EXPECT_EQ(fileProblemOf([&] { readText(*file); }), problem);
    EXPECT_TRUE(console.empty()) << console.getText();

    // Makes a reader that asks for a number of bytes and tells whether it got them all.
    const auto readsBytes = [](std::size_t count) {
        return [count](Stream& stream) {
            std::vector<char> bytes(count);
            return stream.read(bytes.data(), count) == count;
        };
    };
    EXPECT_TRUE(game->readFileFor(fr_FileStart, "gamestat.dat", readsBytes(2)));
    // The third byte fails inside readFileFor(), which turns the error into a warning and a plain
    // false.
    EXPECT_FALSE(game->readFileFor(fr_FileStart, "gamestat.dat", readsBytes(3)));
    EXPECT_TRUE(game->readFileFor(fr_FileStart, "vcr1.dat", readsBytes(3)));
    EXPECT_FALSE(game->readFileFor(fr_FileStart, "vcr2.dat", readsBytes(3)));
    // A missing file gives false as well but no warning, which is why only two are expected below.
    EXPECT_FALSE(game->readFileFor(fr_FileStart, "vcr3.dat", readsBytes(3)));
    EXPECT_EQ(console.getLines(lvl_Warning), (Names{
                                                 problem + " -- file has been ignored",
                                                 dir.hostName("game/vcr2.dat")
                                                     + ": Not a regular file -- file has "
                                                       "been ignored",
                                             }));
}

TEST_F(DirectoryTest, EveryOpenerAnswersFromTheLookThatDecides)
{
    // A listing that fails for a moment leaves one look unable to tell whether the game folder holds a name. The
    // answer is then that look's reason, or, where another look decides, the plain one; never "not there" for a name
    // that the look could not rule out, nor for a file that specs/ would give.
    dir.write("game/RACE.NM", "game names");
    dir.write("specs/race.nm", "specs names");
    dir.write("specs/torpspec.dat", "specs torpedoes");
    const Ptr<MultiDirectory> list = searchList({"game", "specs"});
    const auto textOrNull = [](const Ptr<Stream>& file) { return file ? readText(*file) : std::string("null"); };
    const struct {
        const char* opener;
        std::function<std::string(const char*)> open;
        bool is_silent = false; ///< It gives null for whatever goes wrong.
    } openers[] = {
        {"openFile", [&](const char* name) { return readText(*list->openFile(name, om_Read)); }},
        {"tryOpenFile", [&](const char* name) { return textOrNull(list->tryOpenFile(name, om_Read)); }, true},
        {"openForReading", [&](const char* name) { return readText(*list->openForReading(name).getFileOrThrow()); }},
        {"the game's optional files",
         [&](const char* name) { return textOrNull(list->openFileFor(fr_GameOptional, name)); }},
        {"a look into a file",
         [&](const char* name) {
             std::string text = "false";
             // The answer is kept by assigning it inside the condition. If the reader is not
             // called, the text stays "false".
             list->readFileFor(fr_FileStart, name, [&](Stream& file) { return !(text = readText(file)).empty(); });
             return text;
         }},
        {"the entry's type, then its open",
         [&](const char* name) {
             const Ptr<DirectoryEntry> found = list->getDirectoryEntryByName(name);
             return found->getFileType() + std::string(" ") + readText(*found->openFile(om_Read));
         }},
    };
    const std::string reason = getReadErrorMessage().c_str();
    for (const auto& o : openers) {
        int failures = 0;
        // One name is in both folders, one only in specs/ and one in neither, so a failed listing
        // of game/ can hide a match, delay one or leave the question open.
        for (const char* name : {"race.nm", "torpspec.dat", "fcodes.usr"}) {
            // Entry 0 is the answer with no listing failing, and entry n the one with listing n
            // failing.
            const std::vector<std::string> answers = answerWhileEachListingFails([&] {
                const ConsoleCapture console;
                std::string text;
                std::string answer = fileProblemOf([&] { text = o.open(name); });
                answer = answer == "nothing thrown" ? text : answer;
                // Warnings become part of the answer, so an opener that returns null but prints
                // the reason still counts as having named it.
                for (const std::string& line : console.getLines()) {
                    answer += " | " + line;
                }
                return answer;
            });
            for (std::size_t listing = 1; listing < answers.size(); ++listing) {
                const std::string& answer = answers[listing];
                const bool names_reason = answer.find(reason) != std::string::npos;
                failures += names_reason;
                // A failed listing may change nothing or give its reason. Null without a reason is
                // accepted only from the opener that is silent by design.
                EXPECT_TRUE(answer == answers[0] || names_reason || (o.is_silent && answer == "null"))
                    << o.opener << " " << name << ", listing " << listing << " failing: " << answer;
                // This is the host's wording. A name found in no folder of a search list reads "No
                // such file" instead, so the check does not trip over that.
                EXPECT_EQ(answer.find("No such file or directory"), std::string::npos)
                    << o.opener << " " << name << ", listing " << listing << " failing: " << answer;
            }
        }
        // Each opener that can speak must have named the reason at least once, or the failures
        // would not have reached it at all.
        EXPECT_EQ(failures > 0, !o.is_silent) << o.opener;
    }
}

TEST_F(DirectoryTest, AFileThatGoesBeforeItOpensIsMissingAndTheSearchGoesOn)
{
    // Another program may remove a file between the look that finds it and its open.
    const Ptr<MultiDirectory> list = searchList({"game", "specs"});
    const struct {
        const char* opener;
        std::function<std::string()> open;
        const char* answer;
    } openers[] = {
        {"openForReading", [&] { return readText(*list->openForReading("race.nm").getFileOrThrow()); }, "specs names"},
        {"the game's optional files", [&] { return readText(*list->openFileFor(fr_GameOptional, "race.nm")); },
         "specs names"},
        {"tryOpenFile", [&] { return readText(*list->tryOpenFile("race.nm", om_Read)); }, "specs names"},
        {"the folder's openForReading",
         [&] { return std::to_string(dir.directory("game")->openForReading("race.nm").isMissing()); }, "1"},
        // The test double opens as production does.
        {"a failing folder in the search list",
         [&] {
             // The double fails from the first byte of race.nm, so the text can only have come
             // from specs/.
             const Ptr<MultiDirectory> failing =
                 new MultiDirectory(new FailingDirectory(dir.directory("game"), "race.nm", 0));
             failing->addDirectory(dir.directory("specs"));
             return readText(*failing->openFileFor(fr_GameOptional, "race.nm"));
         },
         "specs names"},
    };
    for (const auto& o : openers) {
        // Written anew for each opener, as the round before has removed the file from game/.
        dir.write("game/race.nm", "game names");
        dir.write("specs/race.nm", "specs names");
        const ConsoleCapture console;
        std::string text;
        std::string answer;
        {
            // The fault ends with this block, before the folder is looked at again.
            HostFaults faults;
            faults.removeAtNextOpen(dir.hostName("game/race.nm"));
            answer = fileProblemOf([&] { text = o.open(); });
        }
        answer = answer == "nothing thrown" ? text : answer;
        EXPECT_EQ(answer, o.answer) << o.opener;
        // Proves that the file was really removed on the way, so the answer did not come from a
        // race that never took place.
        EXPECT_FALSE(std::filesystem::exists(dir.hostName("game/race.nm"))) << o.opener;
        EXPECT_TRUE(console.empty()) << o.opener << ": " << console.getText();
    }
}

TEST_F(DirectoryTest, AnOpenNamesTheReasonThatItsLookMetWhateverTheHostSaidSince)
{
    dir.write("game/RACE.NM", "names");
    dir.makeFolder("game/vcr1.dat");
    Ptr<DirectoryEntry> found;
    {
        HostFaults faults;
        // race.nm can only be found by a listing, so the failure makes the entry broken. The fault
        // is gone before the entry is opened, and the reason must come from the entry.
        faults.failListing(1);
        found = entry("game/race.nm");
        ASSERT_EQ(found->getFileType(), ft_Broken);
    }
    const struct {
        std::function<void()> open;
        std::string problem;
    } cases[] = {
        {[&] { found->openFile(om_Read); }, dir.hostName("game/race.nm") + ": " + getReadErrorMessage().c_str()},
        {[&] { directory->openFile("game/vcr1.dat", om_Read | om_Write); },
         dir.hostName("game/vcr1.dat") + ": Is a directory"},
    };
    for (const auto& c : cases) {
        // Puts a different last error in place before each open. A message built from errno too
        // late would change with it.
        for (const int error : {0, ENOENT, EACCES}) {
            errno = error;
            EXPECT_EQ(fileProblemOf<FileOpenException>(c.open), c.problem) << "errno " << error;
        }
    }
}

TEST_F(DirectoryTest, ASearchListCannotUseOrMakeAMissingName)
{
    const Ptr<MultiDirectory> list = searchList({""});
    const Ptr<DirectoryEntry> missing = list->getDirectoryEntryByName("race.nm");
    EXPECT_EQ(missing->getFileType(), ft_Unknown);
    // The missing entry belongs to the list and to none of its folders, so there is no host path
    // and the errors give the bare name.
    EXPECT_EQ(missing->getParentDirectory().ptr(), list.ptr());

    const struct {
        std::function<void()> use;
        const char* problem;
    } cases[] = {
        {[&] { missing->openFile(om_Create); }, "race.nm: No such file"},
        {[&] { missing->saveFile([](Stream&) {}); }, "race.nm: No such file"},
        {[&] { missing->erase(); }, "race.nm: No such file"},
        {[&] { missing->renameTo("x"); }, "race.nm: No such file"},
        {[&] { missing->openDirectory(); }, "race.nm: No such directory"},
        {[&] { missing->createAsDirectory(); }, "race.nm: Cannot create directory"},
    };
    for (const auto& c : cases) {
        // Erasing and renaming report a FileOpenException here too, since the name already fails
        // to lead to a file.
        EXPECT_EQ(fileProblemOf<FileOpenException>(c.use), c.problem);
    }
    // Neither om_Create nor saveFile() may pick a folder by itself, so nothing has been made.
    EXPECT_EQ(dir.list(), Names{});
}

TEST(MultiDirectory, IsNamedAfterItsMembers)
{
    const Ptr<MultiDirectory> list = new MultiDirectory(openDirectory("C:/games/g1/"));
    list->addDirectory(openDirectory("C:\\prog\\specs"));
    // Slashes become backslashes and the one at the end goes. The title comes from the folder
    // added last, and the list as a whole has no parent.
    EXPECT_EQ(list->getDirectoryName(), "C:\\games\\g1 + C:\\prog\\specs");
    EXPECT_EQ(list->getTitle(), "specs");
    EXPECT_FALSE(list->getParentDirectory());
}
