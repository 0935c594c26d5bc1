/*
 * Checks the functions that turn numbers about planets, natives, bases, wormholes and storms into
 * words, by running one table of function, value and expected text. Many rows sit at the border of
 * a range, where a comparison off by one would change the word.
 */
#include "game/univ/description-texts.h"

#include <gtest/gtest.h>

#include <climits>

TEST(DescriptionTexts, NameEveryRangeAtItsEdges)
{
    const struct {
        simple_string (*describe)(int);
        int value;
        const char* text;
    } cases[] = {
        {getClimateName, 14, "arctic"},
        {getClimateName, 15, "cool"},
        {getClimateName, 39, "cool"},
        {getClimateName, 40, "warm"},
        {getClimateName, 64, "warm"},
        {getClimateName, 65, "tropical"},
        {getClimateName, 84, "tropical"},
        {getClimateName, 85, "desert"},
        {getNativeRaceName, 0, "none"},
        {getNativeRaceName, 8, "Ghipsoldal"},
        {getNativeRaceName, 10, "???"},
        {getNativeGovernmentName, -1, "???"},
        {getNativeGovernmentName, 9, "Unity"},
        {getHappinessName, 90, "happy"},
        {getHappinessName, 89, "calm"},
        {getHappinessName, 40, "very angry"},
        {getHappinessName, 19, "fighting"},
        {getHappinessChangeName, -6, "They HATE you!"},
        {getHappinessChangeName, -5, "They are angry about you!"},
        {getHappinessChangeName, 0, "They are undecided about you."},
        {getHappinessChangeName, 4, "They like your leadership."},
        {getHappinessChangeName, 5, "They LOVE you."},
        {getBaseMissionName, 6, "Force surrender"},
        {getBaseMissionName, 7, "???"},
        {getIndustryName, -1, "minimal"},
        {getIndustryName, 3, "substantial"},
        {getIndustryName, 9, "heavy"},
        {getMineralAmountName, 0, "none"},
        {getMineralAmountName, 1, "very rare"},
        {getMineralAmountName, 1199, "common"},
        {getMineralAmountName, 5000, "abundant"},
        {getMineralDensityName, 9, "very scattered"},
        {getMineralDensityName, 30, "dispersed"},
        {getMineralDensityName, 70, "large masses"},
        {getWormholeStabilityName, -3, "very stable (<5%)"},
        {getWormholeStabilityName, 3, "unstable (<50%)"},
        {getWormholeStabilityName, 9, "completely unstable"},
        {getHeadingName, 0, "N"},
        {getHeadingName, 11, "N"},
        {getHeadingName, 12, "NNE"},
        {getHeadingName, 90, "E"},
        {getHeadingName, 348, "NNW"},
        {getHeadingName, 349, "N"},
        {getHeadingName, 360, "N"},
        {getHeadingName, INT_MAX, "SE"},
        {getHeadingName, -1, "unknown"},
        {getIonStormClassName, 49, "harmless"},
        {getIonStormClassName, 150, "dangerous"},
        {getIonStormClassName, 200, "VERY dangerous"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.describe(c.value), c.text) << c.value << " " << c.text;
    }
}
