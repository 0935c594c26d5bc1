// The fleet-recording target's budget, counted as the target counts it: the same on any machine.

#include "support/fleet-budget.h"
#include "support/fuzz-game.h"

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

} // namespace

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
// times as far, and so several times as long: past the fuzzer's timeout for the thousand lost units. The target may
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
