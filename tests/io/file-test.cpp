/*
 * Checks opening, reading and saving against real files in a temporary folder: how names are
 * matched, how streams behave after errors, and what happens to sizes that do not fit or change
 * during a read. A save hands a stream to a writer callback, and the target must end up with
 * either the whole new content or its old one, whatever fails in between. Failures come from
 * injected host faults, a file size limit and signals. Where these could end or restrict the test
 * process, the save runs in a child process and the parent looks at the folder afterwards.
 */
#include "arch/win32/environment.h"
#include "io/file.h"
#include "io/text-file.h"
#include "tolvek/growable-buffer.h"

#include "support/base/child-process.h"
#include "support/base/failing-files.h"
#include "support/base/file-problem.h"
#include "support/base/open-files.h"
#include "support/base/stream-text.h"
#include "support/base/temp-dir.h"
#include "support/host-faults.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>
#include <type_traits>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

// Each test gets a fresh fixture and so a folder of its own. Code under test is given internal
// names, while error messages and direct host calls use host names.
class FileTest : public testing::Test {
protected:
    Ptr<Stream> open(const std::string& name, int mode = om_Read) { return openFile(dir.internalName(name), mode); }

    void save(const std::string& name, const std::string& content)
    {
        saveFile(dir.internalName(name), [&](Stream& out) { writeText(out, content); });
    }

    const TempDir dir{"Gäme:1"};
};

// An opening holds an open file or the reason why there is none, never a null file.
static_assert(!std::is_constructible_v<FileOpening, Ptr<Stream>>, "an open file is given as one");
static_assert(!std::is_constructible_v<FileOpening, Stream*>, "an open file is given as one");
static_assert(!std::is_constructible_v<FileOpening, std::nullptr_t>, "an open file is given as one");

} // namespace

TEST_F(FileTest, ModesGiveTheirCapabilities)
{
    // Opening for writing keeps the content, so "X" over "old" gives "Xld" and the size starts at
    // 3. With om_Create the file is emptied first, whether or not om_Write is added.
    const struct {
        int mode, capabilities, size;
        const char* after_writing;
    } cases[] = {
        {om_Write, 6, 3, "Xld"},
        {om_Read | om_Write, 7, 3, "Xld"},
        {om_Create, 7, 0, "X"},
        {om_Create | om_Write, 7, 0, "X"},
    };
    for (const auto& c : cases) {
        dir.write("f", "old");
        const Ptr<Stream> file = open("f", c.mode);
        EXPECT_EQ(file->getCapabilities(), c.capabilities) << c.mode;
        EXPECT_EQ(file->getSize(), c.size) << c.mode;
        writeText(*file, "X");
        // The stream is still open here, so the write must have reached the file without waiting
        // for a close.
        EXPECT_EQ(dir.read("f"), c.after_writing) << c.mode;
    }
}

TEST_F(FileTest, StaysUsableAfterAFailure)
{
    dir.write("f", "abcdef");
    const Ptr<Stream> file = open("f");
    EXPECT_EQ(file->getCapabilities(), 5);
    file->setPos(2);

    // Neither the refused write nor the refused seek may move the position from 2, or the read
    // below would not give "cdef".
    EXPECT_THROW(writeText(*file, "x"), FileIOException);
    EXPECT_EQ(fileProblemOf<FileIOException>([&] { file->setPos(-1); }), dir.hostName("f") + ": Invalid argument");

    EXPECT_EQ(readText(*file), "cdef");
    EXPECT_EQ(file->getPos(), 6);
    EXPECT_EQ(readText(*file), "");
}

TEST_F(FileTest, IgnoresLetterCaseAndTrailingDots)
{
    // Each file contains its own name, so the content tells which one was opened. The pairs
    // both/BOTH and dot/dot. need a host that tells letter cases and trailing dots apart.
    for (const char* name : {"VCR1.DAT", "SUB/Race.nm", "both", "BOTH", "PLAIN", "dot", "dot."}) {
        dir.write(name, name);
    }
    // An exact name wins over a looser match: "both" and "BOTH" each find themselves, and "dot."
    // finds the file with the dot although "dot" exists too. Only a name without an exact match,
    // such as "plain.", falls back to another spelling.
    const struct {
        const char *asked, *found;
    } cases[] = {
        {"vcr1.dat", "VCR1.DAT"}, {"sub/RACE.NM", "SUB/Race.nm"},
        {"both", "both"},         {"BOTH", "BOTH"},
        {"Both", "BOTH"},         {"plain.", "PLAIN"},
        {"dot.", "dot."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readText(*open(c.asked)), c.found);
    }
}

TEST_F(FileTest, CreatingReusesAMatch)
{
    // Creating under another letter case must empty and refill this file, not put a second one
    // beside it. A name with no match is created without its trailing dot, so "Fresh." becomes
    // "Fresh".
    dir.write("TEAM1.ZV", "old");
    writeText(*open("team1.zv", om_Create), "new");
    open("Fresh.", om_Create);
    EXPECT_EQ(dir.list(), (Names{"Fresh", "TEAM1.ZV"}));
    EXPECT_EQ(dir.read("TEAM1.ZV"), "new");
}

TEST_F(FileTest, AMissingFileIsNamedAsTheUserWould)
{
    for (const int mode : {om_Read, om_Write}) {
        EXPECT_EQ(fileProblemOf<FileOpenException>([&] { open("vcr9.dat", mode); }),
                  dir.hostName("vcr9.dat") + ": No such file or directory");
        // The try variant reports a missing file by an empty result, where open throws.
        EXPECT_FALSE(tryOpenFile(dir.internalName("vcr9.dat"), mode));
    }
    // The file "vcr" exists so that a name cut at its 0 byte would find it. The length 5 is needed
    // because the literal starts with that byte and would otherwise count as empty.
    dir.write("vcr", "");
    EXPECT_FALSE(tryOpenFile(dir.internalName("vcr") + std::string("\0.dat", 5), om_Read)) << "cut at the 0 byte";
}

TEST_F(FileTest, RefusesWhatIsNoRegularFileAtOnce)
{
    dir.makeFolder("folder");
    if (const std::string refused = dir.makeFifo("fifo"); !refused.empty()) {
        GTEST_SKIP() << "this file system has no FIFOs: " << refused;
    }
    // Opening a FIFO for reading normally blocks until a writer comes, so an open that does not
    // guard against this would hang here instead of failing.
    for (const char* name : {"folder", "fifo"}) {
        const std::string refusal = dir.hostName(name) + ": Not a regular file";
        EXPECT_EQ(fileProblemOf<FileOpenException>([&] { open(name); }), refusal);
        EXPECT_EQ(fileProblemOf<FileOpenException>([&] { save(name, "x"); }), refusal);
        EXPECT_THROW(open(name, om_Create), FileOpenException);
        // A refusal keeps no descriptor, or enough of them would leave none for the files that can be opened.
        EXPECT_FALSE(isOpenInThisProcess(dir.hostName(name))) << name;
    }
}

TEST_F(FileTest, NeverReportsAWrongSize)
{
    // A file beyond the positions of a stream opens, but its size is unknown and it cannot be read.
    const std::string too_large = dir.hostName("f") + ": File is too large";
    // INT32_MAX is the last size a stream can report. One byte more gives -1, and the file still
    // opens but its first read fails.
    const struct {
        std::uintmax_t size;
        std::int32_t reported_size;
        std::string reading;
    } cases[] = {
        {INT32_MAX, INT32_MAX, "nothing thrown"},
        {std::uintmax_t{INT32_MAX} + 1, -1, too_large},
        // Its low 32 bits would tell 1 GiB.
        {std::uintmax_t{5} << 30, -1, too_large},
    };
    for (const auto& c : cases) {
        dir.write("f", "");
        // Sets the length without writing the content, which keeps gigabyte files cheap where the
        // file system stores holes.
        std::filesystem::resize_file(dir.hostName("f"), c.size);
        const Ptr<Stream> file = open("f");
        EXPECT_EQ(file->getSize(), c.reported_size) << c.size;
        char byte = 'x';
        EXPECT_EQ(fileProblemOf<FileIOException>([&] { file->fullRead(&byte, 1); }), c.reading) << c.size;
        // A refused read leaves the position at 0; the allowed one moves it by its single byte.
        EXPECT_EQ(file->getPos(), c.reported_size < 0 ? 0 : 1) << c.size;
        // A directory entry caps the size at INT32_MAX, where the stream reports -1.
        EXPECT_EQ(dir.directory()->getDirectoryEntryByName("f")->getFileSize(), INT32_MAX) << c.size;
    }

    // One that grows beyond them while it is open.
    dir.write("huge", "");
    ASSERT_EQ(truncate(dir.hostName("huge").c_str(), INT32_MAX), 0);
    const Ptr<Stream> file = open("huge");
    ASSERT_EQ(truncate(dir.hostName("huge").c_str(), INT32_MAX + 1L), 0);
    EXPECT_EQ(file->getSize(), -1);
    // The file is now one byte longer than INT32_MAX, so a single byte is left to read. After it
    // the position would be 2147483648, which no longer fits, and getPos has to throw rather than
    // return a wrapped number.
    file->setPos(INT32_MAX);
    readText(*file);
    EXPECT_THROW(file->getPos(), FileIOException);
}

TEST_F(FileTest, AFileThatEndsBeforeItsSizeAtOpeningIsTooShort)
{
    // Cut while it is read, or on a share that delivers less than it says: the rest must not pass for the whole file.
    // A file may grow while it is read.
    const std::string content = std::string(1500, 'a') + "\nlast line\n";
    const std::string too_short = dir.hostName("f") + ": File is too short";
    // Returns the cut as a function, since it must happen after the file is opened. The size is
    // copied into it because the parameter is gone by the time it runs.
    const auto cut_to = [&](std::uintmax_t size) {
        return [&, size] { std::filesystem::resize_file(dir.hostName("f"), size); };
    };
    // The content has 1511 bytes. A cut to 1400 ends inside the first line, while a cut to 1510
    // loses just the final newline. The line reader below adds a newline to each line, so its text
    // would look complete in that case and only the exception shows the loss.
    const struct {
        const char* change;
        std::function<void()> make;
        std::string result;
    } cases[] = {
        {"none", [] {}, content},
        {"cut to 0", cut_to(0), too_short},
        {"cut to 10", cut_to(10), too_short},
        {"cut to 1400", cut_to(1400), too_short},
        {"cut by one byte", cut_to(content.size() - 1), too_short},
        {"grown", [&] { dir.write("f", content + "more\n"); }, content + "more\n"},
    };
    const struct {
        const char* name;
        std::function<std::string(Stream&)> read;
    } readers[] = {
        {"all at once",
         [](Stream& file) {
             GrowableBuffer<std::uint8_t> bytes;
             file.readAll(bytes);
             return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
         }},
        {"line by line",
         [](Stream& file) {
             TextFile text(file);
             std::string lines;
             for (simple_string line; text.readLine(line);) {
                 lines += line.c_str() + std::string("\n");
             }
             return lines;
         }},
    };
    for (const auto& reader : readers) {
        for (const auto& c : cases) {
            dir.write("f", content);
            const Ptr<Stream> file = open("f");
            // The change comes between opening and reading, so the stream has seen the old size
            // and meets the new one.
            c.make();
            std::string result;
            const std::string problem = fileProblemOf<FileTooShortException>([&] { result = reader.read(*file); });
            // Either the text read or the error message is compared, so one expected string serves
            // both outcomes.
            EXPECT_EQ(problem == "nothing thrown" ? result : problem, c.result) << reader.name << ", " << c.change;
        }
    }
}

TEST_F(FileTest, SavingCreatesOrReplaces)
{
    dir.write("SCORE.ZV", "the old content");
    save("score.zv", "new");
    // The writer may seek: "h" replaces the "?" and gives "head". Inside the writer the stream
    // already carries the name of the target, which is the name a user would recognise in an
    // error.
    dir.directory()->saveFile("fresh", [&](Stream& out) {
        EXPECT_EQ(out.getName(), dir.hostName("fresh"));
        writeText(out, "?ead");
        out.setPos(0);
        writeText(out, "h");
    });
    EXPECT_EQ(dir.list(), (Names{"SCORE.ZV", "fresh"}));
    EXPECT_EQ(dir.read("SCORE.ZV"), "new");
    EXPECT_EQ(dir.read("fresh"), "head");
    EXPECT_EQ(fileProblemOf<FileOpenException>([&] { save("missing/f", "x"); }),
              dir.hostName("missing/f") + ": No such file or directory");
}

TEST_F(FileTest, SavingKeepsLinksAndPermissions)
{
    dir.write("real/f", "old");
    // The mode must survive the save even if the file is replaced by a new one, which would
    // otherwise get default permissions.
    ASSERT_EQ(chmod(dir.hostName("real/f").c_str(), 0640), 0);
    ASSERT_EQ(symlink("real/f", dir.hostName("link").c_str()), 0);

    // The content has to arrive in real/f, with the link itself left in place.
    save("link", "new");

    EXPECT_EQ(dir.read("real/f"), "new");
    struct stat status;
    ASSERT_EQ(stat(dir.hostName("real/f").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    // A link that leads to nothing yet gets its file; one into a folder that is not there, or round in a circle, stays.
    ASSERT_EQ(symlink("real/new", dir.hostName("ahead").c_str()), 0);
    ASSERT_EQ(symlink("/unmounted/disk/f", dir.hostName("dangling").c_str()), 0);
    ASSERT_EQ(symlink("loop", dir.hostName("loop").c_str()), 0);
    // The link is found in another letter case, and its missing target real/new is created through
    // it.
    save("AHEAD", "created");
    EXPECT_EQ(dir.read("real/new"), "created");
    EXPECT_EQ(fileProblemOf<FileOpenException>([&] { save("dangling", "x"); }),
              dir.hostName("dangling") + ": No such file or directory");
    EXPECT_EQ(fileProblemOf<FileOpenException>([&] { save("loop", "x"); }),
              dir.hostName("loop") + ": Too many levels of symbolic links");
    for (const char* link : {"ahead", "dangling", "loop"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(dir.hostName(link))) << link;
    }
    EXPECT_EQ(dir.list(), (Names{"ahead", "dangling", "link", "loop", "real"}));

    // A chain is followed as far as the host follows it, 40 links.
    const struct {
        // The reason tells how far the chain was followed. With 40 links the end is reached and
        // found missing; with 41 the limit is hit first.
        int links;
        const char* reason;
    } chains[] = {{39, "No such file or directory"},
                  {40, "No such file or directory"},
                  {41, "Too many levels of symbolic links"}};
    for (const auto& chain : chains) {
        const std::string folder = "chain" + std::to_string(chain.links) + "/";
        dir.makeFolder(folder);
        // Each link names the next by number, and the last points into a folder that does not
        // exist, so none of these saves can succeed.
        for (int link = 0; link < chain.links; ++link) {
            const std::string next = link + 1 < chain.links ? std::to_string(link + 1) : "/unmounted/disk/f";
            std::filesystem::create_symlink(next, dir.hostName(folder + std::to_string(link)));
        }
        EXPECT_EQ(fileProblemOf<FileOpenException>([&] { save(folder + "0", "x"); }),
                  dir.hostName(folder + "0") + ": " + chain.reason);
        // As many entries as links means that the failed save added nothing to the folder.
        EXPECT_EQ(dir.list(folder).size(), static_cast<std::size_t>(chain.links));
        EXPECT_TRUE(std::filesystem::is_symlink(dir.hostName(folder + "0"))) << chain.links;
    }
}

TEST_F(FileTest, AWriterThatThrowsChangesNothing)
{
    dir.write("f", "old");
    // Writes before it throws, so there is partial content that must neither replace "f" nor
    // appear as "fresh".
    const FileWriter writer = [](Stream& out) {
        writeText(out, "half");
        throw UserException("enough");
    };
    EXPECT_THROW(saveFile(dir.internalName("f"), writer), UserException);
    EXPECT_THROW(dir.directory()->saveFile("f", writer), UserException);
    EXPECT_THROW(saveFile(dir.internalName("fresh"), writer), UserException);
    // The listing also shows that no unfinished file was left under some other name.
    EXPECT_EQ(dir.list(), Names{"f"});
    EXPECT_EQ(dir.read("f"), "old");
}

TEST_F(FileTest, AFlushThatFailsChangesNothing)
{
    // A file renamed over the old one before its content is on the disk would be empty after a power cut. A file
    // system that has nothing to flush holds the content as well as it ever will.
    const struct {
        // EIO has to stop the save. EINVAL is what fsync gives for a file that does not support
        // synchronisation, so there the save goes on.
        int error;
        bool is_saved;
    } cases[] = {{EIO, false}, {EINVAL, true}};
    for (const auto& c : cases) {
        // One name replaces an existing file and the other creates one, as a failure must restore
        // the first and leave no trace of the second.
        for (const std::string name : {"f", "fresh"}) {
            // A folder for each case keeps what one save leaves from counting in the next.
            const TempDir folder;
            folder.write("f", "the old content");
            HostFaults faults;
            faults.failNextFlush(c.error);
            const std::string problem = fileProblemOf<FileIOException>(
                [&] { saveFile(folder.internalName(name), [](Stream& out) { writeText(out, "new"); }); });
            const std::string trace = std::to_string(c.error) + ", " + name;
            if (c.is_saved) {
                EXPECT_EQ(problem, "nothing thrown") << trace;
                EXPECT_EQ(folder.read(name), "new") << trace;
            } else {
                EXPECT_EQ(problem, folder.hostName(name) + ": " + getReadErrorMessage().c_str()) << trace;
                EXPECT_EQ(folder.read("f"), "the old content") << trace;
            }
            EXPECT_EQ(folder.list(), (c.is_saved && name == "fresh" ? Names{"f", "fresh"} : Names{"f"})) << trace;
        }
    }
}

TEST_F(FileTest, ASignalJustAfterEachStepOfASaveLeavesNoFileBehind)
{
    // Until the rename the old file stays, from then on the new one.
    const struct {
        HostStep step;
        const char* content;
    } cases[] = {
        {hs_Creation, "the old content"},
        {hs_Flush, "the old content"},
        {hs_Rename, "new"},
    };
    for (const auto& c : cases) {
        dir.write("settings/f", "the old content");
        // The signal ends the process that saves, so this has to be a child.
        ChildProcess child([&] {
            HostFaults faults;
            faults.raiseAfterNext(c.step, SIGTERM);
            save("settings/f", "new");
            return 0;
        });
        // A child ended by SIGTERM is reported as 128 plus the signal's number. If it survived the
        // signal, it would return 0 and fail here.
        EXPECT_EQ(child.wait(), 128 + SIGTERM) << c.step;
        // After the creation and flush steps an unfinished file could remain beside "f"; the
        // listing shows that it was removed.
        EXPECT_EQ(dir.list("settings"), Names{"f"}) << c.step;
        EXPECT_EQ(dir.read("settings/f"), c.content) << c.step;
        dir.remove("settings");
    }
}

TEST_F(FileTest, ASignalThatEndsTheProgramDuringASaveLeavesTheFolderAsItWas)
{
    // Each save is held in its writer until the signal has come; a signal that does not end the program lets it go on.
    enum Held { in_its_writer, in_a_save_that_its_writer_makes, on_a_thread_that_takes_no_signal };
    const struct {
        int signal;
        Held held;
        bool is_ignored;
        // The number of unfinished files that stand beside f and g while the save is held. It is
        // two when the writer makes a save of its own, as both are then under way.
        int replacements;
    } cases[] = {
        {SIGTERM, in_its_writer, false, 1},
        {SIGHUP, in_its_writer, false, 1},
        {SIGINT, in_its_writer, false, 1},
        {SIGTERM, in_a_save_that_its_writer_makes, false, 2},
        {SIGTERM, on_a_thread_that_takes_no_signal, false, 1},
        {SIGHUP, in_its_writer, true, 1},
    };
    for (const auto& c : cases) {
        const std::string trace = std::string(strsignal(c.signal)) + ", held " + std::to_string(c.held);
        dir.write("settings/f", "the old content");
        dir.write("settings/g", "old");
        ChildProcess child([&] {
            // Set before the save starts, so that the save meets an ignored signal and has to
            // leave it ignored.
            if (c.is_ignored) {
                std::signal(c.signal, SIG_IGN);
            }
            // Stops halfway until the file "go" appears. The parent creates it only in the ignored
            // case, so elsewhere the signal has to end the child while half the content is
            // written.
            const FileWriter held = [&](Stream& out) {
                writeText(out, "half");
                waitUntil([&] { return dir.exists("go"); });
                writeText(out, " and all");
            };
            const FileWriter writer = [&](Stream& out) {
                if (c.held == in_a_save_that_its_writer_makes) {
                    writeText(out, "the first ");
                    saveFile(dir.internalName("settings/g"), held);
                } else {
                    held(out);
                }
            };
            const auto saveHeld = [&] { saveFile(dir.internalName("settings/f"), writer); };
            // The saving thread does not take the signal itself, so the main thread, waiting in
            // join, is left to receive it and the cleanup must work from there.
            if (c.held == on_a_thread_that_takes_no_signal) {
                std::thread saving;
                startWithoutOutsideSignals([&] { saving = std::thread(saveHeld); });
                saving.join();
            } else {
                saveHeld();
            }
            return 0;
        });
        const std::size_t held_names = 2 + static_cast<std::size_t>(c.replacements);
        // Sending the signal before the unfinished files exist would test nothing. For a plain
        // save this waits for 2 + 1 = 3 names, for a nested one for 4.
        ASSERT_TRUE(waitUntil([&] { return dir.list("settings").size() == held_names; })) << trace;
        child.sendSignal(c.signal);
        if (c.is_ignored) {
            // Created only after the signal was sent, so the save has to outlast the signal before
            // it can finish.
            dir.write("go", "");
            EXPECT_EQ(child.wait(), 0) << trace;
            EXPECT_EQ(dir.read("settings/f"), "half and all") << trace;
        } else {
            EXPECT_EQ(child.wait(), 128 + c.signal) << trace;
            EXPECT_EQ(dir.read("settings/f"), "the old content") << trace;
        }
        EXPECT_EQ(dir.list("settings"), (Names{"f", "g"})) << trace;
        EXPECT_EQ(dir.read("settings/g"), "old") << trace;
        dir.remove("settings");
        // Left in place, it would let the next child run straight through its writer without being
        // held.
        if (dir.exists("go")) {
            dir.remove("go");
        }
    }
}

TEST_F(FileTest, EachSaveGivesBackWhatItTookForTheSignals)
{
    // A save holds its record and the handlers only while it runs, however it ends. One that kept a record would make
    // every save fail a few saves later; one that kept a handler would leave it in place of the default action, where a
    // library that takes a signal only over the default would find it.
    const auto getActions = [] {
        // With a null new action, sigaction only reports the current handler and changes nothing.
        std::vector<void (*)(int)> actions;
        for (const int number : {SIGHUP, SIGINT, SIGTERM}) {
            struct sigaction action {};
            sigaction(number, nullptr, &action);
            actions.push_back(action.sa_handler);
        }
        return actions;
    };
    // Taken before the first save, so that the comparison at the end shows whether any handler
    // stayed behind.
    const auto before = getActions();
    const FileWriter throwing = [](Stream&) { throw UserException("enough"); };
    constexpr int ROUNDS = 20;
    // Each round ends a save in three ways: completed, broken off by its writer, and failed at the
    // flush. Only the first stores anything, so "f" holds the last round's number, 19, at the end.
    for (int round = 0; round < ROUNDS; ++round) {
        save("f", std::to_string(round));
        EXPECT_THROW(saveFile(dir.internalName("f"), throwing), UserException);
        // Declared inside the loop and after the good save, so the fault can reach only the save
        // that follows it.
        HostFaults faults;
        faults.failNextFlush();
        EXPECT_THROW(save("f", "lost"), FileIOException);
    }
    EXPECT_EQ(dir.read("f"), std::to_string(ROUNDS - 1));
    EXPECT_EQ(dir.list(), Names{"f"});
    EXPECT_EQ(getActions(), before);
}

TEST_F(FileTest, AWriteThatHitsTheSizeLimitChangesNothing)
{
    dir.write("f", "old");
    // The size limit applies to a whole process, so it is set in a child and the test process
    // keeps its own.
    ChildProcess child([&] {
        std::string problem;
        // The 5000 bytes exceed the limit of 1000, so the write breaks off partway. The error must
        // name "f", the file the user asked for.
        runWithFileSizeLimit(
            1000, [&] { problem = fileProblemOf<FileIOException>([&] { save("f", std::string(5000, 'x')); }); });
        // The message is returned through standard output, to which puts adds the newline expected
        // below. The comparison is false when printing worked, which makes the exit code 0.
        return std::puts(problem.c_str()) < 0;
    });
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.standardOutput(), dir.hostName("f") + ": File too large\n");
    EXPECT_EQ(dir.list(), Names{"f"});
    EXPECT_EQ(dir.read("f"), "old");
}
