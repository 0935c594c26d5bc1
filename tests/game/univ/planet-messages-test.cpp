/*
 * Merges made-up reports into one planet and checks which values win. A Report collects its values
 * through chained calls, and merge hands it to addMessageInformation. The planet remembers a turn
 * for a group of values: a report of that turn or a later one replaces what is known, while an
 * older one can only fill in what is unknown. The order of the merges in a test therefore decides
 * the outcome.
 */
#include "game/univ/message-info.h"
#include "game/univ/planet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

/// A report about planet 7, which keeps its values alive.
class Report {
public:
    explicit Report(int turn)
    {
        info.kind = msg_Planet;
        info.id = 7;
        info.turn = turn;
    }

    Report& with(GMessageIntIndex index, int value) { return keep(new GMessageIntValue(index, value)); }
    Report& with(GMessageStringIndex index, const char* value) { return keep(new GMessageStringValue(index, value)); }
    // Takes ownership of the value and lends info the plain pointer. Returning the report lets
    // calls be chained on a temporary, which lives until the merge around it is done.
    Report& keep(Object* value)
    {
        values.emplace_back(value);
        info.values.push_back(value);
        return *this;
    }

    const GMessageInformation& operator*() const { return info; }

private:
    // Declared before info and so destroyed after it: the pointers in info stay valid as long as
    // info exists.
    std::vector<std::unique_ptr<Object>> values;
    GMessageInformation info;
};

class PlanetMessages : public testing::Test {
protected:
    void merge(const Report& report) { planet.addMessageInformation(*report); }

    int getMines() const { return planet.getNumBuildings(bt_Mines).getRaw(); }

    GPlanet planet{7};
};

TEST_F(PlanetMessages, NewerReportsReplaceKnownValues)
{
    merge(Report(20).with(mi_Mines, 10));
    ASSERT_EQ(planet.getDataTurn(GPlanet::dg_Colonists), 20);

    // Turn 18 is older than the known 20 and changes nothing, while a second report of turn 20
    // does replace the first.
    const struct {
        int turn, mines, expected_mines, expected_turn;
    } steps[] = {
        {18, 15, 10, 20},
        {20, 15, 15, 20},
        {25, 30, 30, 25},
    };
    for (const auto& s : steps) {
        merge(Report(s.turn).with(mi_Mines, s.mines));
        EXPECT_EQ(getMines(), s.expected_mines) << s.turn;
        EXPECT_EQ(planet.getDataTurn(GPlanet::dg_Colonists), s.expected_turn) << s.turn;
    }
}

TEST_F(PlanetMessages, UnknownValuesTakeAnyReport)
{
    // Puts the planet at turn 20 while mines, owner and code are still unknown, so the report of
    // turn 15 can fill them in.
    merge(Report(20).with(mi_Colonists, 50));
    merge(Report(15).with(mi_Mines, 10).with(mi_Owner, 4).with(ms_FriendlyCode, "abc"));
    EXPECT_EQ(getMines(), 10);
    EXPECT_EQ(planet.getOwner(), 4);
    EXPECT_EQ(planet.getFriendlyCode(), "abc");
    EXPECT_EQ(planet.getDataTurn(GPlanet::dg_Colonists), 20);

    // Once it is known, an older code does not replace it.
    merge(Report(16).with(ms_FriendlyCode, "xyz"));
    // 16 is later than the 15 that the code came from, but it is compared with the 20 of the
    // planet.
    EXPECT_EQ(planet.getFriendlyCode(), "abc");
}

TEST_F(PlanetMessages, AdditionsToTheGroundCountOncePerTurn)
{
    merge(Report(10)
              .with(mi_GroundNeutronium, 100)
              .with(mi_GroundTritanium, 200)
              .with(mi_GroundDuranium, 300)
              .with(mi_GroundMolybdenum, 400));

    // One report adds to all four minerals, and its repetition adds nothing.
    Report added(11);
    // The turn may move from 10 to 11 only when the whole report is in. If the first mineral moved
    // it, the other three would pass for a repetition.
    added.with(mi_AddedNeutronium, 30)
        .with(mi_AddedTritanium, 31)
        .with(mi_AddedDuranium, 32)
        .with(mi_AddedMolybdenum, 33);
    // In the second pass the minerals are at turn 11 already, so 100 + 30 stays 130.
    for (int i = 0; i < 2; ++i) {
        merge(added);
        EXPECT_EQ(planet.getGroundOre(el_Neutronium), 130);
        EXPECT_EQ(planet.getGroundOre(el_Tritanium), 231);
        EXPECT_EQ(planet.getGroundOre(el_Duranium), 332);
        EXPECT_EQ(planet.getGroundOre(el_Molybdenum), 433);
        EXPECT_EQ(planet.getDataTurn(GPlanet::dg_Minerals), 11);
    }
}

TEST_F(PlanetMessages, NoNativesMeansNoRaceNorGovernment)
{
    merge(Report(5).with(mi_NativeRace, 3).with(mi_NativeGovernment, 6).with(mi_Natives, 800));
    EXPECT_TRUE(planet.hasNatives());
    merge(Report(4).with(mi_Natives, 0));
    EXPECT_EQ(planet.getNatives().get(), 800);
    // Unlike the older report of turn 4, this one counts, and having no natives also sets race and
    // government to 0.
    merge(Report(6).with(mi_Natives, 0));
    EXPECT_EQ(planet.getNatives().get(), 0);
    EXPECT_EQ(planet.getNativeRace().get(), 0);
    EXPECT_EQ(planet.getNativeGovernment().get(), 0);
    EXPECT_FALSE(planet.hasNatives());

    // Comes from the same turn as the count of 0, and overrules it because it is merged later.
    merge(Report(6).with(mi_HasNatives, 1));
    EXPECT_TRUE(planet.hasNatives());
}

TEST_F(PlanetMessages, TemperatureOfAnOlderReportOnlyFillsAGap)
{
    // Brings the planet to turn 10 with the temperature still unknown.
    merge(Report(10).with(mi_Colonists, 5).with(mi_Natives, 5));
    merge(Report(8).with(mi_Temperature, 40));
    // The record stores 100 minus the temperature, so 40 is kept as 60.
    EXPECT_EQ(planet.getDataOrDefault().temperature_code, 60);
    merge(Report(8).with(mi_Temperature, 20));
    EXPECT_EQ(planet.getTemperature().get(), 40);
    merge(Report(10).with(mi_Temperature, 20));
    EXPECT_EQ(planet.getTemperature().get(), 20);
}

TEST_F(PlanetMessages, IndustryLevelForgetsContradictingBuildings)
{
    merge(Report(10).with(mi_Mines, 20).with(mi_Factories, 30));
    EXPECT_EQ(planet.getIndustryLevel().get(), 1);
    // 20 mines and 30 factories make level 1, so they cannot be right together with level 4. The
    // reported level wins and both counts become unknown.
    merge(Report(10).with(mi_IndustryLevel, 4));
    EXPECT_FALSE(planet.getNumBuildings(bt_Mines).isKnown());
    EXPECT_FALSE(planet.getNumBuildings(bt_Factories).isKnown());
    EXPECT_EQ(planet.getIndustryLevel().get(), 4);
}

TEST_F(PlanetMessages, ValuesOfOtherTypesAreSkipped)
{
    // Neither value has an index of the planet's own. The report still creates a record and marks
    // the planet as changed, but the turn stays 0 instead of becoming 3.
    merge(Report(3).keep(new GMessageScoreValue(3, 99)).keep(new GMessageConfigValue("Mines", "5")));
    EXPECT_TRUE(planet.hasPlanetRecord());
    EXPECT_TRUE(planet.isDirty());
    EXPECT_FALSE(planet.isOwnerKnown());
    EXPECT_EQ(planet.getDataTurn(GPlanet::dg_Colonists), 0);
}

TEST_F(PlanetMessages, PlanetWithThisTurnsDataIgnoresReports)
{
    GPlanetTurnRecord record;
    record.num_mines = 5;
    // From here on not even a report of turn 99 gets in, and it does not mark the planet as
    // changed.
    planet.addPlanetData(record, PlayerSet(2));
    merge(Report(99).with(mi_Mines, 50));
    EXPECT_EQ(getMines(), 5);
    EXPECT_FALSE(planet.isDirty());
}

} // namespace
