/*
 * Checks what loading a game through the hook tables does to the global game data, and how it
 * answers files and folders that are missing, unreadable, oversized or oddly named. Each test
 * builds real files in temporary folders, loads, and compares the problem thrown and the console
 * lines with the expected text. An absent optional file is passed over, while one that is there
 * but cannot be used must be named or must end the load. Cases that turn on file permissions run
 * in a child process under a restricted user, where one is available.
 */
#include "game/game-hooks.h"

#include "game/config.h"
#include "game/directories.h"
#include "game/friendly-codes.h"
#include "game/preferences.h"
#include "game/race-names.h"
#include "game/ship-list.h"
#include "game/teams.h"
#include "io/exceptions.h"
#include "support/base/child-process.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/file-problem.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/game/scoped-game.h"
#include "support/host-faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace {

// A hook is a plain function without an argument, so what it saw has to go into a global. Tests
// clear it before each load they measure.
std::vector<int> hulls_seen;

void noteHulls()
{
    hulls_seen.push_back(getNumHulls());
}

TEST(GameHooks, OneRaiseLoadsEverythingAndAResetLeavesTheSpecificationFolder)
{
    const ScopedGame game;
    game.settings.write("Orvex2/orvex2.ini", "Sound.Frequency = 11025\n");
    game.folder.write("fcodes.usr", "abc,S,Mine\n");
    // Filled with one letter, so that a name read from this file cannot be mistaken for one from
    // the specification folder.
    game.folder.write("race.nm", std::string(682, 'x'));
    game.loadWithConfig("NumExperienceLevels = 3");
    setPlayerTeam(1, 2);

    EXPECT_EQ(getUserPreferences().sound_frequency(), 11025);
    EXPECT_EQ(race_names.getAdjectiveName(1), "xxxxxxxxxxxx");
    EXPECT_EQ(config.NumExperienceLevels(), 3);
    EXPECT_EQ(friendly_codes.size(), 1U);

    // The hulls are emptied and both directories pointed at the specification folder before the
    // reset. Finding 12 hulls afterwards shows that the reset loads the ship list again, and
    // finding no friendly codes shows that the game folder's file no longer counts.
    hull_spec.clear();
    setGameDirectories(game.specs.internalName(), game.specs.internalName());
    game.tables.raise(hook_Reset);
    EXPECT_EQ(race_names.getAdjectiveName(1), "Racial 1");
    EXPECT_EQ(config.NumExperienceLevels(), 0);
    EXPECT_EQ(getNumHulls(), 12);
    EXPECT_FALSE(hasTeamSettings());
    EXPECT_EQ(friendly_codes.size(), 0U);
}

TEST(GameHooks, OtherTablesRunAroundOursUnlessALoadFails)
{
    const ScopedGame game;
    // The empty entry ends the table. The same table is given twice, to run before and after the
    // game's own hooks.
    const ModuleHook table[] = {{hook_LoadConfig, noteHulls}, {}};
    const GameHookTables tables(table, table);

    hulls_seen.clear();
    loadGame(game.folder.internalName(), game.specs.internalName(), tables);
    // The first call comes before the ship list is loaded and the second after it, hence 0 and
    // then 12.
    EXPECT_EQ(hulls_seen, (std::vector{0, 12}));

    hulls_seen.clear();
    game.specs.remove("engspec.dat");
    EXPECT_THROW(loadGame(game.folder.internalName(), game.specs.internalName(), tables), FileOpenException);
    // The 12 is left over from the load before, seen by the call that runs first. The exception
    // keeps the second call from happening, so there is one entry.
    EXPECT_EQ(hulls_seen, std::vector{12});
}

TEST(GameHooks, EveryOptionalFileThatCannotBeOpenedIsNamedAndPassedOver)
{
    const ScopedGame game;
    const char* const names[] = {"dconfig.src",  "hconfig.hst", "shiplist.txt", "hullfunc.txt",
                                 "hullfunc.usr", "hullfunc.zv", "names.usr",    "names.zv",
                                 "fcodes.zv",    "fcodes.usr",  "xtrfcode.txt", "team0.zv"};
    for (const char* name : names) {
        // A folder under the file's name makes the name exist while leaving nothing that can be
        // read as a file. It is a simple way to have an open fail whatever rights the user has.
        game.folder.makeFolder(name);
    }
    const ConsoleCapture console;
    game.load();

    for (const char* name : names) {
        EXPECT_TRUE(console.contains(game.folder.hostName(name) + ": Not a regular file -- file has been ignored"))
            << name << "\n"
            << console.getText();
    }
}

TEST(GameHooks, AFileThatTheFolderHoldsButCannotLookUpIsNoMissingFile)
{
    // held is the name in the folder and asked the name the load uses. They differ for RACE.NM,
    // where the message is expected to carry the asked name although the entry was found in other
    // letter case.
    const struct {
        const char* held;
        const char* asked;
        bool is_required;
    } files[] = {
        {"beamspec.dat", "beamspec.dat", true}, {"race.nm", "race.nm", true},        {"RACE.NM", "race.nm", true},
        {"dconfig.src", "dconfig.src", false},  {"fcodes.usr", "fcodes.usr", false},
    };
    const struct {
        const char* target;
        const char* reason;
    } links[] = {
        {"", "Too many levels of symbolic links"}, // the link itself
        {"/unmounted/disk/file", "No such file or directory"},
    };
    for (const auto& file : files) {
        for (const auto& link : links) {
            const ScopedGame game;
            const std::string held = game.folder.hostName(file.held);
            // A link to its own path gives the error about too many levels, and one to an absent
            // path gives the error about no such file. In both cases the directory entry exists,
            // so the specification folder's copy must not stand in silently.
            std::filesystem::create_symlink(*link.target != '\0' ? link.target : held, held);
            const std::string problem = game.folder.hostName(file.asked) + ": " + link.reason;
            const ConsoleCapture console;

            if (file.is_required) {
                EXPECT_EQ(fileProblemOf([&] { game.load(); }), problem) << file.held;
            } else {
                game.load();
                EXPECT_TRUE(console.contains(problem + " -- file has been ignored")) << console.getText();
            }
        }
    }

    // Not there at all, the specification folder's file stands in without a word.
    const ScopedGame game;
    game.specs.write("fcodes.usr", "abc,S,Mine\n");
    const ConsoleCapture console;
    game.load();
    EXPECT_EQ(getNumHulls(), 12);
    EXPECT_EQ(friendly_codes.size(), 1U);
    EXPECT_EQ(console.getLines(lvl_Warning),
              std::vector<std::string>{"No host configuration file found -- using defaults"});
}

TEST(GameHooks, AGameFolderWhoseListingFailsOnceLoadsAsItIsOrNamesTheReason)
{
    // As in the shipped demo, the game's own configuration, here with race names in the letter case of another system,
    // and the ship list and friendly codes from the specification folder.
    const auto load = [] {
        const ScopedGame game;
        game.folder.write("DCONFIG.SRC", "NumExperienceLevels = 3\n");
        game.folder.write("Race.nm", std::string(682, 'x'));
        game.specs.write("fcodes.usr", "abc,S,Mine\n");
        const ConsoleCapture console;
        const std::string problem = fileProblemOf([&] { game.load(); });
        return problem + ": " + race_names.getAdjectiveName(1).c_str() + ", "
               + std::to_string(config.NumExperienceLevels()) + " levels, " + std::to_string(getNumHulls()) + " hulls, "
               + std::to_string(friendly_codes.size()) + " codes\n" + console.getText();
    };
    // Entry 0 is the answer the others are measured against, and the loop below starts at 1 with
    // the runs in which a listing failed.
    const std::vector<std::string> answers = answerWhileEachListingFails(load, 24);
    const std::string reason = getReadErrorMessage().c_str();
    // The two messages must follow each other directly. A configuration that could not be read is
    // to be told apart from one that is not there, which has a "found" message of its own.
    const std::string configuration_passed_over = ": " + reason
                                                  + " -- file has been ignored\n"
                                                    "No host configuration file could be read -- using defaults\n";
    int named = 0;
    int configurations_passed_over = 0;
    for (std::size_t listing = 1; listing < answers.size(); ++listing) {
        const std::string& answer = answers[listing];
        named += answer.find(reason) != std::string::npos;
        configurations_passed_over += answer.find(configuration_passed_over) != std::string::npos;
        // A failed listing proves nothing about what the folder holds, so the load may not claim
        // that the configuration is absent.
        EXPECT_EQ(answer.find("No host configuration file found"), std::string::npos)
            << "listing " << listing << " failing:\n"
            << answer;
        // A failure may go unmentioned just where it made no difference to the result.
        EXPECT_TRUE(answer == answers[0] || answer.find(reason) != std::string::npos)
            << "listing " << listing << " failing:\n"
            << answer;
        EXPECT_EQ(answer.find("No such file or directory"), std::string::npos) << "listing " << listing << " failing:\n"
                                                                               << answer;
    }
    // Without these two checks the loop would also pass if no failing listing ever reached the
    // load.
    EXPECT_GT(named, 0) << answers[0];
    EXPECT_GT(configurations_passed_over, 0) << answers[0];
}

TEST(GameHooks, OnlyAGameFolderThatIsNotThereIsTakenAsEmpty)
{
    namespace fs = std::filesystem;
    const TempDir places{"places", TempPlace::open_to_others};
    // Others may look into it.
    fs::permissions(fs::path(places.hostName()).parent_path(), fs::perms(0755));
    places.write("file", "");
    // The link exists though its target does not, so this folder counts as there and its load must
    // fail. The name "missing", with no entry at all, is merely taken as empty.
    fs::create_symlink("/unmounted/disk/game", places.hostName("dangling"));
    fs::create_symlink("loop", places.hostName("loop"));
    // A folder that a user may search but not list, whose race names the load finds only by their listing.
    places.write("unlistable/RACE.NM", std::string(682, 'x'));
    fs::permissions(places.hostName("unlistable"), fs::perms(0311));

    const struct {
        const char* folder;
        bool as_user;
        const char* warning; ///< The first, if any.
        const char* problem; ///< Of the load; none where the specification folder stands in.
    } cases[] = {
        {"missing", false, "No such file or directory -- game directory taken as empty", nullptr},
        {"file", false, "Not a directory -- game directory taken as empty", nullptr},
        {"dangling", false, nullptr, "No such file or directory"},
        {"loop", false, nullptr, "Too many levels of symbolic links"},
        // What its load makes of RACE.NM is the directory's business; the folder is there.
        {"unlistable", true, "Permission denied", nullptr},
    };
    for (const auto& c : cases) {
        const ScopedGame game;
        const std::string folder = places.hostName(c.folder);
        // The child returns its findings as text, the problem on one line and the first warning on
        // the next, since its own variables do not reach this process.
        const std::optional<std::string> seen = outputOfChild(
            [&] {
                const ConsoleCapture console;
                const std::string thrown =
                    fileProblemOf([&] { loadGame(internalNameOf(folder), game.specs.internalName(), game.tables); });
                const ConsoleCapture::Lines warnings = console.getLines(lvl_Warning);
                return thrown + "\n" + (warnings.empty() ? "no warning" : warnings[0]) + "\n";
            },
            c.as_user ? getRestrictedUser() : std::nullopt);
        ASSERT_TRUE(seen) << c.folder;

        const std::string& shown = *seen;
        const std::string thrown = shown.substr(0, shown.find('\n'));
        // Takes the second line without its line feed. For "nothing thrown" and "no warning" the
        // output has 26 characters: the warning starts at 15 and is 26 - 14 - 2 = 10 long.
        const std::string warning = shown.substr(thrown.size() + 1, shown.size() - thrown.size() - 2);
        if (!c.as_user) {
            EXPECT_EQ(thrown, c.problem != nullptr ? folder + ": " + c.problem : "nothing thrown") << c.folder;
        }
        EXPECT_EQ(warning, c.warning != nullptr ? folder + ": " + c.warning : "no warning") << c.folder;
    }
}

TEST(GameHooks, AFileTooLargeForAStreamEndsTheLoad)
{
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"hullspec.dat", "File is too large"}, {"race.nm", "File is too large"},
        {"dconfig.src", "File is too large"},  {"hconfig.hst", "File has invalid size"},
        {"shiplist.txt", "File is too large"}, {"hullfunc.txt", "File is too large"},
        {"hullfunc.usr", "File is too large"}, {"names.usr", "File is too large"},
        {"fcodes.usr", "File is too large"},   {"xtrfcode.txt", "File is too large"},
        {"team0.zv", "File is too large"},
    };
    // Beyond 2 GiB, and beyond 4 GiB by as much as the low 32 bits of its size would make it a packed configuration.
    for (const std::uintmax_t size : {std::uintmax_t{3} << 30, (std::uintmax_t{1} << 32) + 340}) {
        for (const auto& c : cases) {
            const ScopedGame game;
            game.folder.write(c.name, "");
            // Growing the empty file sets its length without writing the contents, which on common
            // file systems takes next to no disk space.
            std::filesystem::resize_file(game.folder.hostName(c.name), size);
            const ConsoleCapture console;

            EXPECT_EQ(fileProblemOf([&] { game.load(); }), game.folder.hostName(c.name) + ": " + c.reason)
                << c.name << " of " << size;
            // Optional files are no exception here: an oversized one ends the load, where a folder
            // of the same name would be ignored with a warning.
            EXPECT_FALSE(console.contains("file has been ignored")) << c.name << "\n" << console.getText();
        }
    }
}

TEST(GameHooks, RecordedGamesLoadWithoutComplaint)
{
    namespace fs = std::filesystem;
    int games = 0;
    for (const auto& entry : fs::recursive_directory_iterator(testDataPath(""))) {
        // A folder counts as a recorded game if it holds expected.txt. It then serves as game
        // folder and specification folder at once.
        if (entry.path().filename() != "expected.txt") {
            continue;
        }
        const fs::path folder = entry.path().parent_path();
        const ScopedGame game;
        const ConsoleCapture console;
        loadGame(internalNameOf(folder), internalNameOf(folder), game.tables);

        const bool configured = fs::exists(folder / "dconfig.src") || fs::exists(folder / "hconfig.hst");
        // The one warning allowed is for a game without either configuration file, which is loaded
        // with defaults.
        EXPECT_EQ(console.getLines(lvl_Warning).size(), configured ? 0U : 1U) << folder << console.getText();
        EXPECT_EQ(console.getLines(lvl_Error), ConsoleCapture::Lines{}) << folder;
        ++games;
    }
    // Guards against a pass with no recorded game found.
    EXPECT_GT(games, 0);
}

} // namespace

// The specification folder still has a good copy of each file, so quietly falling back on it would
// hide the trouble. A file that cannot be found or read because of permissions must therefore end
// the load with its name. With mode 0311 exact names still open, so a folder with all names in the
// usual case loads, while one with BEAMSPEC.DAT needs the listing and fails.
TEST(GameHooks, AGameFolderThatTheUserCannotSeeIntoEndsTheLoadWithTheReason)
{
    // The folder holds a copy of the whole specification folder.
    const struct {
        unsigned folder_mode;
        const char* shouted; ///< A file held in upper case.
        const char* locked;  ///< A file that nobody may read.
        const char* problem; ///< Of the load, after the folder's name; none where it loads.
    } cases[] = {
        {0755, "beamspec.dat", nullptr, nullptr},
        // May be listed but not searched.
        {0644, "race.nm", nullptr, "/race.nm: Permission denied"},
        // May be searched but not listed: only exact names can be found.
        {0311, "race.nm", nullptr, "/race.nm: Permission denied"},
        {0311, "beamspec.dat", nullptr, "/beamspec.dat: Permission denied"},
        {0311, nullptr, nullptr, nullptr},
        {0755, nullptr, "race.nm", "/race.nm: Permission denied"},
    };
    for (const auto& c : cases) {
        const ScopedGame game;
        for (const std::string& name : game.specs.list()) {
            std::string held = name;
            if (c.shouted != nullptr && name == c.shouted) {
                std::transform(held.begin(), held.end(), held.begin(),
                               [](char letter) { return std::toupper(letter); });
            }
            game.folder.write(held, game.specs.read(name));
        }
        if (c.locked != nullptr) {
            std::filesystem::permissions(game.folder.hostName(c.locked), std::filesystem::perms::none);
        }
        // The folder's mode comes last. Under 0644 even an ordinary owner could no longer create
        // or change files in it.
        std::filesystem::permissions(game.folder.hostName(), std::filesystem::perms(c.folder_mode));
        // The child may run as another user, who has to get through to all three folders before
        // the permissions under test can matter.
        for (const TempDir* dir : {&game.folder, &game.specs, &game.settings}) {
            dir->letOthersIn();
        }

        const std::optional<std::string> seen =
            outputOfChild([&] { return fileProblemOf([&] { game.load(); }); }, getRestrictedUser());
        ASSERT_TRUE(seen);
        EXPECT_EQ(*seen, c.problem != nullptr ? game.folder.hostName() + c.problem : "nothing thrown")
            << std::oct << c.folder_mode;
    }
}
