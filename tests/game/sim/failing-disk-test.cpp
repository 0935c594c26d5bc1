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

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// Every reader of a game's files, over a file that fails as a failing disk does: from its first byte, inside its
// header, in its middle and at its last byte, and for a file that several loaders read, in each of them alone. Whether
// the file is required or optional, the reader ends with the stream's error, which names the file; only a file that
// cannot be opened at all is passed over.

namespace {

/// The largest block in which a game's file is read; the text files take less at a time.
constexpr std::size_t READ_BLOCK_SIZE = 4096;

struct Reader {
    const char* name;
    const char* file;
    std::size_t header;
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

/// The text and then lines that begin with `prefix`, a comment where the file has them, so that the file spans three
/// read blocks and its middle lies in the second: a reader that stopped after its first block would not get there.
std::string padToThreeBlocks(std::string text, const std::string& prefix)
{
    while (text.size() < 5 * READ_BLOCK_SIZE / 2) {
        text += prefix + " This line only takes room.\n";
    }
    return text;
}

/// How often the reader opens its file when nothing fails, as none of its bytes does here.
int countOpenings(const TempDir& folder, const Reader& reader)
{
    const Ptr<FailingDirectory> counting = new FailingDirectory(folder.directory(), reader.file, SIZE_MAX);
    game_directory = counting;
    spec_directory = counting;
    reader.read();
    return counting->getOpenCount();
}

/// A packed host configuration in place of the text one.
void usePackedConfig(const TempDir& folder)
{
    folder.remove("dconfig.src");
    folder.write("hconfig.hst", std::string(340, '\1'));
}

} // namespace

TEST(FailingDisk, EveryReaderNamesTheFileAndWritesNothing)
{
    const ScopedGame game(vusk_config_hooks);
    const auto load = [&game] { game.tables.raise(hook_LoadSpecs | hook_LoadConfig); };
    const auto nothing = [](const TempDir&) {};
    const std::string team_file = makeTeamFile();

    const Reader readers[] = {
        {"classic recording", "vcr1.dat", 10, nothing,
         [] { openVcrDatabase(*game_directory->openFile("vcr1.dat", om_Read)); }},
        {"fleet recording", "vusk1.dat", 20, nothing,
         [] { openVcrDatabase(*game_directory->openFile("vusk1.dat", om_Read)); }},
        {"set-up", "setup01.zvb", 7, nothing,
         [] {
             GSimState state;
             loadSimulation(state, *game_directory->openFile("setup01.zvb", om_Read));
         }},
        {"beams", "beamspec.dat", 20, nothing, load},
        {"torpedoes", "torpspec.dat", 20, nothing, load},
        {"engines", "engspec.dat", 20, nothing, load},
        {"hulls", "hullspec.dat", 20, nothing, load},
        {"hull slots", "truehull.dat", 20, nothing, load},
        {"race names", "race.nm", 20, nothing, load},
        {"text host configuration", "dconfig.src", 10,
         [](const TempDir& folder) { folder.write("dconfig.src", padToThreeBlocks(folder.read("dconfig.src"), "#")); },
         load},
        {"ship list's host configuration", "shiplist.txt", 4,
         [](const TempDir& folder) {
             folder.write("shiplist.txt", "% dravn\nAllowCloakedShipsAttack = No\nRecycleRate = 40\n"
                                          "% hullfunc\nH = 2\nF = 50\nP = 1\n");
         },
         load},
        {"ship list's hull functions", "shiplist.txt", 4,
         [](const TempDir& folder) {
             usePackedConfig(folder);
             folder.write("shiplist.txt", "% hullfunc\nH = 2\nF = 50\nP = 1\nH = 3\nF = 50\nP = 2\n");
         },
         load},
        {"packed host configuration", "hconfig.hst", 40, usePackedConfig, load},
        {"fleet-combat configuration", "vusk.src", 8,
         [](const TempDir& folder) {
             usePackedConfig(folder);
             folder.write("vusk.src", "% vusk\nRatingBayScale = 3\nSendUtilData = No\n");
         },
         load},
        {"hull function assignments", "hullfunc.txt", 4,
         [](const TempDir& folder) { folder.write("hullfunc.txt", "H = 2\nF = 50\nP = 1\nH = 3\nF = 50\nP = 2\n"); },
         load},
        {"hull function definitions", "hullfunc.usr", 6,
         [](const TempDir& folder) { folder.write("hullfunc.usr", " 60 ,x, Glory Device \n  desc = Blows up\n"); },
         load},
        {"short names", "names.usr", 6,
         [](const TempDir& folder) {
             folder.write("names.usr", padToThreeBlocks("[BEAMS.SHORT]\n3 = Lsr\n[HULLS.SHORT]\n1 = Scout\n", ";"));
         },
         load},
        {"friendly codes", "fcodes.usr", 4,
         [](const TempDir& folder) { folder.write("fcodes.usr", "abc,x,Invented code\nxyz,s,Another one\n"); }, load},
        {"extra friendly codes", "xtrfcode.txt", 4,
         [](const TempDir& folder) {
             folder.write("xtrfcode.txt", padToThreeBlocks("pop trg\nmkt lfm\nnuk\n", "zzz"));
         },
         load},
        {"teams", "team0.zv", 2, [&](const TempDir& folder) { folder.write("team0.zv", team_file); }, load},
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

        // Where several loaders read the file, each fails alone while the others read it whole: one that passed over
        // its failure would hide behind another's otherwise.
        const int openings = countOpenings(folder, reader);
        EXPECT_GT(openings, 0) << reader.name;
        const std::string problem = folder.hostName(reader.file) + ": " + getReadErrorMessage().c_str();
        for (int opening = 1; opening <= openings; ++opening) {
            for (const std::size_t offset : {std::size_t{0}, reader.header, content.size() / 2, content.size() - 1}) {
                const Ptr<FailingDirectory> failing =
                    new FailingDirectory(folder.directory(), reader.file, offset, opening);
                game_directory = failing;
                spec_directory = failing;
                const ConsoleCapture console;
                const std::string thrown = fileProblemOf(reader.read);
                const std::string where = std::string(reader.name) + ", opening " + std::to_string(opening) + " of "
                                          + std::to_string(openings) + " at " + std::to_string(offset);

                EXPECT_EQ(failing->getOpenCount(), opening) << where;
                EXPECT_EQ(thrown, problem) << where;
                // Nothing passes over the file, nor warns that the load takes another or the defaults in its place.
                EXPECT_EQ(console.getLines(lvl_Warning), ConsoleCapture::Lines{}) << where;
                EXPECT_EQ(console.getLines(lvl_Error), ConsoleCapture::Lines{}) << where;
                EXPECT_EQ(folder.read(reader.file), content) << where;
            }
        }
    }
}

TEST(FailingDisk, AnOptionalFileIsReadAsItStreams)
{
    // Its bad first line is reported before a read error at its end ends the load: a reader that took the file whole
    // first would fail before it looked at any line.
    const ScopedGame game(vusk_config_hooks);
    const struct {
        const char *file, *first_line, *comment;
    } cases[] = {
        {"dconfig.src", "RecycleRate 40", "#"},
        {"names.usr", "[BEAMS.SHORT", ";"},
    };
    for (const auto& c : cases) {
        const TempDir folder("game");
        copyGame(folder);
        folder.write(c.file, padToThreeBlocks(std::string(c.first_line) + "\n", c.comment));
        const std::size_t last_byte = folder.read(c.file).size() - 1;
        const Ptr<FailingDirectory> failing = new FailingDirectory(folder.directory(), c.file, last_byte);
        setGameDirectories(folder.internalName(), folder.internalName());
        game_directory = failing;
        spec_directory = failing;
        const ConsoleCapture console;

        EXPECT_EQ(fileProblemOf([&] { game.tables.raise(hook_LoadSpecs | hook_LoadConfig); }),
                  folder.hostName(c.file) + ": " + getReadErrorMessage().c_str())
            << c.file;
        const ConsoleCapture::Lines warnings = console.getLines(lvl_Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.file << "\n" << console.getText();
        EXPECT_TRUE(warnings[0].starts_with(folder.hostName(c.file) + ":1: ")) << warnings[0];
    }
}
