/*
 * Drives the loading and saving of the user's settings through their hook table and checks the
 * text left on disk, the messages logged and the flag for a failed save. The fixture points
 * XDG_CONFIG_HOME into a temporary folder, so a case prepares files there, loads, perhaps disturbs
 * the files, saves, and then compares. The settings object is one shared object that outlives a
 * case, which is why it is reset around them. Cases that depend on permissions, or that must not
 * leave a failed state behind, run their steps in a child process and hand the outcome back as
 * text. Larger cases are tables of small functions that run in a fixed order around the load and
 * the save.
 */
#include "game/preferences.h"
#include "support/base/child-process.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/scoped-environment.h"
#include "support/base/temp-dir.h"
#include "support/host-faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both places are relative to the temporary folder. The load tries OWN_FILE, in a folder of its
// own, before LOOSE_FILE, which lies directly in the settings folder, so "first" and "second
// place" in the cases below mean these two in this order.
constexpr char OWN_FILE[] = "home/settings/Orvex2/orvex2.ini";
constexpr char LOOSE_FILE[] = "home/settings/orvex2.ini";

/// What the end says after a problem of the last load's with the file that it would have read.
constexpr char NOT_SAVED_SINCE_THE_LOAD[] = " when the settings were loaded -- settings not saved";

/// What the end says after the problem that it met itself.
constexpr char NOT_SAVED[] = " -- settings not saved";

// Changes a link itself and not its target. With chown, a link into /unmounted would make the call
// fail, and one to a file elsewhere would give that file away. The number serves as both user and
// group.
void giveToUser(const std::filesystem::path& path, unsigned user)
{
    if (lchown(path.c_str(), user, user) != 0) {
        throw std::runtime_error("cannot give away " + path.string());
    }
}

// The members are built in the order of their declaration: the variable's value comes from the
// folder's name, so the folder must stay above it. The constructor's body runs after them all,
// when the settings reference is already bound.
class Preferences : public testing::Test {
protected:
    /// After a failed save no load reads until the defaults are back, so a case that follows another begins with them.
    Preferences() { preferences.setDefaults(); }
    // Leaves the shared settings as the next test expects them, even after a case that ended with
    // a failed save or changed values. The body runs before the members go, so the reference can
    // still be used here.
    ~Preferences() override { preferences.setDefaults(); }

    // The flag chooses which entries of the table run, so a case goes through the table and not to
    // a function directly. Flags can be combined in one call, as the case that resets and saves
    // does.
    static void load() { callHookTable(hook_LoadSpecs, preferences_hooks); }
    static void save() { callHookTable(hook_SaveUserConfig, preferences_hooks); }

    /// What `body` gives in a child for which permissions count. The settings belong to its user, so that a save
    /// could replace them.
    std::string outputWherePermissionsCount(const std::function<std::string()>& body) const
    {
        // Empty when there is no other user to switch to; the files then keep their owner and the
        // child gets no user to become.
        const std::optional<unsigned> user = getRestrictedUser();
        if (user) {
            folder.letOthersIn();
            const std::string settings = folder.hostName("home/settings");
            giveToUser(settings, *user);
            // The settings path can be a regular file that stands in the way of the folder, and
            // iterating over that would throw. The path itself must exist in any case, since
            // giving it away fails otherwise.
            if (std::filesystem::is_directory(settings)) {
                for (const auto& entry : std::filesystem::recursive_directory_iterator(settings)) {
                    giveToUser(entry.path(), *user);
                }
            }
        }
        // Changes that the body makes to the settings or to the failure flag stay in the child,
        // while its changes to files remain. So a body returns as text whatever the test has to
        // know about the session, and the files are checked afterwards from outside.
        return outputOfChild(body, user).value();
    }

    TempDir folder{"folder", TempPlace::open_to_others};
    ScopedVariable settings_home{"XDG_CONFIG_HOME", folder.hostName("home/settings")};
    ConsoleCapture capture;
    UserPreferences& preferences = getUserPreferences();
};

} // namespace

TEST_F(Preferences, TheFirstSaveCreatesTheFoldersAndListsEveryKey)
{
    load();
    save();

    // The whole text is compared, so a key that is added, renamed or moved shows up here first.
    // That Messages.CollapseOld leads the list matters further down: two helpers cut a file's text
    // at that line to separate what was there from what a save appended.
    EXPECT_EQ(folder.read(OWN_FILE), "Messages.CollapseOld = No\r\n"
                                     "VCR.InstantResult = 1\r\n"
                                     "Sound.16Bits = Yes\r\n"
                                     "Sound.Enabled = Yes\r\n"
                                     "Sound.Frequency = 22050\r\n"
                                     "Sound.Headphone = No\r\n"
                                     "Sound.Reverse = No\r\n"
                                     "Sound.Stereo = Yes\r\n"
                                     "Chart.AnimThreshold = 11\r\n"
                                     "Chart.MouseStickiness = 5\r\n"
                                     "Export.ShipFields = Id@5,Name@20\r\n"
                                     "Export.PlanetFields = Id@5,Name@20\r\n"
                                     "VCR.Speed = 2\r\n"
                                     "Sim.DefaultMode = Host\r\n");
    // A missing file is an ordinary first start: neither the load nor the save may log anything.
    EXPECT_EQ(capture.getText(), "");
}

TEST_F(Preferences, RewritingKeepsCommentsAndForeignKeys)
{
    folder.write(OWN_FILE,
                 "# Grüße\nsound.stereo=No\nOther.Key =  1\nExport.ShipFields = Größe\nSim.DefaultMode=vusk\n");
    // Set before the load because the file has no VCR.Speed: a load changes the keys that it finds
    // and leaves the others alone, so 7 must survive it and reach the end of the file.
    preferences.vcr_speed.setValue(7);
    load();
    EXPECT_EQ(preferences.sound_stereo(), 0);
    EXPECT_EQ(preferences.sim_default_mode(), 4);

    // Read as "vusk", which gave 4 in spite of its lower case; 2 is written back as Dravn3, so the
    // kept line must change in its value and not just in its spelling.
    preferences.sim_default_mode.setValue(2);
    save();

    const std::string text = folder.read(OWN_FILE);
    // Known keys with valid values are rewritten in the standard form, so "sound.stereo=No"
    // becomes "Sound.Stereo = No". The foreign key keeps its two spaces and the unusable field
    // list its text. Lines stay in their old order, and keys that the file lacked follow from
    // Messages.CollapseOld on.
    EXPECT_TRUE(text.starts_with("# Grüße\r\nSound.Stereo = No\r\nOther.Key =  1\r\nExport.ShipFields = Größe\r\n"
                                 "Sim.DefaultMode = Dravn3\r\nMessages.CollapseOld = No\r\n"))
        << text;
    // Sim.DefaultMode closes the list in a new file, but here it already has a line near the top
    // and is not appended again, which leaves VCR.Speed as the last key.
    EXPECT_TRUE(text.ends_with("VCR.Speed = 7\r\n")) << text;
    EXPECT_EQ(capture.getText(), "");
}

TEST_F(Preferences, AByteOrderMarkHidesNothing)
{
    folder.write(OWN_FILE, "\xEF\xBB\xBFVCR.Speed = 9\n");
    load();
    // A mark taken for part of the key would make the name unknown, and the speed would stay at
    // its default of 2.
    EXPECT_EQ(preferences.vcr_speed(), 9);

    preferences.vcr_speed.setValue(5);
    save();
    // The mark is not written back: the text begins with the key itself.
    EXPECT_TRUE(folder.read(OWN_FILE).starts_with("VCR.Speed = 5\r\n"));
}

TEST_F(Preferences, ABadLineIsNamedWithTheFileAndTheRestCounts)
{
    // The file is read into memory before it is parsed; the warning must still name the file.
    folder.write(OWN_FILE, "VCR.Speed = fast\nSim.DefaultMode = Dravn3\n");
    load();
    EXPECT_EQ(capture.getLines(lvl_Warning),
              (ConsoleCapture::Lines{folder.hostName(OWN_FILE) + ":1: Invalid number -- line has been ignored"}));
    // The second line counts although the first was refused, since Dravn3 stands for 2 and the
    // default is Host.
    EXPECT_EQ(preferences.sim_default_mode(), 2);
}

TEST_F(Preferences, KeptLinesSurviveEverySaveByteForByte)
{
    // The reader takes a mark at the start for the file's own, so a first line that begins with one needs another.
    const std::string mark = "\xEF\xBB\xBF";
    // With three marks the reader takes one, two stay with the line, and the writer puts one in
    // front: three again. When the line before it is dropped, a marked line moves to the start and
    // gains one mark, so one becomes two; from then on each load takes one and each save adds one.
    // Behind a comment the mark is not at the start and nothing is added.
    const struct {
        const char* name;
        std::string old_text, kept_start;
    } cases[] = {
        {"marks of its own", mark + mark + mark + "A = 4\n", mark + mark + mark + "A = 4\r\n"},
        {"behind a dropped line", "no assignment\n" + mark + "A = 4\n", mark + mark + "A = 4\r\n"},
        {"not first", "# note\n" + mark + "A = 4\n", "# note\r\n" + mark + "A = 4\r\n"},
    };
    for (const auto& c : cases) {
        folder.write(OWN_FILE, c.old_text);
        // One round would miss a mark that is gained or lost with every save, so the same start
        // must come out of three in a row.
        for (int round = 1; round <= 3; ++round) {
            load();
            save();
            const std::string text = folder.read(OWN_FILE);
            EXPECT_TRUE(text.starts_with(c.kept_start)) << c.name << ", save " << round << ": " << text;
        }
    }
}

TEST_F(Preferences, TheFileStaysWhereItWasFound)
{
    folder.write(LOOSE_FILE, "VCR.Speed=9\n");
    load();
    save();
    EXPECT_TRUE(folder.read(LOOSE_FILE).starts_with("VCR.Speed = 9\r\n"));
    // The save went back to the second place and did not even create the folder of the first. Had
    // it made a file there, the next load would read that one instead.
    EXPECT_EQ(folder.list("home/settings"), std::vector<std::string>{"orvex2.ini"});

    // The next start reads the first place before the second.
    folder.write(OWN_FILE, "VCR.Speed=4\n");
    // Stands in for a new start within the same process, so that the speed of 4 must come from the
    // file.
    preferences.setDefaults();
    load();
    save();
    EXPECT_TRUE(folder.read(OWN_FILE).starts_with("VCR.Speed = 4\r\n"));
    // Still 9 from the earlier save: a save updates the place that was read, here the first, and
    // does not touch the other.
    EXPECT_TRUE(folder.read(LOOSE_FILE).starts_with("VCR.Speed = 9\r\n"));
}

TEST_F(Preferences, AFileThatCannotBeOpenedIsReportedAndLeft)
{
    namespace fs = std::filesystem;
    const std::string file = folder.hostName(OWN_FILE);
    const struct {
        std::function<void()> spoil; ///< Permissions would not stop the superuser.
        const char* reason;
    } cases[] = {
        {[&] { folder.makeFolder(OWN_FILE); }, "Not a regular file"},
        // The settings on a disk that is not mounted now.
        {[&] { fs::create_symlink("/unmounted/orvex2.ini", file); }, "No such file or directory"},
        {[&] { fs::create_symlink(file, file); }, "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.hostName("home/settings"));
        folder.makeFolder("home/settings/Orvex2");
        c.spoil();
        // Looks at the link itself. Following it would find nothing behind the unmounted path and
        // fail on the loop, and could not show whether the save had put a regular file in place of
        // the link.
        const fs::file_status before = fs::symlink_status(file);
        preferences.setDefaults();
        capture.clear();

        load();
        save();

        const std::string problem = file + ": " + c.reason;
        // The first line comes from the load and the second from the save, which repeats the
        // load's reason because it left the file alone on account of it. No other line may appear
        // at any level.
        EXPECT_EQ(capture.getLines(), (ConsoleCapture::Lines{problem, problem + NOT_SAVED_SINCE_THE_LOAD}));
        EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << c.reason;
        // Also shows that the refused save left no second file, such as a half-written one, beside
        // the old one.
        EXPECT_EQ(folder.list("home/settings/Orvex2"), std::vector<std::string>{"orvex2.ini"}) << c.reason;
    }
}

TEST_F(Preferences, AFileThatFailsOnReadingIsReportedAndLeft)
{
    namespace fs = std::filesystem;
    const std::string file = folder.hostName(OWN_FILE);
    // This is 2147483648 bytes, one more than a signed 32-bit number can hold. The file gets its
    // size by being extended, which on common file systems takes up no room for the added zeros.
    constexpr std::uintmax_t TOO_LARGE = std::uintmax_t{1} << 31;
    const struct {
        std::function<void()> spoil;
        const char* reason;
        // Each case needs its own check, because neither file can be compared by its text: the
        // link is checked by its target, the large file by its size.
        std::function<bool()> is_left;
    } cases[] = {
        // Reading this link fails with an input/output error at once.
        {[&] { fs::create_symlink("/proc/self/mem", file); }, "Input/output error",
         [&] { return fs::read_symlink(file) == "/proc/self/mem"; }},
        {[&] {
             folder.write(OWN_FILE, "# precious\n");
             fs::resize_file(file, TOO_LARGE);
         },
         "File is too large", [&] { return fs::file_size(file) == TOO_LARGE; }},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.hostName("home/settings"));
        folder.makeFolder("home/settings/Orvex2");
        c.spoil();
        preferences.setDefaults();
        capture.clear();

        load();
        save();

        const std::string problem = file + ": " + c.reason;
        EXPECT_EQ(capture.getLines(lvl_Error), (ConsoleCapture::Lines{problem, problem + NOT_SAVED_SINCE_THE_LOAD}));
        EXPECT_TRUE(c.is_left()) << c.reason;
        EXPECT_EQ(folder.list("home/settings/Orvex2"), std::vector<std::string>{"orvex2.ini"}) << c.reason;
    }
}

TEST_F(Preferences, AFileThatCouldNotBeReadIsLeftWhenTheFaultHasPassed)
{
    // A share that comes back, a file that was locked for a moment: the save can read what the load could not, and
    // would put this session's values, the defaults, over the user's.
    namespace fs = std::filesystem;
    const std::string file = folder.hostName(OWN_FILE);
    const std::string users = "# mine\nVCR.Speed = 5\nOther.Key = 1\nSim.DefaultMode = Vusk\n";
    const struct {
        const char* target;
        const char* reason;
    } cases[] = {
        {"/proc/self/mem", "Input/output error"},
        // Its size is a page, but its reads end after a few bytes.
        {"/sys/devices/system/cpu/online", "File is too short"},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.hostName("home/settings"));
        folder.makeFolder("home/settings/Orvex2");
        fs::create_symlink(c.target, file);
        capture.clear();

        load();
        // The cause goes away between the load and the save. The link is removed before the text
        // is written, so that the user's values land in a regular file under that name and not at
        // the link's target.
        fs::remove(file);
        folder.write(OWN_FILE, users);
        save();

        EXPECT_EQ(folder.read(OWN_FILE), users) << c.reason;
        const std::string problem = file + ": " + c.reason;
        EXPECT_EQ(capture.getLines(), (ConsoleCapture::Lines{problem, problem + NOT_SAVED_SINCE_THE_LOAD}));
        EXPECT_TRUE(hasFailedToSavePreferences()) << c.reason;

        // A game's load would now read the user's values over this session's, and the next save would pass for
        // having saved them. The session keeps its own to the end, which leaves the file and says why.
        preferences.vcr_speed.setValue(9);
        load();
        save();
        // The file says 5 and the session 9, so a 5 here would mean that the load had read the
        // file after the failed save.
        EXPECT_EQ(preferences.vcr_speed(), 9) << c.reason;
        EXPECT_TRUE(hasFailedToSavePreferences()) << c.reason;
        EXPECT_EQ(capture.getLines().back(), problem + NOT_SAVED_SINCE_THE_LOAD);
        EXPECT_EQ(folder.read(OWN_FILE), users) << c.reason;
        // Ends the session that holds on to its values. Otherwise the next case's load would not
        // read, and would not report the reason that the case expects.
        preferences.setDefaults();
    }
}

TEST_F(Preferences, AFileThatTheUserMayNotReadAtFirstIsLeftWhenItMayBeRead)
{
    const std::string file = folder.hostName(OWN_FILE);
    const std::string users = "VCR.Speed = 5\nSim.DefaultMode = Vusk\n";
    folder.write(OWN_FILE, users);
    // The user owns the file and its folder, so that a save could replace it; only the mode keeps it from being read.
    ASSERT_EQ(chmod(file.c_str(), 0), 0);

    const std::string seen = outputWherePermissionsCount([&] {
        load();
        // An expectation that failed in the child would be recorded in the child alone. The result
        // of chmod therefore goes into the text, where an extra line makes the comparison outside
        // fail.
        const std::string made_readable = chmod(file.c_str(), 0644) == 0 ? "" : "still unreadable\n";
        save();
        return capture.getText() + made_readable + (hasFailedToSavePreferences() ? "failed\n" : "saved\n");
    });
    const std::string problem = file + ": Permission denied";
    // Three lines: the load's problem, the save's repetition of it, and the flag. The save refuses
    // although the file had become readable by then.
    EXPECT_EQ(seen, problem + "\n" + problem + NOT_SAVED_SINCE_THE_LOAD + "\nfailed\n");
    EXPECT_EQ(folder.read(OWN_FILE), users);
}

TEST_F(Preferences, TheSecondPlaceIsReadAndSavedWhenTheFirstHoldsAFileThatCannotBeRead)
{
    namespace fs = std::filesystem;
    const std::string file = folder.hostName(OWN_FILE);
    const std::string first = "VCR.Speed = 3\n";
    const struct {
        std::function<void()> spoil;
        const char* reason;
        std::function<bool()> is_left;
    } cases[] = {
        {[&] { folder.makeFolder(OWN_FILE); }, "Not a regular file",
         [&] { return fs::is_directory(file) && fs::is_empty(file); }},
        // The settings on a disk that is not mounted now.
        {[&] { fs::create_symlink("/unmounted/orvex2.ini", file); }, "No such file or directory",
         [&] { return fs::read_symlink(file) == "/unmounted/orvex2.ini"; }},
        {[&] {
             folder.write(OWN_FILE, first);
             fs::permissions(file, fs::perms::none);
         },
         "Permission denied",
         [&] {
             // The mode is looked at before it is changed, because the read that follows needs the
             // permission back. Replacing the file would give it another mode, which this first
             // check would notice.
             const bool is_unreadable = fs::status(file).permissions() == fs::perms::none;
             fs::permissions(file, fs::perms::owner_read);
             return is_unreadable && folder.read(OWN_FILE) == first;
         }},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.hostName("home/settings"));
        folder.makeFolder("home/settings/Orvex2");
        folder.write(LOOSE_FILE, "# loose\nVCR.Speed = 7\n");
        c.spoil();
        capture.clear();

        // Everything that changes the settings happens in the child, so the settings here keep
        // their defaults and the loop needs no reset between the cases.
        const std::string seen = outputWherePermissionsCount([&] {
            load();
            const int speed = preferences.vcr_speed();
            // A value that differs from both the default and the second file, so that finding
            // Dravn3 there proves that the save wrote to that file.
            preferences.sim_default_mode.setValue(2);
            save();
            return capture.getText() + "speed " + std::to_string(speed) + "\n"
                   + (hasFailedToSavePreferences() ? "failed\n" : "saved\n");
        });

        // One line for the first place, then 7 from the second. The save counts as a success, with
        // no complaint about the first place, because the load did get a file that it could read
        // and the save updates that one.
        EXPECT_EQ(seen, file + ": " + c.reason + "\nspeed 7\nsaved\n");
        const std::string text = folder.read(LOOSE_FILE);
        EXPECT_TRUE(text.starts_with("# loose\r\nVCR.Speed = 7\r\n")) << c.reason << ": " << text;
        EXPECT_NE(text.find("\nSim.DefaultMode = Dravn3\r\n"), std::string::npos) << c.reason << ": " << text;
        EXPECT_TRUE(c.is_left()) << c.reason;
        EXPECT_EQ(folder.list("home/settings/Orvex2"), std::vector<std::string>{"orvex2.ini"}) << c.reason;
    }
}

TEST_F(Preferences, AFileThatFailsPartOfTheWayGivesTheSecondPlaceNoneOfItsValues)
{
    // The values before the bad sector would reach the second file with its save.
    std::string first = "Sound.Stereo = No\n";
    // Makes the file longer than 24576 bytes while its reads fail at offset 16384. The first line
    // has then long been read when the error comes, and the last line is not reached.
    while (first.size() < 3 * 8192) {
        first += "# a line of comment that makes the file long\n";
    }
    first += "VCR.Speed = 3\n";
    folder.write(OWN_FILE, first);
    folder.write(LOOSE_FILE, "VCR.Speed = 7\n");
    {
        // Where the first could be read by the end, the next start would read it, and the save would leave both.
        HostFaults faults;
        faults.failReadsOf(folder.hostName(OWN_FILE), 2 * 8192);
        load();
        save();
    }

    EXPECT_EQ(capture.getLines(), ConsoleCapture::Lines{folder.hostName(OWN_FILE) + ": Input/output error"});
    // The default, Yes. The No from the first file's opening line was read before the error and
    // must have been dropped again; kept, it would have been written to the second file as the
    // user's choice.
    EXPECT_EQ(preferences.sound_stereo(), 1);
    EXPECT_EQ(preferences.vcr_speed(), 7);
    const std::string text = folder.read(LOOSE_FILE);
    EXPECT_NE(text.find("\nSound.Stereo = Yes\r\n"), std::string::npos) << text;
    EXPECT_EQ(folder.read(OWN_FILE), first);
}

TEST_F(Preferences, WhereNeitherPlaceCanBeReadThePlaceThatStillHoldsOneIsNamed)
{
    // A new first file would hide the second from every later load, once its disk is mounted again.
    namespace fs = std::filesystem;
    const std::string own = folder.hostName(OWN_FILE);
    const std::string loose = folder.hostName(LOOSE_FILE);
    const std::string own_problem = own + ": Not a regular file";
    const std::string loose_problem = loose + ": No such file or directory";
    const struct {
        bool is_first_gone_at_the_end;
        ConsoleCapture::Lines lines;
    } cases[] = {
        {false, {own_problem, loose_problem, own_problem + NOT_SAVED_SINCE_THE_LOAD}},
        {true, {own_problem, loose_problem, loose_problem + NOT_SAVED_SINCE_THE_LOAD}},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.hostName("home/settings"));
        folder.makeFolder(OWN_FILE);
        fs::create_symlink("/unmounted/orvex2.ini", loose);
        preferences.setDefaults();
        capture.clear();

        load();
        // With the first place cleared, the save could create a file there, but the second still
        // holds a link to an unmounted disk. It must go on to check that place and give its
        // reason, not the one of the folder that has gone.
        if (c.is_first_gone_at_the_end) {
            fs::remove(own);
        }
        save();

        EXPECT_EQ(capture.getLines(), c.lines) << c.is_first_gone_at_the_end;
        EXPECT_TRUE(hasFailedToSavePreferences()) << c.is_first_gone_at_the_end;
        EXPECT_EQ(fs::is_directory(own), !c.is_first_gone_at_the_end);
        // Holds in both cases: with the folder still there it was not replaced, and with the
        // folder gone no new file took the name.
        EXPECT_FALSE(fs::is_regular_file(own));
        EXPECT_EQ(fs::read_symlink(loose), "/unmounted/orvex2.ini");
    }
}

TEST_F(Preferences, AFileThatASaveCreatedIsTheSessionsOwn)
{
    load();
    save();
    // The load found no file, so by the load alone this one would count as having appeared while
    // the program ran. The first save created it, which must be enough for the second to update
    // it.
    preferences.vcr_speed.setValue(9);
    save();

    EXPECT_FALSE(hasFailedToSavePreferences()) << capture.getText();
    EXPECT_NE(folder.read(OWN_FILE).find("\nVCR.Speed = 9\r\n"), std::string::npos) << folder.read(OWN_FILE);
}

TEST_F(Preferences, OnlyAFileThatTheLastLoadReadIsReplaced)
{
    // A share mounted late, a file put back from a backup, another session that saved meanwhile: a file that the last
    // load did not read holds the user's values, and this session's would go over them. The load reads either place,
    // so where it read none, a new file in the first would hide one in the second from every later load. One that the
    // load read is this session's to update, whoever wrote it since.
    namespace fs = std::filesystem;
    const std::string own = folder.hostName(OWN_FILE);
    const std::string loose = folder.hostName(LOOSE_FILE);
    const std::string users = "# mine\nVCR.Speed = 5\nSim.DefaultMode = Vusk\n";
    const std::string own_problem = own + ": Input/output error";
    const std::string loose_problem = loose + ": Input/output error";
    const std::string own_appeared = own + " appeared while the program ran" + NOT_SAVED;
    const std::string loose_appeared = loose + " appeared while the program ran" + NOT_SAVED;
    const std::function<void()> nothing = [] {};
    const std::function<void()> own_unreadable = [&] {
        folder.makeFolder("home/settings/Orvex2");
        fs::create_symlink("/proc/self/mem", own);
    };
    const std::function<void()> own_gone = [&] { fs::remove(own); };
    // The removal does nothing where no file exists and takes away a link or an older file where
    // there is one, so the same step works after each kind of load.
    const std::function<void()> users_own = [&] {
        fs::remove(own);
        folder.write(OWN_FILE, users);
    };
    const std::function<void()> users_loose = [&] { folder.write(LOOSE_FILE, users); };
    const std::function<void()> users_in_both = [&] {
        users_own();
        users_loose();
    };
    const std::function<void()> own_gone_and_users_loose = [&] {
        own_gone();
        users_loose();
    };
    const std::function<void()> loose_unreadable = [&] { fs::create_symlink("/proc/self/mem", loose); };
    const std::function<void()> loose_unmounted = [&] { fs::create_symlink("/unmounted/orvex2.ini", loose); };
    const std::function<void()> loose_gone = [&] { fs::remove(loose); };
    /// What a place holds after the save: nothing, a link, or a file's text up to the keys that a save appends, so
    /// nothing of a file that the save created.
    const auto holding = [&](const char* place) -> std::string {
        // Taken without following links, so a link to an unmounted disk is reported as a link and
        // not as "none".
        const fs::file_status status = fs::symlink_status(folder.hostName(place));
        if (!fs::exists(status)) {
            return "none";
        }
        if (fs::is_symlink(status)) {
            return "a link";
        }
        const std::string text = folder.read(place);
        // A file that a save created begins with that key and gives an empty text, which is how
        // the table tells "created" from "none". In a file that no save has touched the key is not
        // found, and the whole text is returned.
        return text.substr(0, text.find("Messages.CollapseOld = No\r\n"));
    };
    // Two examples show the rule. With no file at the load and the user's at the end, the save
    // reports that it appeared, and the text stays as it is. With 9 read at the load and the file
    // then rewritten with 5, the save succeeds: it keeps the new comment line but writes the
    // session's 9 and Host. Where files appeared in both places, just the first is named.
    const struct {
        const char* name;
        std::vector<std::function<void()>> before_loads; ///< One load after each.
        std::function<void()> before_save;
        ConsoleCapture::Lines errors;
        std::string own, loose; ///< What each place holds after the save.
    } cases[] = {
        {"none at the load", {nothing}, users_own, {own_appeared}, users, "none"},
        {"unreadable, then none at the next load",
         {own_unreadable, own_gone},
         users_own,
         {own_problem, own_appeared},
         users,
         "none"},
        {"unreadable at the load and none at the end", {own_unreadable}, own_gone, {own_problem}, "", "none"},
        {"none at the load or at the end", {nothing}, nothing, {}, "", "none"},
        {"read, then saved by another",
         {[&] { folder.write(OWN_FILE, "VCR.Speed = 9\n"); }},
         users_own,
         {},
         "# mine\r\nVCR.Speed = 9\r\nSim.DefaultMode = Host\r\n",
         "none"},
        {"none at the load, the second's at the end", {nothing}, users_loose, {loose_appeared}, "none", users},
        {"none at the load, the first's and the second's at the end",
         {nothing},
         users_in_both,
         {own_appeared},
         users,
         users},
        {"the second read, then none at the next load", {users_loose, loose_gone}, nothing, {}, "none", ""},
        {"none at the load, the second a link to a disk that is not mounted at the end",
         {nothing},
         loose_unmounted,
         {loose + ": No such file or directory" + NOT_SAVED},
         "none",
         "a link"},
        {"the second unreadable at the load and at the end",
         {loose_unreadable},
         nothing,
         {loose_problem, loose_problem + NOT_SAVED_SINCE_THE_LOAD},
         "none",
         "a link"},
        {"the second unreadable at the load, none at the end",
         {loose_unreadable},
         loose_gone,
         {loose_problem},
         "",
         "none"},
        {"the first unreadable at the load, the second's at the end",
         {own_unreadable},
         own_gone_and_users_loose,
         {own_problem, loose_appeared},
         "none",
         users},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.hostName("home/settings"));
        folder.makeFolder("home/settings");
        preferences.setDefaults();
        capture.clear();
        // Several loads may follow each other with no save between them. The last one decides:
        // after an unreadable file and then none, the save complains about the file that appeared
        // and no longer about the old problem.
        for (const auto& before_load : c.before_loads) {
            before_load();
            load();
        }
        c.before_save();
        save();

        const ConsoleCapture::Lines errors = capture.getLines(lvl_Error);
        EXPECT_EQ(errors, c.errors) << c.name;
        // Ties the flag to the messages: it must be set exactly when an error says that the
        // settings were not saved. Both endings, with and without the mention of the load, finish
        // with these words.
        const bool says_not_saved =
            std::ranges::any_of(errors, [](const std::string& line) { return line.ends_with("settings not saved"); });
        EXPECT_EQ(hasFailedToSavePreferences(), says_not_saved) << c.name;
        EXPECT_EQ(holding(OWN_FILE), c.own) << c.name;
        EXPECT_EQ(holding(LOOSE_FILE), c.loose) << c.name;
    }
}

TEST_F(Preferences, ASaveThatFailsSaysThatTheSettingsWereNotSavedAndWhy)
{
    // The file that the load read, and its folder, as the end finds them. A case that rests on permissions runs as a
    // user whom they hold.
    namespace fs = std::filesystem;
    const std::string own = folder.hostName(OWN_FILE);
    const std::string settings = folder.hostName("home/settings/Orvex2");
    const std::string users = "# mine\nVCR.Speed = 5\n";
    const std::function<void()> nothing = [] {};
    // The fixture's save under a type that the table can hold. Most rows use it; the one with the
    // failing flush brings a function of its own.
    const std::function<void()> plain_save = save;
    // The type is checked without following links, so a link to a file with the same text would
    // not pass.
    const auto is_users = [&] {
        return fs::is_regular_file(fs::symlink_status(own)) && folder.read(OWN_FILE) == users;
    };
    const struct {
        const char* name;
        std::function<void()> spoil, save;
        std::string problem;
        std::function<bool()> is_left; ///< Gives back what permissions the spoiling took.
    } cases[] = {
        {"replaced by a folder",
         [&] {
             fs::remove(own);
             fs::create_directory(own);
         },
         plain_save, own + ": Not a regular file", [&] { return fs::is_directory(own) && fs::is_empty(own); }},
        {"replaced by a link to a disk that is not mounted",
         [&] {
             fs::remove(own);
             fs::create_symlink("/unmounted/orvex2.ini", own);
         },
         plain_save, own + ": No such file or directory",
         [&] { return fs::read_symlink(own) == "/unmounted/orvex2.ini"; }},
        {"unreadable", [&] { fs::permissions(own, fs::perms::none); }, plain_save, own + ": Permission denied",
         [&] {
             // Runs in the child, which owns the file and may therefore change its mode. The
             // permission has to return before the text can be compared.
             fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write);
             return is_users();
         }},
        {"in a folder that cannot be searched", [&] { fs::permissions(settings, fs::perms::none); }, plain_save,
         own + ": Permission denied",
         [&] {
             // Without the right to search the folder the file could not be reached at all,
             // neither by the comparison nor by the listings and the removal that follow.
             fs::permissions(settings, fs::perms::owner_all);
             return is_users();
         }},
        {"in a folder that cannot be written",
         [&] { fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_exec); }, plain_save,
         "Unable to create configuration file \"" + own + "\": Permission denied",
         [&] {
             // The old file could be read and written here, and still the save fails with a
             // message about creating a file. Saving thus depends on write permission for the
             // folder and not just for the file.
             fs::permissions(settings, fs::perms::owner_all);
             return is_users();
         }},
        {"on a disk whose flush fails", nothing,
         [] {
             // Ends with this function, so one flush of this save fails and nothing later is
             // affected.
             HostFaults faults;
             faults.failNextFlush();
             save();
         },
         own + ": Input/output error", is_users},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.hostName("home/settings"));
        folder.write(OWN_FILE, users);
        capture.clear();

        const std::string seen = outputWherePermissionsCount([&] {
            // The load must come before the spoiling: it reads the file without trouble, and so
            // the one message expected below comes from the save itself.
            load();
            c.spoil();
            c.save();
            return capture.getText() + (c.is_left() ? "" : "changed\n")
                   + (hasFailedToSavePreferences() ? "failed\n" : "saved\n");
        });

        EXPECT_EQ(seen, c.problem + NOT_SAVED + "\nfailed\n") << c.name;
        // Checks the folder above as well, so that nothing left over from a failed attempt goes
        // unnoticed in either of them.
        EXPECT_EQ(folder.list("home/settings"), std::vector<std::string>{"Orvex2"}) << c.name;
        EXPECT_EQ(folder.list("home/settings/Orvex2"), std::vector<std::string>{"orvex2.ini"}) << c.name;
    }
}

TEST_F(Preferences, APhaseThatResetsAndSavesReadsAFileThatAppearedBeforeItWrites)
{
    load();
    folder.write(OWN_FILE, "# mine\nVCR.Speed = 5\n");
    // One call with both flags. The result shows that a reset reads the settings before the save
    // writes them: the file that appeared after the first load counts as read, and its speed of 5
    // is kept. A plain save at this point would refuse it as a file that appeared.
    callHookTable(hook_Reset | hook_SaveUserConfig, preferences_hooks);

    EXPECT_FALSE(hasFailedToSavePreferences()) << capture.getText();
    const std::string text = folder.read(OWN_FILE);
    EXPECT_TRUE(text.starts_with("# mine\r\nVCR.Speed = 5\r\nMessages.CollapseOld = No\r\n")) << text;
}

TEST_F(Preferences, AWriteThatFailsAtAnyOffsetIsReportedAndKeepsTheOldFile)
{
    folder.write(OWN_FILE, "# precious\n");
    load();
    save();
    // A first save that succeeds gives the length of the full text, from which the offsets are
    // taken. The short file is then put back; it is still one that the load read, so the save may
    // try to replace it.
    const std::size_t size = folder.read(OWN_FILE).size();
    folder.write(OWN_FILE, "# precious\n");
    // The limits cover a write that fails at once, after one byte, in the middle, and with just
    // the last byte missing. The full size is left out, since the text would fit.
    for (const std::size_t offset : {std::size_t{0}, std::size_t{1}, size / 2, size - 1}) {
        // The limit and the failed state stay in the child, so each offset starts from the same
        // successful load. The messages are printed once the limited call has returned, and the
        // exit status is 0 if that worked.
        ChildProcess child([&] {
            runWithFileSizeLimit(offset, save);
            return std::fputs(capture.getText().c_str(), stdout) < 0;
        });
        EXPECT_EQ(child.wait(), 0) << child.standardError();
        EXPECT_EQ(child.standardOutput(), folder.hostName(OWN_FILE) + ": File too large" + NOT_SAVED + "\n") << offset;
        EXPECT_EQ(folder.read(OWN_FILE), "# precious\n") << offset;
        EXPECT_EQ(folder.list("home/settings/Orvex2"), std::vector<std::string>{"orvex2.ini"}) << offset;
    }
}

TEST_F(Preferences, AFolderThatCannotBeCreatedIsReported)
{
    // The folder that could not be made is named in full, and the file that could then not be made gives its reason.
    namespace fs = std::filesystem;
    // A row gives the reason once because it appears twice: behind the folder that could not be
    // created, and behind the file that could then not be created in it.
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::string folder_problem, reason;
    } cases[] = {
        {"a file in the way of the settings folder", [&] { folder.write("home/settings", "a file in the way"); },
         folder.hostName("home/settings"), "Not a directory"},
        {"a file in the way of our folder", [&] { folder.write("home/settings/Orvex2", "a file in the way"); },
         folder.hostName("home/settings/Orvex2"), "Not a directory"},
        {"a settings folder that may not be written",
         [&] {
             folder.makeFolder("home/settings");
             // Reading and searching stay allowed, so the load can see that there is no file, and
             // creating the folder is the step that fails.
             fs::permissions(folder.hostName("home/settings"), fs::perms::owner_read | fs::perms::owner_exec);
         },
         folder.hostName("home/settings/Orvex2"), "Permission denied"},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.hostName("home"));
        folder.makeFolder("home");
        c.spoil();
        capture.clear();

        const std::string seen = outputWherePermissionsCount([&] {
            load();
            save();
            return linesOf(capture.getLines(lvl_Error), [](const std::string& line) { return line; });
        });

        EXPECT_EQ(seen, c.folder_problem + ": " + c.reason + "\nUnable to create configuration file \""
                            + folder.hostName(OWN_FILE) + "\": " + c.reason + NOT_SAVED + "\n")
            << c.name;
        // A path that leads through a regular file counts as not existing and does not throw, so
        // this check works for the rows with a file in the way too.
        EXPECT_FALSE(fs::exists(folder.hostName(OWN_FILE))) << c.name;
        // The last row takes away the right to write, which would keep the temporary folder from
        // being emptied. In the first row the path is a regular file and needs nothing.
        if (fs::is_directory(folder.hostName("home/settings"))) {
            fs::permissions(folder.hostName("home/settings"), fs::perms::owner_all);
        }
    }
}

TEST_F(Preferences, AFailedSaveIsKnownUntilOneSucceeds)
{
    // An old file that cannot be read, and a file in the way of the folder.
    const auto link_to_failing_file = [&] {
        folder.makeFolder("home/settings/Orvex2");
        std::filesystem::create_symlink("/proc/self/mem", folder.hostName(OWN_FILE));
    };
    const auto file_in_the_way = [&] { folder.write("home/settings/Orvex2", "a file in the way"); };
    // The two lambdas have different types, so both are wrapped in std::function to stand in one
    // list.
    for (const auto& spoil : {std::function<void()>(link_to_failing_file), std::function<void()>(file_in_the_way)}) {
        std::filesystem::remove_all(folder.hostName("home/settings"));
        spoil();
        load();
        save();
        EXPECT_TRUE(hasFailedToSavePreferences()) << capture.getText();

        std::filesystem::remove_all(folder.hostName("home/settings"));
        // After the failed save this load reads nothing and must not clear the failure by itself.
        // The save then finds both places empty and can create the file, and its success resets
        // the flag.
        load();
        save();
        EXPECT_FALSE(hasFailedToSavePreferences()) << capture.getText();
    }
}

TEST_F(Preferences, WhatASaveCouldNotWriteIsNotReadOverAndGoesWithTheNextSave)
{
    // A game's load reads the settings again after a save, which would put the file's values over those that the save
    // could not write, and the next save that succeeds would pass for having saved them. They stay, for a save that
    // can write them without replacing a file that the session did not read, or for the end to say that they were not
    // saved. A case that rests on permissions runs as a user whom they hold.
    namespace fs = std::filesystem;
    const std::string own = folder.hostName(OWN_FILE);
    const std::string loose = folder.hostName(LOOSE_FILE);
    const std::string orvex2 = folder.hostName("home/settings/Orvex2");
    const std::string users = "# mine\nVCR.InstantResult = 1\nVCR.Speed = 7\n";
    const std::string users_saved = "# mine\r\nVCR.InstantResult = 0\r\nVCR.Speed = 7\r\n";
    const std::function<void()> nothing = [] {};
    const std::function<void()> users_own = [&] { folder.write(OWN_FILE, users); };
    const std::function<void()> users_loose = [&] { folder.write(LOOSE_FILE, users); };
    // Leaves the folder closed on purpose. One row opens it again right after the save, the other
    // keeps it closed to the end, and this difference decides whether the next save succeeds.
    const auto save_into_closed_folder = [&] {
        fs::permissions(orvex2, fs::perms::owner_read | fs::perms::owner_exec);
        save();
    };
    const auto holding = [&](const std::string& place) -> std::string {
        if (!fs::exists(place)) {
            return "none";
        }
        const std::string text = readHostFile(place);
        return text.substr(0, text.find("Messages.CollapseOld = No\r\n"));
    };
    const struct {
        const char* name;
        // The first function runs outside, before the files are given to the child's user; the
        // other two run in the child with that user's rights.
        std::function<void()> before_load, failing_save, before_next_save;
        bool is_saved;
        std::string own, loose; ///< What each place holds at the end, up to the keys that a save appends.
    } cases[] = {
        {"a flush that fails", users_own,
         [] {
             HostFaults faults;
             faults.failNextFlush();
             save();
         },
         nothing, true, users_saved, "none"},
        {"a write on a full disk", users_own, [] { runWithFileSizeLimit(0, save); }, nothing, true, users_saved,
         "none"},
        {"a folder that may not be written for a while", users_own,
         [&] {
             save_into_closed_folder();
             fs::permissions(orvex2, fs::perms::owner_all);
         },
         nothing, true, users_saved, "none"},
        {"a folder that may not be written to the end", users_own, save_into_closed_folder, nothing, false, users,
         "none"},
        {"a file that appeared in the second place and went", nothing,
         [&] {
             users_loose();
             save();
         },
         [&] { fs::remove(loose); }, true, "", "none"},
        {"a file that appeared in the second place and stays", nothing,
         [&] {
             users_loose();
             save();
         },
         nothing, false, "none", users},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.hostName("home"));
        folder.makeFolder("home/settings");
        c.before_load();
        capture.clear();

        const std::string seen = outputWherePermissionsCount([&] {
            load();
            // Both the default and the user's file have 1, so a 0 can come from this session
            // alone, wherever it is seen later.
            preferences.vcr_instant_result.setValue(0);
            c.failing_save();
            const bool has_failed = hasFailedToSavePreferences();
            // The load of a later game. It must leave the 0 in place, although in some rows the
            // file can be read again and says 1.
            load();
            const int kept = preferences.vcr_instant_result();
            c.before_next_save();
            save();
            const ConsoleCapture::Lines errors = capture.getLines(lvl_Error);
            return std::string(has_failed ? "failed" : "saved") + ", kept " + std::to_string(kept) + ", then "
                   + (hasFailedToSavePreferences() ? "failed" : "saved") + ", "
                   + std::to_string(std::ranges::count_if(
                       errors, [](const std::string& line) { return line.ends_with("settings not saved"); }))
                   + " not saved\n";
        });

        // The last number counts the messages about settings not saved: one from the first save
        // where the second succeeds, two where both fail. In either case the value kept is 0.
        EXPECT_EQ(seen, std::string("failed, kept 0, then ") + (c.is_saved ? "saved, 1" : "failed, 2") + " not saved\n")
            << c.name;
        EXPECT_EQ(holding(own), c.own) << c.name;
        EXPECT_EQ(holding(loose), c.loose) << c.name;
        // For a file that the save created, the helper gives an empty text, which does not show
        // the value. The 0 that could not be written before is therefore looked up in the whole
        // file.
        if (c.is_saved) {
            EXPECT_NE(readHostFile(own).find("VCR.InstantResult = 0\r\n"), std::string::npos) << c.name;
        }
        // Opens the folder again for the row that leaves it closed, so that it can be removed.
        // Where the file stays in the second place, this folder does not exist.
        if (fs::is_directory(orvex2)) {
            fs::permissions(orvex2, fs::perms::owner_all);
        }
    }
}
