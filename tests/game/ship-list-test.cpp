/*
 * Checks how the game turns its specification files into the ship list, and what loading and
 * lookup do with short, missing or odd files. A test arranges files in two folders, `game.folder`
 * for the game itself and `game.specs` for the shared defaults, then loads and asks the accessors;
 * a file in the first hides its namesake in the second. The lists are global, so a changed file
 * shows only after another load. Short names follow the same path, but their files add to each
 * other instead of hiding each other.
 */
#include "game/ship-list.h"

#include "game/config.h"
#include "game/game-text.h"
#include "game/short-names.h"
#include "game/tech-level-cost.h"
#include "io/exceptions.h"
#include "support/base/console-capture.h"
#include "support/game/scoped-game.h"
#include "util/charset.h"

#include <gtest/gtest.h>

namespace {

class ShipList : public testing::Test {
protected:
    /// What the user is told about a load that fails.
    std::string getLoadFailure() const
    {
        // Only file problems become text; another kind of exception leaves the method and fails
        // the test.
        try {
            game.load();
        } catch (const FileProblemException& problem) {
            return std::string(describeException(problem).view());
        }
        return "no failure";
    }

    /// Gives the game its own copy of a file, cut or padded to that size.
    void resize(const std::string& name, size_t size) const
    {
        // The source is the copy in `game.specs`, which stays as it is, so a second call does not
        // build on an earlier cut. Padding consists of zero bytes.
        std::string content = game.specs.read(name);
        content.resize(size);
        game.folder.write(name, content);
    }

    /// Gives the game a file whose first record is the name and then the 16-bit words 101, 102 and so on.
    void writeCountingRecord(const std::string& file, const std::string& name, size_t record_size) const
    {
        // Words are stored low byte first with a high byte of zero. The rest after the name must
        // have an even length, or the record would end one byte too long and shift those behind
        // it. The longest run here, 46 bytes for an engine, ends at 123, which still fits a signed
        // char.
        std::string record = name;
        for (char value = 101; record.size() < record_size; ++value) {
            record += {value, '\0'};
        }
        // Only the first record is replaced; the others keep their place, so the file stays long
        // enough to load.
        game.folder.write(file, game.specs.read(file).replace(0, record_size, record));
    }

    ScopedGame game;
};

TEST_F(ShipList, WeaponFieldsStandAtTheirOffsets)
{
    // The 20 letters fill the name field without a terminator, which leaves 16 bytes for the words
    // 101 to 108.
    writeCountingRecord("beamspec.dat", "Twenty-letter Lancet", 36);
    writeCountingRecord("torpspec.dat", "Dart  Mk 1          ", 38);
    game.load();

    const GBeam& beam = getBeam(1);
    EXPECT_EQ(beam.getName(), "Twenty-letter Lancet");
    EXPECT_EQ(beam.getCost().toString(), "T102 D103 M104 $101");
    EXPECT_EQ((std::vector{beam.getMass(), beam.getTechLevel(), beam.getKillPower(), beam.getDamagePower()}),
              (std::vector{105, 106, 107, 108}));

    const GTorpLauncher& tube = getTorpLauncher(1);
    EXPECT_EQ(tube.getName(), "Dart  Mk 1");
    EXPECT_EQ(tube.getCost().toString(), "T103 D104 M105 $102");
    EXPECT_EQ((std::vector{tube.getMass(), tube.getTechLevel(), tube.getKillPower(), tube.getDamagePower()}),
              (std::vector{106, 107, 108, 109}));
    // Only the money comes from the record. All nine words, 101 to 109, are accounted for, so the
    // single units of minerals and mass do not stem from the file.
    EXPECT_EQ(tube.getTorpedo().getCost().toString(), "T1 D1 M1 $101");
    EXPECT_EQ(tube.getTorpedo().getMass(), 1);
}

TEST_F(ShipList, EngineAndHullFieldsStandAtTheirOffsets)
{
    // The explicit length of 20 keeps the bytes behind the zero, which would otherwise end the
    // string. The name must stop at that zero.
    writeCountingRecord("engspec.dat", std::string("Coil\0left-over bytes", 20), 66);
    // Byte 0x94 is "ö" in cp437, so the expected name depends on the charset set below.
    writeCountingRecord("hullspec.dat", "M\x94we" + std::string(26, ' '), 60);
    setGameCharset(findCharset("cp437"));
    game.load();

    const GEngine& engine = getEngine(1);
    EXPECT_EQ(engine.getName(), "Coil");
    EXPECT_EQ(engine.getCost().toString(), "T102 D103 M104 $101");
    EXPECT_EQ(engine.getTechLevel(), 105);
    EXPECT_EQ(engine.getFuelFactor(0), 0);
    // A fuel factor is 32 bits wide, low word first. Warp 1 takes words 106 and 107, and warp 9
    // lies eight pairs further on, at 122 and 123. Warp 0 has no place in the record and gives 0.
    EXPECT_EQ(engine.getFuelFactor(1), 106 + (107 << 16));
    EXPECT_EQ(engine.getFuelFactor(9), 122 + (123 << 16));

    const GHull& hull = getHull(1);
    EXPECT_EQ(hull.getName(), "Möwe");
    EXPECT_EQ(hull.getCost().toString(), "T103 D104 M105 $115");
    EXPECT_EQ((std::vector{hull.getPictureNumber(), hull.getMaxFuel(), hull.getMaxCrew(), hull.getNumEngines(),
                           hull.getMass(), hull.getTechLevel(), hull.getMaxCargo(), hull.getNumBays(),
                           hull.getMaxLaunchers(), hull.getMaxBeams()}),
              (std::vector{101, 106, 107, 108, 109, 110, 111, 112, 113, 114}));
}

TEST_F(ShipList, TheGamesFilesComeBeforeTheSpecificationFolders)
{
    SmallShipList own;
    setGameText(own.hulls[0].name, "Dinghy");
    // Fifteen records are in the file, but the list takes just the first ten.
    own.beams.resize(15);
    own.beams[9].kill_power = -7;
    own.writeTo(game.folder);
    // With no copy in the game's folder, the engines have to come from `game.specs`.
    game.folder.remove("engspec.dat");
    game.load();

    EXPECT_EQ(getHull(1).getName(), "Dinghy");
    EXPECT_EQ(beam_spec.size(), 10U);
    EXPECT_EQ(getBeam(10).getKillPower(), -7);
    EXPECT_EQ(getEngine(9).getName(), "Engine 9");
    EXPECT_EQ(getEngine(9).getId(), 9);
}

TEST_F(ShipList, HoldsTheWholeHullRecordsUpToTheLimit)
{
    // 440 bytes are 11 players with 20 slots of 16 bits. All are emptied, because an entry above
    // the shortened hull list would make the load fail.
    game.folder.write("truehull.dat", std::string(440, '\0'));
    // A hull record has 60 bytes. 719 bytes hold 11 whole ones and a rest of 59 that is dropped;
    // 250 records are cut to 220.
    for (const auto& [size, hulls] : {std::pair{600, 10}, {719, 11}, {60 * 250, 220}}) {
        resize("hullspec.dat", size);
        game.load();
        EXPECT_EQ(getNumHulls(), hulls);
    }
}

TEST_F(ShipList, AShortOrMissingFileIsAnExceptionThatNamesIt)
{
    // The sizes are the least that load, for example 10 beams of 36 bytes or 9 engines of 66, so
    // one byte less must fail.
    const std::pair<std::string, size_t> files[] = {{"beamspec.dat", 360}, {"torpspec.dat", 380}, {"engspec.dat", 594},
                                                    {"hullspec.dat", 600}, {"truehull.dat", 440}, {"race.nm", 682}};
    for (const auto& [name, least_size] : files) {
        resize(name, least_size - 1);
        EXPECT_EQ(getLoadFailure(), game.folder.hostName(name) + ": File is too short");

        // Both copies have to go, as the one in `game.specs` would otherwise step in.
        game.folder.remove(name);
        game.specs.remove(name);
        EXPECT_EQ(getLoadFailure(), name + ": No such file");
        // Restores the full set, so that the next round fails because of its own file alone.
        SmallShipList().writeTo(game.specs);
    }
}

TEST_F(ShipList, TruehullSaysWhoBuildsWhat)
{
    SmallShipList list;
    // Indexes start at 0 but players and slots at 1, so this is player 3. Hull 12 stands in slots
    // 2 and 4 and the search reports the first; asking for hull 0 finds the first empty slot, 3. A
    // hull that is not there gives 0.
    list.truehull[2] = {5, 12, 0, 12};
    list.truehull[10][19] = 7;
    list.writeTo(game.folder);
    game.load();

    EXPECT_EQ(getTruehull(3, 2), 12);
    EXPECT_EQ(getTruehull(11, 20), 7);
    EXPECT_EQ(getTruehullSlot(3, 12), 2);
    EXPECT_EQ(getTruehullSlot(3, 0), 3);
    EXPECT_EQ(getTruehullSlot(3, 7), 0);
    EXPECT_EQ(getTruehullSlot(11, 7), 20);
}

TEST_F(ShipList, ATruehullEntryOutsideTheListIsRefusedAndNeverHandedOut)
{
    // The list has 12 hulls, so these values lie just outside the allowed 0 to 12.
    for (const int16_t hull_id : {-1, 13}) {
        SmallShipList list;
        list.truehull[10][19] = hull_id;
        list.writeTo(game.folder);
        EXPECT_EQ(getLoadFailure(), game.folder.hostName("truehull.dat") + ": File is invalid");
        EXPECT_EQ(getTruehull(11, 20), 0);
    }
}

TEST_F(ShipList, NumbersFromFilesAreLookedUpWithoutAsserting)
{
    game.load();
    EXPECT_EQ(findBeam(10), &getBeam(10));
    EXPECT_EQ(findTorpLauncher(1), &getTorpLauncher(1));
    EXPECT_EQ(findEngine(9), &getEngine(9));
    EXPECT_EQ(findHull(12), &getHull(12));

    EXPECT_EQ(findBeam(11), nullptr);
    EXPECT_EQ(findTorpLauncher(0), nullptr);
    EXPECT_EQ(findEngine(-1), nullptr);
    EXPECT_EQ(findHull(13), nullptr);
    EXPECT_DEATH(getHull(13), "hid > 0");
}

TEST_F(ShipList, AfterAFailedLoadTheAccessorsKnowWhatIsThere)
{
    game.load();
    // Leaves three whole beams and 5 bytes of a fourth.
    resize("beamspec.dat", 3 * 36 + 5);
    EXPECT_THROW(game.load(), FileTooShortException);

    EXPECT_EQ(getBeam(3).getName(), "Beam 3");
    // The first load had a fourth beam, so a null pointer here shows that the failed load replaced
    // the list and did not leave old entries behind its end.
    EXPECT_EQ(findBeam(4), nullptr);
    EXPECT_DEATH(getBeam(4), "INTERNAL ERROR");
    EXPECT_EQ(getNumHulls(), 12);
}

TEST(Engine, IsEfficientUpToTheHighestWarpThatBurnsLittle)
{
    // The limit is 120 times the square of the warp: 480 at warp 2, 3000 at warp 5, 9720 at warp
    // 9. Inefficient lower warps do not matter, and the result is 1 even if no warp qualifies.
    const struct {
        GEngineRecord record;
        int warp;
    } cases[] = {
        {{{}, {}, 1, {999, 481, 1081, 1921, 3001, 4321, 5881, 7681, 9721}}, 1},
        {{{}, {}, 1, {999, 481, 1081, 1921, 3001, 4321, 5881, 7681, 9720}}, 9},
        {{{}, {}, 1, {100, 400, 1081, 1921, 3000, 4321, 5881, 7681, 9721}}, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GEngine(1, c.record).getMaxEfficientWarp(), c.warp);
    }
}

TEST_F(ShipList, OnlyDravnConfiguresTheStrengthOfFighters)
{
    game.loadWithConfig("FighterBeamKill = 5,6\nFighterBeamExplosive = 7,8\nBaseFighterCost = T1,T3 $9");
    EXPECT_EQ(GFighter(1).getKillPower(), 5);
    EXPECT_EQ(GFighter(2).getDamagePower(), 8);
    EXPECT_EQ(GFighter(2).getCost().toString(), "T3 $9");

    // Without this file the strengths stay at 2, whatever the options hold.
    game.folder.remove("dconfig.src");
    game.load();
    config.FighterBeamKill.setAll(5);
    config.FighterBeamExplosive.setAll(7);
    EXPECT_EQ(GFighter(1).getKillPower(), 2);
    EXPECT_EQ(GFighter(1).getDamagePower(), 2);
}

TEST_F(ShipList, EachTechLevelCostsMoreThanTheOneBefore)
{
    game.loadWithConfig("BaseTechCost = 100,2000000000,7");
    // Level 10 costs 100 × (1 + 2 + … + 9) = 4500. Player 12 below uses the last value of the
    // list: 7 × (1 + 2) = 21.
    for (const auto& [level, cost] : {std::pair{0, 0}, {1, 0}, {2, 100}, {10, 4500}}) {
        EXPECT_EQ(getTechLevelCost(1, level), cost);
    }
    EXPECT_EQ(getTechLevelCost(12, 3), 21);
    // The product is formed before it is halved: 2000000000 × 2 × 1 wraps to -294967296 in 32
    // bits, and half of that is -147483648.
    EXPECT_EQ(getTechLevelCost(2, 2), -147483648);
}

using ShortNames = ShipList;

TEST_F(ShortNames, AreFoundByIdThenByLongName)
{
    // An id beats a long name even if its line comes later, and of two equal keys the first
    // counts. An empty value is a valid short name, while a missing one falls back to the long
    // name. Blanks inside the brackets make a different section, so its entry reaches neither
    // beams nor torpedoes.
    game.specs.write("names.zv", "; remark\n"
                                 "[hulls.short] trailing text\n"
                                 "  lancer = Lnc\n"
                                 "Skiff = by name\n"
                                 "1 = by id\n"
                                 "2 =\n"
                                 "[ENGINES.SHORT]\n"
                                 "1 = E1\n"
                                 "[BEAMS.SHORT]\n"
                                 "3 = B3\n"
                                 "3 = again\n"
                                 "[TORPS.SHORT]\n"
                                 "Torpedo 2 = T2\n"
                                 "[ BEAMS.SHORT ]\n"
                                 "4 = foreign\n");
    game.load();

    EXPECT_EQ(getHull(hull_Lancer).getShortName(), "Lnc");
    EXPECT_EQ(getHull(hull_LancerHeavy).getShortName(), "Lancer Heavy");
    EXPECT_EQ(getHull(hull_Skiff).getShortName(), "by id");
    EXPECT_EQ(getHull(hull_Barge).getShortName(), "");
    EXPECT_EQ(getEngine(1).getShortName(), "E1");
    EXPECT_EQ(getBeam(3).getShortName(), "B3");
    EXPECT_EQ(getBeam(4).getShortName(), "Beam 4");
    EXPECT_EQ(getTorpLauncher(2).getShortName(), "T2");
    EXPECT_EQ(getTorpLauncher(4).getShortName(), "Torpedo 4");

    game.specs.remove("names.zv");
    game.load();
    EXPECT_EQ(getBeam(3).getShortName(), "Beam 3");
}

TEST_F(ShortNames, TheUsersLanguageAndOwnFilesWin)
{
    // The files are listed by falling priority, and the first entry for a key wins. Both .zv files
    // lack a header: their lines count because the section of the file read before them is still
    // open.
    game.specs.write("names_de.usr", "[BEAMS.SHORT]\n1 = a\n");
    game.specs.write("names_de.zv", "1 = b\n2 = b\n");
    game.specs.write("names.usr", "[BEAMS.SHORT]\n1 = c\n2 = c\n3 = c\n");
    game.specs.write("names.zv", "1 = d\n2 = d\n3 = d\n4 = d\n");
    const auto load_names = [&]() -> simple_string {
        game.load();
        return getBeam(1).getShortName() + getBeam(2).getShortName() + getBeam(3).getShortName()
               + getBeam(4).getShortName();
    };

    EXPECT_EQ(load_names(), "cccd");
    const ScopedVariable language("LANG", "de_AT.UTF-8");
    EXPECT_EQ(load_names(), "abcd");
}

TEST_F(ShortNames, BadLinesAreWarnings)
{
    game.folder.write("names.zv", "no section yet\n[BEAMS.SHORT]\nno sign\n[unclosed\n5000 = far\n-1 = neg\n1 = B1\n");
    const ConsoleCapture console;
    game.loadWithConfig("");

    const std::string file = game.folder.hostName("names.zv");
    EXPECT_EQ(console.getLines(lvl_Warning), (ConsoleCapture::Lines{file + ":3: file format error -- line ignored",
                                                                    file + ":4: file format error -- line ignored"}));
    EXPECT_EQ(getBeam(1).getShortName(), "B1");
}

} // namespace
