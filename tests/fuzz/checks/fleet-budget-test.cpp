// The fleet-recording target's budget, counted as the target counts it: the same on any machine.

#include "support/fleet-budget.h"
#include "support/fuzz-game.h"
#include "util/packed-string.h"
#include "vusk/battle.h"
#include "vusk/visualizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> readFile(const std::filesystem::path& name)
{
    std::ifstream in(name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<FleetBattlePlay> play(const std::filesystem::path& name)
{
    loadShippedGame();
    const std::vector<uint8_t> input = readFile(name);
    return playFleetRecording(input);
}

std::vector<std::string> getFindings()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FINDINGS_DIR)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

VuskShipRecord makeUnit(int player, int id)
{
    VuskShipRecord unit;
    setFixedString(unit.name, "Unit");
    unit.id = static_cast<std::int16_t>(id);
    unit.player = static_cast<std::int16_t>(player);
    unit.shield = 100;
    unit.crew = 100;
    unit.mass = 100;
    unit.rating = 100;
    unit.num_beams = 4;
    unit.beam_type = 5;
    return unit;
}

/// Player 1's fleet of 64 units against player 2's, far off, of a unit without crew, lost in the first tick, and one
/// that lives on. Player 1's attack list names the first unit 9,600 times over, then the second.
void setUpLongAttackList(VuskBattle& battle)
{
    constexpr int UNITS = 64;
    constexpr int ENTRIES = 9'600;
    battle.addFleet(1);
    for (int i = 0; i < UNITS; ++i) {
        battle.addShip(makeUnit(1, i + 1));
    }
    VuskFleet& enemy = *battle.fleets[battle.addFleet(2)];
    enemy.data.x = 50'000;
    VuskShipRecord without_crew = makeUnit(2, UNITS + 1);
    without_crew.crew = 0;
    const int lost = battle.addShip(without_crew);
    const int living = battle.addShip(makeUnit(2, UNITS + 2));

    VuskFleet& fleet = *battle.fleets[0];
    fleet.data.first_attack = battle.getNumAttackListEntries();
    for (int i = 0; i < ENTRIES; ++i) {
        battle.addAttackListEntry(lost, 10);
    }
    battle.addAttackListEntry(living, 10);
    fleet.data.num_attacks = ENTRIES + 1;
    enemy.data.first_attack = battle.getNumAttackListEntries();
    battle.addAttackListEntry(0, 10);
    enemy.data.num_attacks = 1;
    battle.setSeed(1);
}

/// What the start and the tick at which the fleets choose again cost, each in ticks that choose nothing.
struct ChoicesInTicks {
    double start = 0;
    double later = 0;
};

ChoicesInTicks countChoicesInTicks(VuskBattle& battle)
{
    constexpr int CHOICE_TIME = 31;
    VuskNullVisualizer visualizer(battle);
    battle.init();
    FleetWorkCounter counter(battle);
    const std::int64_t start = counter.countStart();
    std::int64_t later = 0;
    std::int64_t plain = 0;
    while (battle.time < CHOICE_TIME && !battle.playCycle()) {
        const std::int64_t work = counter.countTick();
        // The first tick loses a unit, and with it a target.
        if (battle.time == 2) {
            plain = work;
        } else if (battle.time == CHOICE_TIME) {
            later = work;
        }
    }
    return {static_cast<double>(start) / plain, static_cast<double>(later) / plain};
}

} // namespace

// A fleet's choices of target, in ticks of its battle that choose nothing, as their time says: the median of nine runs
// of the fuzz build. At the start it rates each of its entries over each of its 64 units; later the budget reads the
// same entries, whose target is lost, as often as the choice does. So what a rating adds for each unit, what the
// budget's own reading adds, and the start's work each decide one of them. They may stray as far as the ticks of the
// findings.
TEST(FleetBudget, PricesTheChoicesOfALongAttackListAsTheirTimeSays)
{
    loadShippedGame();
    VuskBattle battle;
    setUpLongAttackList(battle);
    const ChoicesInTicks ticks = countChoicesInTicks(battle);
    const ChoicesInTicks fitted{890, 37};
    EXPECT_LE(ticks.start, fitted.start * 3 / 2);
    EXPECT_GE(ticks.start, fitted.start * 2 / 3);
    EXPECT_LE(ticks.later, fitted.later * 3 / 2);
    EXPECT_GE(ticks.later, fitted.later * 2 / 3);
}

// Enough for the longest stalemate of the tests, 16 units that keep their distance for 100,076 ticks: every battle of
// its recording ends, replays included.
TEST(FleetBudget, TheTestsStalemateEndsInsideIt)
{
    const std::vector<FleetBattlePlay> battles = play(STALEMATE_RECORDING);
    ASSERT_EQ(battles.size(), 10u);
    EXPECT_EQ(battles[7].ticks, 100'076);
    for (size_t n = 0; n < battles.size(); ++n) {
        EXPECT_TRUE(battles[n].is_over) << "battle " << n + 1 << " cut at tick " << battles[n].ticks;
    }
}

// Each input that once took too long has a battle that the budget cuts; one that ends inside it would have said
// nothing about the budget.
class FleetBudgetFinding : public testing::TestWithParam<std::string> {};

TEST_P(FleetBudgetFinding, IsCutByIt)
{
    const std::vector<FleetBattlePlay> battles = play(std::filesystem::path(FINDINGS_DIR) / GetParam());
    EXPECT_TRUE(std::any_of(battles.begin(), battles.end(), [](const auto& battle) { return !battle.is_over; }));
}

// The ticks that the target plays of each finding, all battles together, at the prices with which it takes about as
// long on each as on the fleet too far off to meet. A price that the work of a finding lacks lets it play several
// times as far, and so several times as long: past the fuzzer's timeout for the thousand lost units, and for the 63
// lost units whose fleet rates each of its 9,600 entries over them all at every choice of target. The target may
// take up to 1.5 times as long on one finding as on another, so that is what the ticks may stray either way. The
// targets lost one a tick fill half the budget in their first ticks, before the seek, so nothing is played twice and
// the target takes about half as long on them.
TEST_P(FleetBudgetFinding, IsCutWhereItsTimeSays)
{
    const std::map<std::string, std::int64_t> fitted_ticks{
        {"a-thousand-lost-units", 9'707},
        {"few-units-long-battles", 109'888},
        {"fleet-too-far-off-to-meet", 10'249},
        {"fleets-lost-at-once", 46'918},
        {"fleets-within-standoff-range", 1'259},
        {"lost-units-under-a-long-attack-list", 3'121},
        {"lost-units-with-launchers", 55'011},
        {"many-units-long-battles", 85'637},
        {"one-unit-fleets-with-long-attack-lists", 34'861},
        {"targets-lost-one-a-tick-under-long-attack-lists", 5},
    };
    const auto fitted = fitted_ticks.find(GetParam());
    ASSERT_NE(fitted, fitted_ticks.end()) << "a finding without its ticks";

    std::int64_t ticks = 0;
    for (const FleetBattlePlay& battle : play(std::filesystem::path(FINDINGS_DIR) / GetParam())) {
        ticks += battle.ticks;
    }
    EXPECT_LE(ticks, fitted->second * 3 / 2);
    EXPECT_GE(ticks, fitted->second * 2 / 3);
}

INSTANTIATE_TEST_SUITE_P(Findings, FleetBudgetFinding, testing::ValuesIn(getFindings()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});
