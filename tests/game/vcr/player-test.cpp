/*
 * Tests the two battle players, VcrPlayerTHost and VcrPlayerDravn: which records they refuse, what
 * their getters and events show, and how they behave at numeric limits. A test calls use() to
 * choose the player, prepares a record with makeDuel or makeRaid, and runs it through initBattle
 * and playCycle, or through playBattle. Time, result, statistics and the visualizer are static in
 * VcrPlayer, so they are shared by whatever players exist. Outcomes are often compared as the one
 * line of text from playToEnd, in which a side begins with damage, crew, shield and torpedoes.
 */
#include "game/config.h"
#include "game/vcr/dravn-player.h"
#include "game/vcr/thost-player.h"
#include "support/game/scoped-game.h"
#include "support/vcr/battles.h"

#include <gtest/gtest.h>

namespace {

// The values are bits, so a table row can name one player or both, and `refused_by & family` tells
// whether the current one is meant: both & dravn is 2, host & dravn is 0.
enum Family { host = 1, dravn = 2, both = host | dravn };

// Members are destroyed in reverse order, so the player goes before the log and the game. The
// experience test relies on the four levels configured here.
class VcrPlayers : public testing::Test {
protected:
    VcrPlayers() { game.loadWithConfig("NumExperienceLevels = 4"); }

    // Replaces the current player and empties the log. The old player goes first, so that two
    // never exist together here. Making a player drops the shared visualizer, so the log has to be
    // connected after the construction, not before.
    void use(Family family)
    {
        player.reset();
        if (family == host) {
            player = std::make_unique<VcrPlayerTHost>(false);
        } else {
            player = std::make_unique<VcrPlayerDravn>(dv_Dravn3And4);
        }
        log->text.clear();
        player->setVisualizer(log);
    }

    std::string play(const VcrRecord& record)
    {
        player->initBattle(record);
        return playToEnd(*player);
    }

    // A battle that ends before `time` fails the assertion. ASSERT_TRUE then leaves only this
    // helper, and the calling test goes on with its next line.
    void playUntil(int time)
    {
        while (VcrPlayer::getTime() < time) {
            ASSERT_TRUE(player->playCycle());
        }
    }

    // The search goes on one character after the last match, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    int countEvents(const std::string& text) const
    {
        int count = 0;
        for (size_t at = log->text.find(text); at != std::string::npos; at = log->text.find(text, at + 1)) {
            ++count;
        }
        return count;
    }

    const ScopedGame game;
    const Ptr<EventLog> log = new EventLog;
    std::unique_ptr<VcrPlayer> player;
};

// Takes away beams and torpedoes but leaves bays and fighters as they are in the record.
void disarm(VcrRecord& record, int side)
{
    record.object[side].beam_count = 0;
    record.launchers[side] = 0;
    record.torpedoes[side] = 0;
}

/// A carrier without other weapons against a heavy, unarmed ship.
VcrRecord makeRaid(int bays, int fighters)
{
    // Whatever is not set here, such as crew 300 and shield 100, comes from makeDuel. With
    // makeRaid(0, 0) neither side can harm the other, which gives result 32.
    VcrRecord record = makeDuel();
    disarm(record, 0);
    disarm(record, 1);
    record.object[0].bays = static_cast<int16_t>(bays);
    record.fighters[0] = static_cast<int16_t>(fighters);
    record.mass[1] = 900;
    return record;
}

TEST_F(VcrPlayers, RefuseAndRepairWhatIsOutOfRange)
{
    using R = VcrRecord&;
    // A row spoils one field of a good duel and tells how the repaired field looks. For a player
    // outside `refused_by` that check must fail, because the record is played as it stands. The
    // launcher check takes any multiple of ten as repaired, while the spoiled 21 leaves a
    // remainder of 1.
    const struct {
        const char* what;
        Family refused_by;
        void (*spoil)(R);
        bool (*is_repaired)(R);
    } cases[] = {
        {"beam type", both, [](R r) { r.object[1].beam_type = 11; }, [](R r) { return r.object[1].beam_count == 0; }},
        {"negative beam type", both, [](R r) { r.object[0].beam_type = -1; },
         [](R r) { return r.object[0].beam_type == 0; }},
        {"torpedo type", both, [](R r) { r.object[0].torpedo_type = 11; }, [](R r) { return r.launchers[0] == 0; }},
        {"negative torpedo type", both, [](R r) { r.object[1].torpedo_type = -1; },
         [](R r) { return r.object[1].torpedo_type == 0 && r.launchers[1] == 0; }},
        {"negative mass", both, [](R r) { r.mass[1] = -1; }, [](R r) { return r.mass[1] == 0; }},
        {"11 beams", host, [](R r) { r.object[0].beam_count = 11; }, [](R r) { return r.object[0].beam_count == 10; }},
        {"21 launchers", both, [](R r) { r.launchers[1] = 21; }, [](R r) { return r.launchers[1] % 10 == 0; }},
        {"seed", host, [](R r) { r.seed = 120; }, [](R r) { return r.seed == 1; }},
        {"negative seed", host, [](R r) { r.seed = -1; }, [](R r) { return r.seed == 1; }},
        {"bays", dravn, [](R r) { r.object[0].bays = 51; }, [](R r) { return r.object[0].bays == 50; }},
        {"experience", dravn, [](R r) { r.object[0].experience_level = 1; },
         [](R r) { return r.object[0].experience_level == 0; }},
    };
    for (Family family : {host, dravn}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", family " << family);
            use(family);
            VcrRecord record = makeDuel();
            c.spoil(record);
            player->playBattle(record);
            player->doneBattle(record);

            // The signs of a refusal must come together: an invalid result, an empty log and a
            // repaired record. 11 beams, for example, become 10 with the host player, while the
            // other one plays the battle and keeps the 11.
            const bool refused = c.refused_by & family;
            EXPECT_EQ(VcrPlayer::getResult() == vcrres_Invalid, refused);
            EXPECT_EQ(log->text.empty(), refused);
            EXPECT_EQ(c.is_repaired(record), refused);
            // checkRecord returns true when it refuses a record. By now it must find nothing,
            // either because the record was acceptable or because playBattle has already had it
            // repaired.
            EXPECT_FALSE(player->checkRecord(record));
        }
    }
}

// Owners 0 and 200 both become 12, yet checkRecord returns false, so this repair alone does not
// get a record refused.
TEST_F(VcrPlayers, RepairOwnersSilently)
{
    use(host);
    VcrRecord record = makeDuel();
    record.object[0].owner = 0;
    record.object[1].owner = 200;
    EXPECT_FALSE(player->checkRecord(record));
    EXPECT_EQ(record.object[0].owner, 12);
    EXPECT_EQ(record.object[1].owner, 12);
}

TEST_F(VcrPlayers, ExperienceNeedsTheCapabilityAndAKnownLevel)
{
    // Asks whichever player is current at the time of the call. It needs a fresh record for each
    // level, since checkRecord changes what it refuses.
    const auto accepts = [&](int level) {
        VcrRecord record = makeDuel();
        record.object[1].experience_level = static_cast<uint8_t>(level);
        return !player->checkRecord(record);
    };
    use(host);
    EXPECT_TRUE(player->setCapabilities(0));
    EXPECT_FALSE(player->setCapabilities(vcrcap_Experience));

    use(dravn);
    // One unsupported bit gets the whole set turned down, and nothing of it is kept: level 1 is
    // still refused afterwards.
    EXPECT_FALSE(player->setCapabilities(vcrcap_Experience | 8));
    EXPECT_FALSE(accepts(1));
    EXPECT_TRUE(player->setCapabilities(vcrcap_All));
    EXPECT_TRUE(accepts(4));
    EXPECT_FALSE(accepts(5));
    // The limit is the configured number of levels, but at most 10: with 4 configured, 4 passes
    // and 5 does not; with 20 configured, 10 passes and 11 does not.
    config.NumExperienceLevels.setValue(20);
    EXPECT_TRUE(accepts(10));
    EXPECT_FALSE(accepts(11));

    // Capabilities belong to the player object, so a new one refuses level 1 again although 20
    // levels are configured.
    use(dravn);
    EXPECT_FALSE(accepts(1));
}

TEST_F(VcrPlayers, ShareOneVisualizer)
{
    use(host);
    EXPECT_EQ(VcrPlayer::getVisualizer().ptr(), log.ptr());
    EXPECT_EQ(log->getPlayer(), player.get());

    // A visualizer that is replaced must lose its pointer to the player, or it could keep one to a
    // player that is gone.
    player->setVisualizer(new VcrNullVisualizer);
    EXPECT_EQ(log->getPlayer(), nullptr);

    player->setVisualizer(log);
    {
        // Making a second player takes the visualizer away from the first. The log is then
        // connected again while `second` is alive, so the checks after the block show that
        // destroying a player disconnects it as well, even when it was set through another one.
        const VcrPlayerDravn second(dv_Dravn2);
        EXPECT_FALSE(VcrPlayer::getVisualizer());
        EXPECT_EQ(log->getPlayer(), nullptr);
        player->setVisualizer(log);
    }
    EXPECT_FALSE(VcrPlayer::getVisualizer());
    EXPECT_EQ(log->getPlayer(), nullptr);
}

TEST_F(VcrPlayers, ShowPositionsAndStatus)
{
    // Both players start with the ships 58000 apart. In 10 ticks the host player closes 2000 and
    // the other 1500, that is 200 and 150 per tick. The two x values mirror each other and add up
    // to 640 in both rows.
    const struct {
        Family family;
        int left_x, right_x, distance, launcher_status;
    } cases[] = {
        {host, 40, 600, 56000, 75},
        {dravn, 100, 540, 56500, 100},
    };
    for (const auto& c : cases) {
        use(c.family);
        VcrRecord record = makeDuel();
        record.object[1].damage = 20;
        // Side 0 keeps shield 100 and starts with charged beams; with shield 70 the beams of side
        // 1 start at 0.
        record.shield[1] = 70;
        player->initBattle(record);
        EXPECT_EQ(player->getDistance(), 58000);
        EXPECT_EQ(player->getBeamStatus(0, 3), 100);
        EXPECT_EQ(player->getBeamStatus(1, 3), 0);
        EXPECT_EQ(player->getLauncherStatus(0, 1), c.launcher_status);

        playUntil(10);
        EXPECT_EQ(player->getObjectX(0), c.left_x);
        EXPECT_EQ(player->getObjectX(1), c.right_x);
        EXPECT_EQ(player->getDistance(), c.distance);
        EXPECT_EQ(player->getShield(1), 70);
        EXPECT_EQ(player->getDamage(1), 20);
        EXPECT_EQ(player->getCrew(1), 300);
        EXPECT_EQ(player->getNumTorpedoes(1), 20);
    }
}

TEST_F(VcrPlayers, ShowAFighterOnItsWayOutAndBack)
{
    for (Family family : {host, dravn}) {
        use(family);
        player->initBattle(makeRaid(5, 1));
        // Runs until the only fighter leaves `status`. It goes through idle, attacking and
        // returning, so calls in this order stop just after each change.
        const auto playWhile = [&](VcrFighterStatus status) {
            while (player->getFighterStatus(0, 0) == status) {
                ASSERT_TRUE(player->playCycle());
            }
        };
        playWhile(fs_Idle);
        // A fighter in flight does not count as aboard: the number falls from 1 to 0 at launch and
        // is back at 1 after the landing.
        EXPECT_EQ(player->getNumFighters(0), 0);
        EXPECT_NEAR(player->getFighterX(0, 0), player->getObjectX(0), 4);
        playWhile(fs_Attacking);
        EXPECT_NEAR(player->getFighterX(0, 0), player->getObjectX(1), 24);
        playWhile(fs_Returning);
        EXPECT_NEAR(player->getFighterX(0, 0), player->getObjectX(0), 5);
        EXPECT_EQ(player->getNumFighters(0), 1);
    }
}

TEST_F(VcrPlayers, ReportEveryChangeOfCharge)
{
    // A display that follows only the events must always agree with the getters.
    struct Display : VcrNullVisualizer {
        // `player` is the pointer inherited from the base, since a local struct has no access to
        // the fixture object. The indexes are not checked, so ships in this test may have no more
        // than four beams and two launchers.
        void updateBeam(int side, int i) override { beams[side][i] = player->getBeamStatus(side, i); }
        void updateLauncher(int side, int i) override { launchers[side][i] = player->getLauncherStatus(side, i); }
        int beams[NUM_VCR_SIDES][4] = {};
        int launchers[NUM_VCR_SIDES][2] = {};
    };
    for (Family family : {host, dravn}) {
        use(family);
        const Ptr<Display> display = new Display;
        player->setVisualizer(display);
        VcrRecord record = makeDuel();
        record.shield[0] = record.shield[1] = 99;
        record.object[1].bays = 2;
        record.fighters[1] = 5;
        player->initBattle(record);
        while (player->playCycle()) {
            for (int side = 0; side < NUM_VCR_SIDES; ++side) {
                // Comparing after each tick catches a charge that changed without an event in the
                // very tick where it happens, and the message gives its time.
                ASSERT_EQ(display->beams[side][0], player->getBeamStatus(side, 0)) << VcrPlayer::getTime();
                ASSERT_EQ(display->launchers[side][1], player->getLauncherStatus(side, 1)) << VcrPlayer::getTime();
            }
        }
    }
}

TEST_F(VcrPlayers, KeepStatistics)
{
    for (Family family : {host, dravn}) {
        use(family);
        VcrRecord record = makeRaid(3, 40);
        record.launchers[1] = 1;
        record.torpedoes[1] = 8;
        // Statistics outlive a battle, so initBattle has to clear these stale values: `fights`
        // must end at 1, not 6.
        VcrPlayer::getStatistic(1) = {5, 5, 5};
        player->initBattle(record);
        EXPECT_EQ(VcrPlayer::getStatistic(0).min_fighters, 40);

        int fewest = 40;
        while (player->playCycle()) {
            fewest = std::min(fewest, player->getNumFighters(0));
        }
        EXPECT_LT(fewest, 40);
        EXPECT_EQ(VcrPlayer::getStatistic(0).min_fighters, fewest);
        EXPECT_GT(VcrPlayer::getStatistic(1).torpedo_hits, 0);
        // A miss is logged with a negative number after the side, so the second count takes the
        // misses out: 8 shots with 3 misses would give 5 hits.
        EXPECT_EQ(VcrPlayer::getStatistic(1).torpedo_hits,
                  countEvents("fireTorpedo 1 ") - countEvents("fireTorpedo 1 -"));
        EXPECT_EQ(VcrPlayer::getStatistic(1).fights, 1);
    }
}

TEST_F(VcrPlayers, DoNotFastForwardABattleThatIsOver)
{
    // Both battles are decided before the first tick, so neither playBattle nor the playToEnd
    // after it may move the clock from 0.
    VcrRecord without_crew = makeDuel();
    without_crew.object[1].crew = 0;
    use(host);
    player->playBattle(without_crew);
    EXPECT_EQ(playToEnd(*player), "result=8 time=0 left=0,300,100,20,0 right=0,0,100,20,0");

    use(dravn);
    player->playBattle(makeRaid(0, 0));
    EXPECT_EQ(playToEnd(*player), "result=32 time=0 left=0,300,100,0,0 right=0,300,100,0,0");

    // A refused record leaves the previous battle's state behind, ready to be skipped.
    VcrRecord refused = makeDuel();
    refused.object[0].torpedo_type = 11;
    for (Family family : {host, dravn}) {
        use(family);
        player->initBattle(makeDuel());
        player->playBattle(refused);
        EXPECT_EQ(VcrPlayer::getTime(), 0);
    }
}

TEST_F(VcrPlayers, HostTakesAShipWithoutCrewOnlyBelowItsCaptorsDamageLimit)
{
    // Player 2's strong hulls hold out to damage 150, and so does player 3's prize; other ships are lost at 100.
    config.PlayerRace.setValue(3, 2);
    // The target belongs to player 2 in each row, so it is the captor that sets the limit. Player
    // 1 gets the ship at damage 99 but not at 100, while player 3, given race 2 above, still gets
    // it at 150.
    const struct {
        int captor, damage, result;
    } cases[] = {
        {1, 99, vcrres_RightCaptured},
        {1, 100, vcrres_RightDestroyed},
        {3, 150, vcrres_RightCaptured},
    };
    use(host);
    for (const auto& c : cases) {
        VcrRecord record = makeDuel();
        record.object[0].owner = static_cast<int16_t>(c.captor);
        record.object[1].owner = 2;
        record.object[1].crew = 0;
        record.object[1].damage = static_cast<int16_t>(c.damage);
        play(record);
        EXPECT_EQ(VcrPlayer::getResult(), c.result) << "captor " << c.captor << ", damage " << c.damage;
    }
}

TEST_F(VcrPlayers, DravnChecksForStalemateAtTheSameTimesAfterFastForward)
{
    // Harmless beams, and a standoff that the ships reach at time 254, right after the skipped approach.
    game.loadWithConfig("StandoffDistance = 20000\nBeamHitOdds = 0");
    use(dravn);
    // The ships close by 150 per tick: 58000 - 253 * 150 is 20050, and one tick later they are at
    // 19900, inside the standoff. The single beam keeps the battle from ending at time 0.
    VcrRecord record = makeRaid(0, 0);
    record.object[0].beam_count = 1;
    const std::string end = play(record);
    EXPECT_TRUE(end.starts_with("result=32 time=5300 ")) << end;

    // The final text contains the time, so equal texts mean that the skipped ticks did not shift
    // the later checks.
    player->initBattle(record);
    player->playFastForward();
    EXPECT_EQ(VcrPlayer::getTime(), 251);
    EXPECT_EQ(playToEnd(*player), end);
}

TEST_F(VcrPlayers, DravnEndsABattleOfShipsThatNeverMeet)
{
    use(dravn);
    VcrRecord record = makeRaid(0, 0);
    record.object[0].beam_count = 1;
    // Ships that do not approach are stopped by a limit of 1000000 ticks. The smallest int is the
    // harder case, because negating it overflows.
    for (int speed : {0, std::numeric_limits<int>::min()}) {
        config.ShipMovementSpeed.setAll(speed);
        EXPECT_EQ(play(record), "result=32 time=1000000 left=0,300,100,0,0 right=0,300,100,0,0");
    }
}

TEST_F(VcrPlayers, DravnLaunchesAtMostFiftyFighters)
{
    game.loadWithConfig("MaxFightersLaunched = 200\nBayLaunchInterval = 0");
    use(dravn);
    // The options allow 200 fighters without a wait between launches, so only the fixed limit
    // holds them back: 300 - 50 leaves 250 aboard at the lowest point.
    play(makeRaid(50, 300));
    EXPECT_EQ(VcrPlayer::getStatistic(0).min_fighters, 250);
}

TEST_F(VcrPlayers, DravnCapsTheRechargeRate)
{
    SmallShipList list;
    list.beams[4].kill_power = 2000;
    list.writeTo(game.specs);
    game.loadWithConfig("BeamRechargeBonus = 4095");
    use(dravn);
    VcrRecord record = makeDuel();
    record.shield[0] = 50;
    player->initBattle(record);
    playUntil(1);

    // At the highest rate a draw is the generator's state itself, and the first after 42 is 13489 - 259 * 42.
    EXPECT_EQ(player->getBeamStatus(0, 0), 261);
}

TEST_F(VcrPlayers, DravnScalesHugeUnitsWithoutOverflow)
{
    game.loadWithConfig("AllowAlternativeCombat = Yes");
    use(dravn);
    VcrRecord record = makeRaid(0, 0);
    // 32767 is the largest signed 16-bit number, so any scaling up leaves that range. Crew and
    // damage must still come back unchanged at the end.
    record.mass[1] = record.object[1].crew = 32767;
    record.object[1].damage = 99;
    EXPECT_EQ(play(record), "result=32 time=0 left=0,300,100,0,0 right=99,32767,100,0,0");
}

using VcrPlayersDeathTest = VcrPlayers;

// GoogleTest runs suites whose names end in DeathTest first. EXPECT_DEATH executes its statement
// in a child process, so for the second check the player here is still in the battle it started,
// too early for doneBattle. The token outlives the host player that made it, but a player of the
// other kind must not take it.
TEST_F(VcrPlayersDeathTest, CatchMisuse)
{
    use(host);
    const std::unique_ptr<VcrStatus> foreign = player->createStatusToken();
    use(dravn);
    player->initBattle(makeDuel());
    EXPECT_DEATH(player->restoreStatus(*foreign), "INTERNAL ERROR: t");
    VcrRecord outcome;
    EXPECT_DEATH(player->doneBattle(outcome), "INTERNAL ERROR: done");
}

} // namespace
