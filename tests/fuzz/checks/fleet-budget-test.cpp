// The fleet-recording target's budget, counted as the target counts it: the same on any machine.

#include "support/fleet-budget.h"
#include "support/fuzz-game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

INSTANTIATE_TEST_SUITE_P(Findings, FleetBudgetFinding, testing::ValuesIn(getFindings()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});
