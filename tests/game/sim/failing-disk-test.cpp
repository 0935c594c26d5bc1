#include "game/directories.h"
#include "game/sim/setup-file.h"
#include "game/sim/state.h"
#include "game/teams.h"
#include "io/memory-stream.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/file-problem.h"
#include "support/base/paths.h"
#include "support/game/scoped-game.h"
#include "vusk/config.h"
#include "vusk/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

// Every reader of a game's files, over a file that fails as a failing disk does: from its first byte, inside its
// header, in its middle and at its last byte.

namespace {

/// A reader ends in one of these when its file fails.
enum Outcome {
    out_Thrown,       ///< The exception names the file, and the caller reports it.
    out_Ignored,      ///< A warning names the file, and the load goes on without it.
    out_IgnoredTwice, ///< The same, by both of the two readers that share the file.
};

struct Reader {
    const char* name;
    const char* file;
    std::size_t header;
    Outcome outcome;
    std::function<void(const TempDir&)> prepare;
    std::function<void()> read;
};

/// A fleet-combat game with a recording of each kind and a set-up.
void copyGame(const TempDir& folder)
{
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(testDataPath("fleet/default"))) {
        fs::copy_file(entry.path(), folder.hostName(entry.path().filename()));
    }
    fs::copy_file(testDataPath("classic/host-default/vcr1.dat"), folder.hostName("vcr1.dat"));
    fs::copy_file(testDataPath("simulation/default/setup01.zvb"), folder.hostName("setup01.zvb"));
}

std::string makeTeamFile()
{
    resetTeams();
    setPlayerTeam(3, 1);
    setTeamName(1, "Allies of the Rim");
    MemoryStream file;
    saveTeams(file);
    resetTeams();
    const simple_string content = file.getContent();
    return {content.data(), content.size()};
}

/// A packed host configuration in place of the text one.
void usePackedConfig(const TempDir& folder)
{
    folder.remove("dconfig.src");
    folder.write("hconfig.hst", std::string(340, '\1'));
}

/// The warnings that name the file.
ConsoleCapture::Lines getWarningsAbout(const ConsoleCapture& console, const std::string& file)
{
    ConsoleCapture::Lines lines;
    for (const std::string& line : console.getLines(lvl_Warning)) {
        if (line.find(file) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace

TEST(FailingDisk, EveryReaderNamesTheFileAndWritesNothing)
{
    const ScopedGame game(vusk_config_hooks);
    const auto load = [&game] { game.tables.raise(hook_LoadSpecs | hook_LoadConfig); };
    const auto nothing = [](const TempDir&) {};
    const std::string team_file = makeTeamFile();

    const Reader readers[] = {
        {"classic recording", "vcr1.dat", 10, out_Thrown, nothing,
         [] { openVcrDatabase(*game_directory->openFile("vcr1.dat", om_Read)); }},
        {"fleet recording", "vusk1.dat", 20, out_Thrown, nothing,
         [] { openVcrDatabase(*game_directory->openFile("vusk1.dat", om_Read)); }},
        {"set-up", "setup01.zvb", 7, out_Thrown, nothing,
         [] {
             GSimState state;
             loadSimulation(state, *game_directory->openFile("setup01.zvb", om_Read));
         }},
        {"beams", "beamspec.dat", 20, out_Thrown, nothing, load},
        {"torpedoes", "torpspec.dat", 20, out_Thrown, nothing, load},
        {"engines", "engspec.dat", 20, out_Thrown, nothing, load},
        {"hulls", "hullspec.dat", 20, out_Thrown, nothing, load},
        {"hull slots", "truehull.dat", 20, out_Thrown, nothing, load},
        {"race names", "race.nm", 20, out_Thrown, nothing, load},
        {"text host configuration", "dconfig.src", 10, out_IgnoredTwice, nothing, load},
        {"ship list's host configuration", "shiplist.txt", 4, out_IgnoredTwice,
         [](const TempDir& folder) {
             folder.write("shiplist.txt", "% dravn\nAllowCloakedShipsAttack = No\nRecycleRate = 40\n"
                                          "% hullfunc\nH = 2\nF = 50\nP = 1\n");
         },
         load},
        {"packed host configuration", "hconfig.hst", 40, out_Ignored, usePackedConfig, load},
        {"fleet-combat configuration", "vusk.src", 8, out_Ignored,
         [](const TempDir& folder) {
             usePackedConfig(folder);
             folder.write("vusk.src", "% vusk\nRatingBayScale = 3\nSendUtilData = No\n");
         },
         load},
        {"hull function assignments", "hullfunc.txt", 4, out_Ignored,
         [](const TempDir& folder) { folder.write("hullfunc.txt", "H = 2\nF = 50\nP = 1\nH = 3\nF = 50\nP = 2\n"); },
         load},
        {"hull function definitions", "hullfunc.usr", 6, out_Ignored,
         [](const TempDir& folder) { folder.write("hullfunc.usr", " 60 ,x, Glory Device \n  desc = Blows up\n"); },
         load},
        {"short names", "names.usr", 6, out_Ignored,
         [](const TempDir& folder) { folder.write("names.usr", "[BEAMS.SHORT]\n3 = Lsr\n[HULLS.SHORT]\n1 = Scout\n"); },
         load},
        {"friendly codes", "fcodes.usr", 4, out_Ignored,
         [](const TempDir& folder) { folder.write("fcodes.usr", "abc,x,Invented code\nxyz,s,Another one\n"); }, load},
        {"extra friendly codes", "xtrfcode.txt", 4, out_Ignored,
         [](const TempDir& folder) { folder.write("xtrfcode.txt", "pop trg\nmkt lfm\nnuk\n"); }, load},
        {"teams", "team0.zv", 2, out_Ignored, [&](const TempDir& folder) { folder.write("team0.zv", team_file); },
         load},
    };

    for (const Reader& reader : readers) {
        const TempDir folder("game");
        copyGame(folder);
        reader.prepare(folder);
        const std::string content = folder.read(reader.file);
        ASSERT_GT(content.size(), reader.header) << reader.name;

        // The whole game loads without a word, so that only the failing file can make one.
        setGameDirectories(folder.internalName(), folder.internalName());
        {
            const ConsoleCapture console;
            EXPECT_EQ(fileProblemOf(load), "nothing thrown") << reader.name;
            EXPECT_EQ(fileProblemOf(reader.read), "nothing thrown") << reader.name;
            EXPECT_EQ(console.getLines(lvl_Warning), ConsoleCapture::Lines{}) << reader.name;
            EXPECT_EQ(console.getLines(lvl_Error), ConsoleCapture::Lines{}) << reader.name;
        }

        const std::string problem = folder.hostName(reader.file) + ": " + getReadErrorMessage().c_str();
        const std::size_t warnings = reader.outcome == out_IgnoredTwice ? 2 : reader.outcome == out_Ignored ? 1 : 0;
        for (const std::size_t offset : {std::size_t{0}, reader.header, content.size() / 2, content.size() - 1}) {
            const Ptr<FailingDirectory> failing = new FailingDirectory(folder.directory(), reader.file, offset);
            game_directory = failing;
            spec_directory = failing;
            const ConsoleCapture console;
            const std::string thrown = fileProblemOf(reader.read);

            EXPECT_GT(failing->getOpenCount(), 0) << reader.name << " at " << offset;
            EXPECT_EQ(thrown, reader.outcome == out_Thrown ? problem : "nothing thrown")
                << reader.name << " at " << offset;
            // Without the file, the load may warn about what it takes instead.
            EXPECT_EQ(getWarningsAbout(console, folder.hostName(reader.file)),
                      ConsoleCapture::Lines(warnings, problem + " -- file has been ignored"))
                << reader.name << " at " << offset;
            EXPECT_EQ(console.getLines(lvl_Error), ConsoleCapture::Lines{}) << reader.name << " at " << offset;
            EXPECT_EQ(folder.read(reader.file), content) << reader.name << " at " << offset;
        }
    }
}
