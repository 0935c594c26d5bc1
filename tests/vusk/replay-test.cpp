// The outcomes of these battles are checked through replay-report; see tests/CMakeLists.txt.

#include "support/base/paths.h"
#include "support/game/scoped-game.h"
#include "support/vcr/recordings.h"
#include "support/vusk/battles.h"
#include "support/vusk/recordings.h"
#include "tolvek/growable-buffer.h"
#include "vusk/status-token.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// Plays on to the end, and gives the events on the way and the final state.
std::string finishBattle(VuskBattle& battle)
{
    // The log has to be in place before the first tick, or early events would be missing from the
    // text.
    VuskEventLog log(battle);
    playTicks(battle, INT32_MAX);
    return log.text + dumpBattle(battle);
}

class FleetReplay : public testing::TestWithParam<int> {
protected:
    /// Battle number n, played for half of its length.
    VuskBattle& playHalf(int n)
    {
        GVuskVcrEntry& entry = database->getBattle(n);
        // Lives until this function returns; finishBattle then puts its own log on the battle.
        const VuskNullVisualizer visualizer(entry.battle);
        entry.battle.init();
        playTicks(entry.battle, entry.header.time / 2);
        return entry.battle;
    }

    const RecordedFleetGame& recorded = RECORDED_FLEET_GAMES[GetParam()];
    const ScopedGame game;
    // Is loaded through recorded and game, so it has to be declared after them.
    Ptr<GVuskVcrDatabase> database = recorded.load(game);
};

TEST_P(FleetReplay, GivesTheKnownEventsAndDraws)
{
    std::string events;
    for (int n = 0; n < database->getNumBattles(); ++n) {
        VuskBattle& battle = database->getBattle(n).battle;

        // Starting over in mid-battle must leave nothing behind.
        VuskEventLog log(battle);
        battle.init();
        playTicks(battle, 150);
        battle.init();
        // Text from the broken-off run would change the hash; what counts is the run after the
        // second init.
        log.text.clear();
        while (!battle.is_terminated) {
            battle.playCycle();
            // The seed goes into the hash too, so an extra or missing random draw shows even where
            // the events are the same.
            log.text += "time=" + std::to_string(battle.time) + " seed=" + std::to_string(battle.seed) + '\n';
        }
        events += log.text;
    }
    EXPECT_EQ(hashText(events), recorded.event_hash);
}

TEST_P(FleetReplay, SnapshotsLeadToTheSameEnd)
{
    for (int n = 0; n < database->getNumBattles(); ++n) {
        VuskBattle& battle = playHalf(n);
        const std::string middle = dumpBattle(battle);
        const VuskBattle::StatusToken middle_token(battle);
        const std::string end = finishBattle(battle);
        const VuskBattle::StatusToken end_token(battle);

        // Twice, because restoring must not use up or change the token, and the battle has been
        // played to its end in between.
        for (int repeat = 0; repeat < 2; ++repeat) {
            middle_token.restore(battle);
            ASSERT_EQ(dumpBattle(battle), middle) << n;
            ASSERT_EQ(finishBattle(battle), end) << n;
        }
        // Going back to the middle first leaves the work to the end token: it must bring back the
        // finished state without a cycle being played.
        middle_token.restore(battle);
        end_token.restore(battle);
        EXPECT_TRUE(battle.is_terminated);
    }
}

TEST_P(FleetReplay, CopiesPlayOnWithoutTheirSource)
{
    GVuskVcrDatabase copies;
    std::vector<std::string> ends;
    for (int n = 0; n < database->getNumBattles(); ++n) {
        VuskBattle& battle = playHalf(n);
        copies.addBattle(battle);
        ends.push_back(finishBattle(battle));
    }
    // The copies have to manage without their sources from here on, so last_hit_by must lead to a
    // ship of the copied battle itself.
    database = nullptr;

    for (int n = 0; n < copies.getNumBattles(); ++n) {
        VuskBattle& battle = copies.getBattle(n).battle;
        for (const auto& ship : battle.ships) {
            const VuskShip* const attacker = ship->status.last_hit_by;
            EXPECT_TRUE(attacker == nullptr || attacker->battle == &battle);
        }
        ASSERT_EQ(finishBattle(battle), ends[n]) << n;
        // A battle added this way has no recorded length, and playing it does not fill one in.
        EXPECT_EQ(copies.getBattle(n).header.time, 0);
    }
}

TEST_P(FleetReplay, SavingGivesTheFileBack)
{
    GrowableBuffer<uint8_t> buffer;
    appendRecord(buffer, database->getHeader());
    for (int n = 0; n < database->getNumBattles(); ++n) {
        auto& [battle, header] = database->getBattle(n);
        playUnwatched(battle);
        battle.save(buffer, header.x, header.y, header.reserved);
    }
    const std::string saved(buffer.getData(), buffer.getData() + buffer.getSize());
    // Compared byte for byte, header first and then the battles in order. EXPECT_TRUE keeps the
    // binary contents out of a failure message.
    EXPECT_TRUE(saved == readHostFile(testDataPath(recorded.getFolder() + "/vusk1.dat")));
}

INSTANTIATE_TEST_SUITE_P(Recorded, FleetReplay, testing::Range<int>(0, std::size(RECORDED_FLEET_GAMES)),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name = RECORDED_FLEET_GAMES[info.param].name;
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so a hyphen will not do.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
