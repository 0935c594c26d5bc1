/*
 * Replays recorded battles, then tries random ones. The Replay fixture loads one entry of
 * RECORDED_GAMES and lets its database create the player; expectKnownOutcomes runs the battles and
 * compares each outcome with a line of expected.txt, and a hash of the log stands for the events
 * on the way. The parameterized tests differ in how they reach the end: tick by tick, by
 * fast-forward or from snapshots. The other tests use random records and extreme options, with
 * fixed seeds so that a failure can be repeated.
 */
#include "game/config.h"
#include "support/base/paths.h"
#include "support/game/scoped-game.h"
#include "support/vcr/battles.h"
#include "support/vcr/recordings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace {

// The parameter is an index into RECORDED_GAMES. Members are initialized in the order of their
// declaration and build on each other: the game is needed to load the database, and the database
// to create the player. Another order would use members before they exist.
class Replay : public testing::TestWithParam<int> {
protected:
    Replay() { player->setVisualizer(log); }

    /// Starts each battle, lets `play` finish it, and compares what that gives with the known outcome.
    template <typename Play>
    void expectKnownOutcomes(Play play)
    {
        std::istringstream expected(readHostFile(testDataPath(recorded.getFolder() + "/expected.txt")));
        std::string line;
        std::getline(expected, line);
        // A mismatch in this header ends the comparison before any battle is run.
        ASSERT_EQ(line, "type=" + std::to_string(database->getType())
                            + " capabilities=" + std::to_string(database->getCapabilities())
                            + " battles=" + std::to_string(database->getNumBattles()));
        for (int n = 0; std::getline(expected, line); ++n) {
            player->initBattle(database->getBattle(n).before);
            // `n` counts from 0, while the file numbers its battles from 1.
            EXPECT_EQ("battle=" + std::to_string(n + 1) + " " + play(), line);
        }
    }

    const RecordedGame& recorded = RECORDED_GAMES[GetParam()];
    const ScopedGame game;
    const Ptr<GClassicVcrDatabase> database = recorded.load(game);
    const Ptr<VcrPlayer> player = database->createPlayer();
    const Ptr<EventLog> log = new EventLog;
};

TEST_P(Replay, GivesTheKnownOutcomesAndEvents)
{
    expectKnownOutcomes([&] { return playToEnd(*player); });
    // The log is not cleared between battles, so one hash covers the whole recording, including
    // the order of events.
    EXPECT_EQ(hashText(log->text), recorded.event_hash);
}

TEST_P(Replay, FastForwardChangesNothing)
{
    int skipped_ticks = 0;
    expectKnownOutcomes([&] {
        player->playFastForward();
        // A refused record leaves the time of an earlier battle standing, so it counts as 0. If
        // the sum stayed 0, nothing would have been skipped and the test would show nothing about
        // fast-forward.
        skipped_ticks += VcrPlayer::getResult() == vcrres_Invalid ? 0 : VcrPlayer::getTime();
        return playToEnd(*player);
    });
    EXPECT_EQ(hashText(log->text), recorded.event_hash);
    EXPECT_GT(skipped_ticks, 0);
}

TEST_P(Replay, EarlierSnapshotsLeadToTheSameEnd)
{
    // Parts of a battle are played more than once here, which would repeat their events in the
    // log, so only outcomes are compared.
    player->setVisualizer(new VcrNullVisualizer);
    expectKnownOutcomes([&] {
        const std::unique_ptr<VcrStatus> start = player->createStatusToken();
        // The middle is tick 250 or the end of the battle, whichever comes first.
        while (VcrPlayer::getTime() < 250 && player->playCycle()) {
        }
        const int middle_time = VcrPlayer::getTime();
        const std::unique_ptr<VcrStatus> middle = player->createStatusToken();
        const std::string end = playToEnd(*player);

        player->restoreStatus(*middle);
        EXPECT_EQ(VcrPlayer::getTime(), middle_time);
        // Restoring must also take back the result of the run just finished. Even a battle that
        // was over at the snapshot may not show a final result yet.
        EXPECT_LE(VcrPlayer::getResult(), vcrres_Unknown);
        EXPECT_EQ(playToEnd(*player), end);

        // The first snapshot is restored after the battle has run to its end twice, and the caller
        // compares what follows with the known outcome.
        player->restoreStatus(*start);
        player->playFastForward();
        return playToEnd(*player);
    });
}

INSTANTIATE_TEST_SUITE_P(Recorded, Replay, testing::Range<int>(0, std::size(RECORDED_GAMES)),
                         [](const testing::TestParamInfo<int>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so hyphens have to go.
                             std::string name = RECORDED_GAMES[info.param].name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

/// Random bytes. With `plausible`, the few fields that would get nearly every record refused are in range.
VcrRecord makeRandomRecord(std::mt19937& random, bool plausible)
{
    uint8_t bytes[PACKED_SIZE<VcrFileRecord>];
    std::generate(std::begin(bytes), std::end(bytes), [&] { return static_cast<uint8_t>(random()); });
    VcrFileRecord stored;
    unpackRecord(bytes, stored);
    if (plausible) {
        // Reads the low 16 bits as unsigned, so the result lies between 0 and count - 1: a stored
        // -1 counts as 65535 and becomes 8 for a count of 11.
        const auto reduce = [](auto& field, unsigned count) { field = static_cast<uint16_t>(field) % count; };
        reduce(stored.seed, 120);
        reduce(stored.battle_type, 2);
        for (int side = 0; side < NUM_VCR_SIDES; ++side) {
            VcrObject& unit = stored.object[side];
            // About half of the masses are only 0 to 2, values that the full range would hardly
            // ever give.
            reduce(stored.mass[side], random() % 2 ? 3 : 32768);
            reduce(unit.beam_type, 11);
            reduce(unit.beam_count, 11);
            reduce(unit.torpedo_type, 11);
            unit.experience_level = 0;
            reduce(unit.launchers, 11);
            unit.bays %= 51;
        }
    }
    VcrRecord record;
    normalizeVcrRecord(record, stored);
    return record;
}

// The sanitizers do most of the checking here.
TEST(RandomRecords, AreRefusedOrPlayed)
{
    const ScopedGame game;
    // One generator serves all the cases in turn, so a change to an early case gives the later
    // ones different records.
    std::mt19937 random(7);
    for (const char* options :
         {"AllowAlternativeCombat = No", "AllowAlternativeCombat = Yes\nPlanetsHaveTubes = Yes"}) {
        game.loadWithConfig(options);
        for (VcrType type : {vcrtype_Host, vcrtype_NuHost, vcrtype_Dravn2, vcrtype_Dravn4}) {
            GClassicVcrDatabase database(type);
            const Ptr<VcrPlayer> player = database.createPlayer();
            player->setVisualizer(new VcrNullVisualizer);
            int played = 0;
            for (int n = 0; n < 40; ++n) {
                // Even numbers give plausible records and odd ones pure noise, and exactly the 20
                // plausible ones of 40 must be played.
                GClassicVcrEntry& entry = database.addBattle(makeRandomRecord(random, n % 2 == 0));
                player->playBattle(entry.before);
                entry.setResult(*player);
                ASSERT_NE(entry.result, vcrres_Unknown);
                played += entry.result != vcrres_Invalid;

                VcrScore score;
                // Scores and text are requested for refused battles too, and the text may not be
                // empty even then.
                entry.addScore(score, 0);
                entry.addScore(score, 1);
                EXPECT_FALSE(getBattleResultText(entry.result, entry.before).empty());
            }
            EXPECT_EQ(played, 20) << options << ", type " << type;
        }
    }
}

TEST(RandomOptions, NeverOverflow)
{
    const ScopedGame game;
    game.loadWithConfig("NumExperienceLevels = 1");
    std::mt19937 random(11);
    const int extremes[] = {std::numeric_limits<int>::min(), -1, 0, 1, 70000, std::numeric_limits<int>::max()};
    GClassicVcrDatabase database(vcrtype_Dravn4);
    const Ptr<VcrPlayer> player = database.createPlayer();
    player->setVisualizer(new VcrNullVisualizer);

    for (int round = 0; round < 150; ++round) {
        config.setDefaults();
        for (ConfigOption* option : config.getOptions()) {
            // The cast gives null for options of other types, which keep their defaults. Of the
            // integer arrays, about one in three is overwritten per round.
            auto* numbers = dynamic_cast<ConfigIntArrayBaseOption*>(option);
            if (numbers && random() % 3 == 0) {
                std::generate_n(numbers->getArray(), numbers->getSize(),
                                [&] { return extremes[random() % std::size(extremes)]; });
            }
        }
        // The random values may have set this to 0 or less, and the experience level 1 used below
        // would then be above the limit.
        config.NumExperienceLevels.setValue(1);
        config.AllowAlternativeCombat.setValue(round % 2);

        VcrRecord record = makeDuel();
        record.object[0].experience_level = 1;
        // Gives bays to no side, side 0 or both in turn. Together with round % 2 above this makes
        // six combinations, each met 25 times in 150 rounds.
        for (int side = 0; side < round % 3; ++side) {
            record.object[side].bays = 50;
            record.fighters[side] = 100;
        }
        player->initBattle(record);
        player->playFastForward();
        // Some options, such as a speed of 0, can stretch a battle to a million ticks, so the test
        // stops after 2000.
        for (int tick = 0; tick < 2000 && player->playCycle(); ++tick) {
        }
        EXPECT_LE(player->getNumFighters(0), record.fighters[0]);
        EXPECT_GE(player->getNumTorpedoes(1), 0);
    }
}

} // namespace
