/*
 * Checks how recorded battles are read, packed and judged. The file form of a battle packs
 * launchers and ammunition into shared fields, the working form spells them out, and
 * normalizeVcrRecord and denormalizeVcrRecord lead from one to the other. A database reads a whole
 * recording and tells the host from marks in its records; an entry takes a working record, and
 * later the final state, to guess hulls and add up scores. Configuration, host version and
 * viewpoint are shared state, so tests set them before the call that depends on them.
 */
#include "game/config.h"
#include "game/host-version.h"
#include "game/teams.h"
#include "game/vcr/classic-database.h"
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "support/game/scoped-game.h"
#include "support/vcr/battles.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class ClassicGame : public testing::Test {
protected:
    ClassicGame() { game.loadWithConfig(""); }

    const ScopedGame game;
};

using VcrRecordForms = ClassicGame;
using VcrDatabase = ClassicGame;
using VcrEntry = ClassicGame;

TEST_F(VcrRecordForms, SpellOutTheArmamentAndPackItAgain)
{
    // The right side varies. Every record that fits comes back byte for byte.
    struct Outcome {
        std::array<int, 3> launchers_torpedoes_fighters;
        bool fits;
    };
    // With tubes, a planet's launcher word holds torpedoes in the high byte and launchers in the
    // low one: 0x0503 is 5 torpedoes and 3 launchers, 0xC803 is 200 and 3, and ammo is left for
    // the 20 fighters. The high byte has to be read unsigned, as 0xC803 is negative in 16 bits.
    // Without tubes, and for ships, the word is taken as it stands and ammo goes to one kind of
    // weapon.
    const struct {
        const char* what;
        int16_t battle_type;
        int16_t torpedo_type, launchers, bays, ammo;
        Outcome without_tubes, with_tubes;
    } cases[] = {
        {"torpedo ship", 0, 4, 3, 0, 20, {{3, 20, 0}, true}, {{3, 20, 0}, true}},
        {"carrier", 0, 0, 0, 2, 20, {{0, 0, 20}, true}, {{0, 0, 20}, true}},
        {"unarmed ship", 0, 0, 0, 0, 0, {{0, 0, 0}, true}, {{0, 0, 0}, true}},
        {"ship with both", 0, 4, 3, 2, 20, {{3, 20, 0}, false}, {{3, 20, 0}, false}},
        {"ship with both and no torpedo type", 0, 0, 3, 2, 20, {{0, 0, 0}, false}, {{0, 0, 0}, false}},
        {"ship with a planet's word", 0, 4, 0x0503, 0, 20, {{0x0503, 20, 0}, true}, {{0x0503, 20, 0}, true}},
        {"planet with everything",
         1,
         4,
         static_cast<int16_t>(0xC803),
         2,
         20,
         {{static_cast<int16_t>(0xC803), 20, 0}, false},
         {{3, 200, 20}, true}},
        {"planet with torpedoes and no launchers", 1, 4, 0x0500, 0, 0, {{0x0500, 0, 0}, true}, {{0, 5, 0}, true}},
        {"planet with launchers", 1, 4, 0x0503, 0, 0, {{0x0503, 0, 0}, true}, {{3, 5, 0}, true}},
        {"planet with fighters", 1, 0, 0, 2, 20, {{0, 0, 20}, true}, {{0, 0, 20}, true}},
    };
    // The Dravn signature is chosen so that adding the seed gives DRAVN_MARK, which ties it to the
    // seed of makeDuel. Both hosts must give the same outcomes.
    const struct {
        const char* host;
        int16_t signature;
        uint16_t flags;
    } hosts[] = {
        {"Host", 0, 0},
        {"Dravn", static_cast<int16_t>(DRAVN_MARK - makeDuel().seed), HAS_CAPABILITIES | vcrcap_All},
    };
    for (const auto& host : hosts) {
        for (const auto& c : cases) {
            for (const bool tubes : {false, true}) {
                SCOPED_TRACE(testing::Message() << host.host << ", " << c.what << (tubes ? ", with tubes" : ""));
                config.PlanetsHaveTubes.setValue(tubes);
                VcrFileRecord stored = makeDuel();
                stored.signature = host.signature;
                stored.flags = host.flags;
                stored.battle_type = c.battle_type;
                VcrObject& unit = stored.object[1];
                unit.torpedo_type = c.torpedo_type;
                unit.launchers = c.launchers;
                unit.bays = c.bays;
                unit.ammo = c.ammo;

                VcrRecord record;
                normalizeVcrRecord(record, stored);
                const Outcome& expected = tubes ? c.with_tubes : c.without_tubes;
                EXPECT_EQ((std::array<int, 3>{record.launchers[1], record.torpedoes[1], record.fighters[1]}),
                          expected.launchers_torpedoes_fighters);

                VcrFileRecord again;
                const bool fits = denormalizeVcrRecord(record, again);
                EXPECT_EQ(fits, expected.fits);
                // The bytes are compared just where the record fits; a ship with both weapon
                // kinds, say, has lost its fighters in the working form.
                EXPECT_TRUE(!fits || packRecording({again}) == packRecording({stored}));
            }
        }
    }
}

TEST_F(VcrRecordForms, PackARecordThatWasBuiltInTheWorkingForm)
{
    // As the simulator builds one: the counts are spelt out, and the packed fields are empty. The launcher field of
    // the file form decides, so the left side is marked, and the right side's launchers are not packed.
    VcrRecord record = makeDuel();
    for (VcrObject& unit : record.object) {
        unit.launchers = 0;
        unit.ammo = 0;
    }
    // A mark for having launchers, not a count: the packed field becomes 2, from record.launchers.
    record.object[0].launchers = 1;
    record.object[1].bays = 3;
    record.fighters[1] = 30;

    VcrFileRecord stored;
    ASSERT_TRUE(denormalizeVcrRecord(record, stored));
    const auto packed = [](const VcrObject& unit) {
        return std::array<int, 3>{unit.torpedo_type, unit.launchers, unit.ammo};
    };
    EXPECT_EQ(packed(stored.object[0]), (std::array<int, 3>{4, 2, 20}));
    EXPECT_EQ(packed(stored.object[1]), (std::array<int, 3>{0, 0, 30}));

    VcrRecord again;
    normalizeVcrRecord(again, stored);
    EXPECT_EQ((std::array<int, 4>{again.launchers[0], again.torpedoes[0], again.launchers[1], again.fighters[1]}),
              (std::array<int, 4>{2, 20, 0, 30}));
}

TEST_F(VcrRecordForms, DropWeaponsWithoutATypeAndRefuseAnOverfullPlanet)
{
    VcrFileRecord stored = makeDuel();
    // Counts without a type mean nothing, so beams, launchers and the 20 torpedoes disappear from
    // the working form.
    stored.object[0].beam_type = stored.object[0].torpedo_type = 0;
    stored.object[0].ammo = 20;
    VcrRecord record;
    normalizeVcrRecord(record, stored);
    EXPECT_EQ(record.object[0].beam_count, 0);
    EXPECT_EQ(record.launchers[0], 0);
    EXPECT_EQ(record.torpedoes[0], 0);

    config.PlanetsHaveTubes.setValue(1);
    record.battle_type = 1;
    // A planet with tubes has one byte for its torpedoes, so 255 is the most and 256 is refused.
    record.torpedoes[1] = 256;
    EXPECT_FALSE(denormalizeVcrRecord(record, stored));
}

TEST_F(VcrEntry, TellsTheResultFromTheViewpoint)
{
    // Results combine bits: 1 and 2 are the destruction of left and right, and 3 is both; 4 and 8
    // are the capture of left and right.
    const struct {
        int result;
        const char* texts[3]; ///< For the left player, the right one and somebody else; null repeats the first.
    } cases[] = {
        {0, {"unknown. Wait while computing..."}},
        {1, {"We were destroyed.", "We won.", "Right won."}},
        {2, {"We won.", "We were destroyed.", "Left won."}},
        {3, {"Both were destroyed."}},
        {4, {"They have captured our ship.", "We captured their ship.", "Left was captured."}},
        {8, {"We captured their ship.", "They have captured our ship.", "Right was captured."}},
        {9, {"Both are disabled."}},
        {16, {"Battle timed out (too long)."}},
        {32, {"Stalemate."}},
        {-1, {"Battle cannot be played!"}},
    };
    const int viewpoints[] = {1, 3, 7};
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) {
            setViewpointPlayer(viewpoints[i], viewpoints[i]);
            EXPECT_EQ(getBattleResultText(c.result, makeDuel()), c.texts[i] ? c.texts[i] : c.texts[0]);
        }
    }
    setViewpointPlayer(0, 0);
}

VcrFileRecord makeMarked(int signature, int flags = 0, int battle_type = 0, int right_owner = 3)
{
    VcrFileRecord record = makeDuel();
    record.signature = static_cast<int16_t>(signature);
    record.flags = static_cast<uint16_t>(flags);
    record.battle_type = static_cast<int16_t>(battle_type);
    record.object[1].owner = static_cast<uint8_t>(right_owner);
    return record;
}

Ptr<GClassicVcrDatabase> readRecording(const std::string& content)
{
    // The length is passed along because a recording contains zero bytes. The stream ends with
    // this function, so the database has to read what it needs in its constructor.
    MemoryStream file(simple_string(content.data(), content.size()));
    return new GClassicVcrDatabase(file);
}

TEST_F(VcrDatabase, TellsTheHostFromTheMarks)
{
    const int dravn = 0xBEEF - makeDuel().seed;
    const VcrFileRecord plain = makeMarked(0);
    // The first record decides the host: a plain one makes the file Host even with a Dravn record
    // behind it. In a Dravn file a closing record of battle type 2, or one with right owner 0, is
    // not counted, so two records give one battle. Standing alone or in the middle, a type 2
    // record does count. In the last case flags 0x8005 yield capabilities 5, the value without its
    // top bit.
    const struct {
        std::vector<VcrFileRecord> records;
        const char* type_name;
        int capabilities;
        int battles;
    } cases[] = {
        {{}, "Host", 0, 0},
        {{plain, makeMarked(dravn, 2, 2)}, "Host", 0, 2},
        {{plain, makeMarked(0, 0, 0, 0)}, "Host", 0, 2},
        {{makeMarked(0x554E), plain}, "NuHost", 0, 2},
        {{makeMarked(dravn, 0x8005), makeMarked(dravn, 0x0702, 2)}, "Dravn 2", 0, 1},
        {{makeMarked(dravn), makeMarked(dravn, 3, 2)}, "Unknown Dravn", 0, 1},
        {{makeMarked(dravn, 2, 2)}, "Dravn 3", 0, 1},
        {{makeMarked(dravn), makeMarked(dravn, 2, 2), plain}, "Dravn 3", 0, 3},
        {{makeMarked(dravn, 5), makeMarked(dravn, 0, 0, 0)}, "Dravn 3", 0, 1},
        {{makeMarked(dravn, 0x8000)}, "Dravn 3", 0, 1},
        {{makeMarked(dravn, 0x8005), plain}, "Dravn 4", 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Ptr<GClassicVcrDatabase> database = readRecording(packRecording(c.records));
        EXPECT_EQ(GClassicVcrDatabase::getTypeName(database->getType()), c.type_name);
        EXPECT_EQ(database->getCapabilities(), c.capabilities);
        EXPECT_EQ(database->getNumBattles(), c.battles);
    }
}

TEST_F(VcrDatabase, ThrowsForATruncatedFileAndForAnUnknownHost)
{
    const std::string whole = packRecording({makeDuel(), makeDuel()});
    // A count of 2 bytes and two records of 100 make 202 bytes. The cuts fall in the count, right
    // after it, between the records, and one byte before the end.
    for (size_t size : {0, 1, 2, 102, 201}) {
        EXPECT_THROW(readRecording(whole.substr(0, size)), FileTooShortException) << size;
    }
    EXPECT_THROW(GClassicVcrDatabase(vcrtype_Unknown).createPlayer(), std::runtime_error);
    EXPECT_THROW(GClassicVcrDatabase(vcrtype_UnknownDravn).createPlayer(), std::runtime_error);
}

TEST_F(VcrEntry, GuessesTheHull)
{
    // Three hulls share the Lancer's picture.
    SmallShipList list;
    const int16_t picture = list.hulls[hull_Lancer - 1].picture;
    list.hulls[hull_LancerHeavy - 1].picture = list.hulls[hull_Roost - 1].picture = picture;
    list.writeTo(game.specs);
    // The fixture has already loaded the old list, so the game must be loaded again to see the new
    // pictures.
    game.loadWithConfig("");

    // Recorded hull 0 is guessed from picture and armament, and a guess needs a single match: 4
    // beams and 2 launchers suit more than one hull and give 0, a fifth beam or a third launcher
    // leaves the LancerHeavy, and 7 beams suit none. A recorded Skiff is believed despite the
    // Lancer's picture, and 255, which is no hull of the list, gives 0 without a guess.
    const struct {
        uint8_t recorded_hull, beams;
        int16_t launchers, bays;
        int hull, picture;
    } cases[] = {
        {0, 4, 2, 0, 0, picture},
        {0, 5, 2, 0, hull_LancerHeavy, picture},
        {0, 4, 3, 0, hull_LancerHeavy, picture},
        {0, 2, 0, 1, hull_Roost, picture},
        {0, 7, 0, 0, 0, picture},
        {hull_Skiff, 5, 2, 0, hull_Skiff, 10 + hull_Skiff},
        {255, 5, 2, 0, 0, picture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        VcrRecord record = makeDuel();
        record.object[1].picture = static_cast<uint8_t>(picture);
        record.object[1].hull = c.recorded_hull;
        record.object[1].beam_count = c.beams;
        record.object[1].bays = c.bays;
        record.launchers[1] = c.launchers;
        const GClassicVcrEntry ship(record);
        EXPECT_EQ(ship.hull[1], c.hull);
        EXPECT_EQ(ship.getPicture(1), c.picture);

        // The right side is now a planet, so hull and picture are 0 whatever the record says.
        record.battle_type = 1;
        const GClassicVcrEntry planet(record);
        EXPECT_EQ(planet.hull[1], 0);
        EXPECT_EQ(planet.getPicture(1), 0);
    }
}

using Score = std::array<int64_t, 4>;

/// The left side's score for taking a right one of 250 kt from 20% damage to 100%, and its crew from 300 to 100.
Score getScore(int result, int battle_type = 0, int hull = 0, int mass = 250)
{
    VcrRecord record = makeDuel();
    record.battle_type = static_cast<int16_t>(battle_type);
    record.mass[1] = static_cast<int16_t>(mass);
    record.object[1].hull = static_cast<uint8_t>(hull);
    record.object[1].damage = 20;
    GClassicVcrEntry entry(record);
    // The same record now becomes the final state. The entry was built before, and must keep the
    // damage of 20 from then to see the difference.
    record.object[1].damage = 100;
    record.object[1].crew = 100;
    entry.setResult(result, record);

    VcrScore score;
    entry.addScore(score, 0);
    return {score.bp_min, score.bp_max, score.experience, score.tons_sunk};
}

TEST_F(VcrEntry, ScoresOnlyKillsUnderHost)
{
    host_version.kind = hk_Host;
    EXPECT_EQ(getScore(vcrres_RightDestroyed), (Score{3000, 3000, 0, 250}));
    EXPECT_EQ(getScore(vcrres_RightDestroyed, 0, hull_Lancer), (Score{2000, 2000, 0, 250}));
    EXPECT_EQ(getScore(vcrres_RightDestroyed, 1), (Score{0, 0, 0, 250}));
    EXPECT_EQ(getScore(vcrres_RightCaptured), Score{});
    EXPECT_EQ(getScore(vcrres_Invalid), Score{});
}

TEST_F(VcrEntry, ScoresDamageKillsAndCapturesUnderDravn)
{
    // The defaults give 2 for damage, 10 for a kill, 5 for a capture, 50% or 80% for a planet, and 200 and 800
    // experience. Only the winner, player 1, has a different aggressor's rate.
    game.loadWithConfig("PALAggressorPointsPer10KT = 3,2\nNumExperienceLevels = 4");
    // In thousands: 250 kt are 25 units of 10 kt, and the kill gives 25 * 10 = 250. The damage of
    // 80% is 20 units, worth 2 each at least and the aggressor's 3 at most, so 290 to 310.
    EXPECT_EQ(getScore(vcrres_RightDestroyed, 0, hull_Lancer), (Score{290000, 310000, 1200, 250}));
    EXPECT_EQ(getScore(vcrres_RightCaptured), (Score{140000, 160000, 200, 0}));
    // The left ship is lost too, so the points stay and the experience goes.
    EXPECT_EQ(getScore(vcrres_RightDestroyed | vcrres_LeftCaptured), (Score{290000, 310000, 0, 250}));
    EXPECT_EQ(getScore(vcrres_RightDestroyed, 1), (Score{87000, 148800, 720, 250}));
    EXPECT_EQ(getScore(vcrres_Invalid), Score{});

    config.PALIncludesESB.setValue(3, 0);
    config.NumExperienceLevels.setValue(0);
    EXPECT_EQ(getScore(vcrres_Stalemate, 0, hull_Lancer), (Score{17600, 26400, 0, 0}));

    // 30000 kt with 80% damage are 2400 units. Times 1000, the rate 2 gives 4.8 million and the
    // rate 10000 gives 24 billion, beyond 32 bits, so the sums need 64.
    config.PALAggressorPointsPer10KT.setAll(10000);
    EXPECT_EQ(getScore(vcrres_Stalemate, 0, 0, 30000), (Score{4'800'000, 24'000'000'000, 0, 0}));
}

} // namespace
