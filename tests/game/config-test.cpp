/*
 * Tests how the host configuration is found, read and turned into the globals config and
 * host_version. A test writes a text or packed file into temporary game and specification folders,
 * runs the load hook, and compares values, sources and captured console lines. The globals outlive
 * a test, so the fixture resets them around each one. Packed files are filled so that a word's
 * value tells its offset, which lets the expected numbers be worked out from the file layout.
 */
#include "game/config-loader.h"
#include "game/config.h"
#include "game/directories.h"
#include "game/host-version.h"
#include "io/exceptions.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/file-problem.h"
#include "support/base/temp-dir.h"
#include "util/string-utils.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class HostConfig : public testing::Test {
protected:
    HostConfig() { resetHostConfig(); }
    // host_version is a global of its own, so the kind that a test has found is cleared along with
    // the configuration.
    ~HostConfig() override
    {
        resetHostConfig();
        host_version.clear();
    }

    // The folders must be set before the hook runs, since it looks for the files there. A test may
    // change the files and call this again.
    void load()
    {
        setGameDirectories(folder.internalName("game"), folder.internalName("specs"));
        callHookTable(hook_LoadConfig, host_config_hooks);
    }

    // The file stays in the folder, so a later load in the same test reads it again unless the
    // test removes it.
    void loadText(const std::string& text)
    {
        folder.write("game/dconfig.src", text);
        load();
    }

    // The name is in capitals while other tests use small letters: the loader has to find either.
    void loadPacked(const std::vector<uint8_t>& bytes)
    {
        folder.write("game/HCONFIG.HST", bytes);
        load();
    }

    TempDir folder;
    ConsoleCapture capture;
};

/// A packed file in which every 16-bit word holds 1000 plus its offset.
std::vector<uint8_t> makePackedFile(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // Low byte first: at offset 10 the word is 1010, so byte 10 is 1010 & 255 = 242 and byte
        // 11 is 1010 >> 8 = 3, and 3 * 256 + 242 = 1010.
        bytes[i] = static_cast<uint8_t>(i % 2 == 0 ? 1000 + i : (1000 + i - 1) >> 8);
    }
    return bytes;
}

/// The 32-bit field at that offset of such a file.
constexpr int getPackedInt32(int offset)
{
    // The low word comes first and the high word is the next one of the file, two bytes on: offset
    // 0 gives 1000 + 1002 * 65536.
    return 1000 + offset + ((1002 + offset) << 16);
}

// Goes by the source of an option, not its value, so a key that the file sets to its default
// counts too.
int countKeysFromFile()
{
    int count = 0;
    for (const ConfigOption* option : config.getOptions()) {
        count += option->getSource() == src_Host;
    }
    return count;
}

} // namespace

// No file is loaded here; the values come from the reset in the fixture. Keys are found without
// regard to case.
TEST_F(HostConfig, EveryKindOfKeyGetsItsDefault)
{
    const struct {
        const char *key, *value;
    } cases[] = {
        {"ConfigLevel", "0"},
        {"standoffdistance", "3000"},
        {"BuildPointReport", "Allies"},
        {"AntiCloakImmunity", "Yes,Yes,Yes,No,No,No,No,No,No,No,No"},
        {"EModCrewKillScaling", "-5,-10,-15,-20,-20,-20,-20,-20,-20,-20"},
        {"NativeTaxRate", "200,100,100,100,100,100,100,100,100,100,100"},
        {"NativeClansRange", "2500,5000"},
        {"GameName", "Nameless Game"},
        {"BaseTechCost", "100,100,100,100,100,100,100,100,100,100,100"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(config.findOption(c.key), nullptr) << c.key;
        EXPECT_EQ(config.findOption(c.key)->toString(), c.value) << c.key;
    }
    // A new option changes this number, and the same one in the next test.
    EXPECT_EQ(config.getOptions().size(), 332U);
    EXPECT_EQ(config.StarbaseCost(7).toString(), "T402 D120 M340 $900");
}

TEST_F(HostConfig, AGameInheritsNothingFromThePreviousOne)
{
    // "3T" is a value that each kind of option accepts: a number parser stops after the 3, and a
    // cost reads it as 3 of T. The count of 332 below proves that no line was refused.
    std::string text;
    for (const ConfigOption* option : config.getOptions()) {
        text += option->getName() + std::string(" = 3T\n");
    }
    loadText(text);
    EXPECT_EQ(countKeysFromFile(), 332);
    // With the file gone the second load finds none, and the cleared capture holds only that
    // load's warnings.
    folder.remove("game/dconfig.src");
    capture.clear();

    load();

    EXPECT_EQ(capture.getLines(lvl_Warning),
              ConsoleCapture::Lines{"No host configuration file found -- using defaults"});
    EXPECT_EQ(host_version.kind, hk_None);
    EXPECT_EQ(countKeysFromFile(), 0);
    // A separate object with the defaults, compared key by key, so that a value left over from the
    // first game is reported by name.
    GConfig fresh;
    fresh.setDefaults();
    for (const ConfigOption* option : fresh.getOptions()) {
        EXPECT_EQ(config.findOption(option->getName())->toString(), option->toString()) << option->getName();
    }
}

TEST_F(HostConfig, AFileThatCannotBeReadIsNamedAndTheDefaultsStay)
{
    // Either kind of file: the shipped text does not stand in for the game's.
    for (const std::string name : {"dconfig.src", "hconfig.hst"}) {
        // Clears away the folder and the text file of the round before, which would otherwise take
        // part in this one.
        std::filesystem::remove_all(folder.hostName("game"));
        std::filesystem::remove_all(folder.hostName("specs"));
        // A folder under the file's name exists but cannot be read as a file, which is not the
        // same as a missing one.
        folder.makeFolder("game/" + name);
        if (name == "dconfig.src") {
            // If the loader fell back on this text, NumShips would be 5 and not the default of
            // 500.
            folder.write("specs/dconfig.src", "NumShips = 5\n");
        }
        capture.clear();
        load();

        EXPECT_EQ(capture.getLines(lvl_Warning),
                  (ConsoleCapture::Lines{
                      folder.hostName("game/" + name) + ": Not a regular file -- file has been ignored",
                      "No host configuration file could be read -- using defaults",
                  }))
            << name;
        EXPECT_EQ(config.NumShips(), 500) << name;
        EXPECT_EQ(host_version.kind, hk_None) << name;
    }
}

TEST_F(HostConfig, TextFileWarnsOfBadLinesAndGoesOn)
{
    loadText("StandoffDistance = 1234\n"
             "PlanetsHaveTubes Yes\n"
             "NoSuchKey = what\n"
             "BeamHitOdds = 1,2,x\n"
             "TorpHitOdds = 10,20 # or 30, 40\n"
             "% other\n"
             "rubbish\n"
             "StandoffDistance = 1\n"
             "% DRAVN\n"
             "NumShips = 99999999999\n"
             "AllowHiss = no\n");

    const std::string name = folder.hostName("game/dconfig.src");
    EXPECT_EQ(capture.getLines(lvl_Info), ConsoleCapture::Lines{"Reading configuration from " + name + "..."});
    EXPECT_EQ(capture.getLines(lvl_Warning), (ConsoleCapture::Lines{
                                                 name + ":2: Syntax error -- line has been ignored",
                                                 name + ":4: Invalid number -- line has been ignored",
                                                 name + ":10: Invalid number -- line has been ignored",
                                             }));
    EXPECT_EQ(config.StandoffDistance(), 1234);
    EXPECT_EQ(config.PlanetsHaveTubes(), 0);
    // The x in third place refuses the whole line, so even the first value keeps its default.
    EXPECT_EQ(config.BeamHitOdds(1), 100);
    EXPECT_EQ(config.TorpHitOdds(1), 10);
    // The second value, 20, fills the list up to player 11, and the numbers behind the # do not
    // count.
    EXPECT_EQ(config.TorpHitOdds(11), 20);
    EXPECT_EQ(config.NumShips(), 500);
    EXPECT_EQ(config.AllowHiss(), 0);
    EXPECT_EQ(host_version.kind, hk_Dravn);
}

TEST_F(HostConfig, ChoosesItsFiles)
{
    folder.write("specs/shiplist.txt", "NumShips = 1\n%dravn\nScanRange = 2\n");
    // With a packed file the ScanRange of the ship list text is not applied: the value is the word
    // at offset 142, so 1142.
    loadPacked(makePackedFile(340));
    EXPECT_EQ(config.ScanRange(1), 1142);

    folder.write("specs/dconfig.src", "NumShips = 5\n");
    loadText("ScanRange = 3\nNumShips = 4\n");
    // Now the text file wins over the packed one, which is still in the folder. The ship list's
    // %dravn section comes on top and turns ScanRange from 3 into 2, but its NumShips stands
    // outside that section and does not count, nor does the 5 of the specification folder.
    EXPECT_EQ(config.ScanRange(1), 2);
    EXPECT_EQ(config.NumShips(), 4);
    // The default, not a word of the packed file, so nothing of that file was read.
    EXPECT_EQ(config.RecycleRate(1), 75);
    EXPECT_EQ(host_version.kind, hk_Dravn);
    EXPECT_EQ(host_version.size, 0);
    // The game folder has no ship list, so the 2 above came from the one in the specification
    // folder.
    EXPECT_EQ(game_directory->tryOpenFile("shiplist.txt", om_Read), nullptr);
}

TEST_F(HostConfig, DerivedKeysFollowTheirPartnerUnlessSet)
{
    // MineScanRange takes its value from SensorRange, NativeTaxRate from RaceTaxRate and
    // AllowAnonymousMessages from CPEnableRumor. DarkSenseRange has a line of its own and keeps
    // its 10.
    loadText("SensorRange = 150\nDarkSenseRange = 10\nRaceTaxRate = 7,8\nCPEnableRumor = No\n");

    EXPECT_EQ(config.MineScanRange(3), 150);
    EXPECT_EQ(config.DarkSenseRange(3), 10);
    EXPECT_EQ(config.NativeTaxRate.toString(), "7,8,8,8,8,8,8,8,8,8,8");
    EXPECT_EQ(config.AllowAnonymousMessages(), 0);
    EXPECT_EQ(config.AllowPlayerMessages(), 1);
}

TEST_F(HostConfig, CostsArePerPlayer)
{
    // Commas part the players. "2TD" means 2 of T and 2 of D, the word after it is ignored, and
    // the # cuts off the rest with its comma, so $5 is the last cost and fills up to player 11.
    loadText("ShipFighterCost = T10, 2TD oops, $5 # cheap, for now\n");

    EXPECT_EQ(config.ShipFighterCost.toString(), "T10,T2 D2,$5,$5,$5,$5,$5,$5,$5,$5,$5");
    config.ShipFighterCost.setCost(11, GCost::fromString("S1"));
    // A player outside 1 to 11 gets the last entry, which is why the cost of player 11 is the one
    // changed.
    for (const int player : {0, 11, 12}) {
        EXPECT_EQ(config.ShipFighterCost(player).toString(), "S1");
    }
}

TEST_F(HostConfig, ExperienceLevels)
{
    // The count is held between 0 and 10, so -1 becomes 0 and 11 becomes 10.
    const std::pair<std::string, int> counts[] = {{"-1", 0}, {"4", 4}, {"11", 10}};
    for (const auto& [given, held] : counts) {
        loadText("NumExperienceLevels = " + given);
        EXPECT_EQ(config.NumExperienceLevels(), held);
    }

    config.ExperienceLevelNames.set(" Rookie ,, Ace");
    // An empty name is made up from the level, as in "Level 1". A name outside the list comes from
    // its nearest end, while the modifier is 0 for level 0 and for any level outside the range.
    const struct {
        int level;
        const char* name;
        int modifier;
    } cases[] = {{-1, "Rookie", 0}, {0, "Rookie", 0}, {1, "Level 1", 9},
                 {2, "Ace", 18},    {10, "Ace", 35},  {11, "Ace", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(getExperienceLevelName(c.level), c.name) << c.level;
        EXPECT_EQ(getExperienceModifier(config.EModTorpHitOdds, c.level), c.modifier) << c.level;
    }
}

TEST_F(HostConfig, PlayerSetsHoldOnlyPlayers)
{
    // Race 4 is held by players 1, 3 and 11, and nobody has race 12, which gives an empty set.
    // Adding a number to a set adds that player.
    loadText("PlayerRace = 4,2,4,1,1,1,1,1,1,1,4\n");

    EXPECT_EQ(getPlayersOfRace(4), PlayerSet(1) + 3 + 11);
    EXPECT_EQ(getPlayersOfRace(12), PlayerSet());
    EXPECT_EQ(getPlayersWithOption(config.AllowBuildFighters), PlayerSet(9) + 10 + 11);
}

TEST_F(HostConfig, PackedGroupsCountOnlyWhenWhole)
{
    // Each row holds the size at which a group of keys is complete, the number of keys set by
    // then, and the key in the group's last word. The rows must go up in size, since each builds
    // on the count of the one before.
    const struct {
        int end;
        int keys_so_far;
        const ConfigIntOption& last_key;
    } groups[] = {
        {10, 5, config.DeleteOldMessages},          {186, 38, config.AllowMinesDestroyMines},
        {288, 58, config.AllowMeteorMessages},      {298, 63, config.CrystalsPreferDeserts},
        {302, 65, config.ClimateLimitsPopulation},  {328, 77, config.AllowImperialAssault},
        {336, 81, config.HullTechNotSlowedByMines}, {340, 82, config.AllowVPAFeatures},
    };
    int keys_before = 0;
    for (const auto& group : groups) {
        SCOPED_TRACE(group.end);
        // Still the default in each round, because the files loaded so far ended before this
        // group.
        const int default_value = group.last_key();

        // One byte short, so none of this group's keys may be set, although most of their words
        // are in the file.
        loadPacked(makePackedFile(group.end - 1));
        EXPECT_EQ(countKeysFromFile(), keys_before);
        EXPECT_EQ(group.last_key(), default_value);

        loadPacked(makePackedFile(group.end));
        EXPECT_EQ(countKeysFromFile(), group.keys_so_far);
        // The last word starts two bytes before the end: for the first group, of 10 bytes, that is
        // offset 8 and the value 1008.
        EXPECT_EQ(group.last_key(), 1000 + group.end - 2);
        EXPECT_EQ(host_version.kind, hk_Host);
        EXPECT_EQ(host_version.size, group.end);
        keys_before = group.keys_so_far;
    }
}

TEST_F(HostConfig, PackedFieldsHaveTheirOwnForms)
{
    std::vector<uint8_t> bytes = makePackedFile(1000);
    // Two words become 0xFFFF, to tell signed fields from unsigned ones: the same bits read as -1
    // in GroundKillFactor and as 65535 in ScanRange.
    for (const int offset : {14, 15, 142, 143}) {
        bytes[offset] = 0xFF;
    }
    loadPacked(bytes);

    EXPECT_EQ(config.GroundKillFactor(1), -1);
    // The players' words follow one another: player 11 is at 14 + 10 * 2 = 34, so 1034.
    EXPECT_EQ(config.GroundKillFactor(11), 1034);
    EXPECT_EQ(config.ScanRange(1), 65535);
    // A single word of the file serves all players here.
    EXPECT_TRUE(config.ScanRange.isAllSame());
    EXPECT_EQ(config.LargeMeteorOreRanges(8), getPackedInt32(282));
    EXPECT_EQ(config.MaxPlanetaryIncome(6), getPackedInt32(302));
    EXPECT_EQ(config.DarkSenseRange(1), 1144);
    EXPECT_EQ(config.NativeTaxRate(2), 1112);
    EXPECT_EQ(host_version.version, 0);
}

TEST_F(HostConfig, AnOversizedPackedFileIsRefused)
{
    try {
        // One byte more than the 1000 that the test before loads.
        loadPacked(makePackedFile(1001));
        FAIL() << "it was loaded";
    } catch (const FileFormatException& problem) {
        EXPECT_STREQ(problem.what(), "File has invalid size");
        // Put into capitals first, so that the check holds whichever case the loader reports the
        // name in.
        EXPECT_TRUE(strUCase(problem.getFileName()).ends_with("/HCONFIG.HST"));
    }
    EXPECT_EQ(config.RecycleRate(1), 75);
    EXPECT_EQ(host_version.kind, hk_None);
}

TEST_F(HostConfig, AnOversizedPackedFileIsRefusedUnread)
{
    // Every read of this file fails, so only a refusal by its size, before any reading, names it as too large.
    folder.write("game/HCONFIG.HST", makePackedFile(5000));
    setGameDirectories(folder.internalName("game"), folder.internalName("specs"));
    // This must come after setGameDirectories, which would put a plain directory back. For the
    // same reason the hook is called directly below and not through load().
    spec_directory = new FailingDirectory(folder.directory("game"), "hconfig.hst", 0);

    EXPECT_EQ(fileProblemOf([] { callHookTable(hook_LoadConfig, host_config_hooks); }),
              folder.hostName("game/hconfig.hst") + ": File has invalid size");
    EXPECT_EQ(capture.getLines(lvl_Warning), ConsoleCapture::Lines{});
    EXPECT_EQ(host_version.kind, hk_None);
}

TEST_F(HostConfig, HostVersion)
{
    // For hk_Host the guess depends on the size of the packed file. A version that is already
    // known, like the 7, is kept.
    const struct {
        GHostVersion given;
        int guessed;
    } cases[] = {
        {{hk_Host, 0, 340}, 322036}, {{hk_Host, 0, 336}, 320000},  {{hk_Host, 0, 186}, 310000},
        {{hk_Host, 0, 10}, 300000},  {{hk_Dravn, 0, 340}, 304000}, {{hk_Host, 7, 340}, 7},
    };
    // A copy, because guessVersion changes the object and the table is const.
    for (auto c : cases) {
        c.given.guessVersion();
        EXPECT_EQ(c.given.version, c.guessed);
    }

    EXPECT_FALSE(GHostVersion{hk_Dravn}.hasFuelUsage());
    // One entry other than zero is enough for hk_Dravn, while hk_Host has no fuel usage even with
    // it set.
    config.FuelUsagePerTurnFor100KT.setValue(5, 1);
    EXPECT_TRUE(GHostVersion{hk_Dravn}.hasFuelUsage());
    EXPECT_FALSE(GHostVersion{hk_Host}.hasFuelUsage());
}
