/*
 * Follows a minefield from its sightings to what is derived from them. setData stores a sighting,
 * updateToTurn lets the mines decay from its turn to that of the universe, and units and radius
 * are read after that. Decay and the odds of crossing come from the global config, with options of
 * their own for web mines, so these tests load a game first and set options then. The last test
 * covers the container, which announces removals and moves the current index of a set along.
 */
#include "game/univ/minefield.h"

#include "game/config.h"
#include "game/univ/universe.h"
#include "support/game/scoped-game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(Minefield, RemembersTheSightingBefore)
{
    GMinefield field(7, 3);
    field.setData(1500, 1500, 4, 1000, 10);
    // A second sighting of turn 10 replaces the first without becoming the one before, so turn 12
    // finds 990 as the previous units and not 1000.
    field.setData(1500, 1500, 4, 990, 10);
    EXPECT_EQ(field.getPreviousTurn(), 0);
    field.setData(1500, 1500, 4, 900, 12);
    EXPECT_EQ(field.getPreviousTurn(), 10);
    EXPECT_EQ(field.getPreviousUnits(), 990);
    field.setData(1500, 1500, 4, 800, 12, true);
    EXPECT_EQ(field.getPreviousUnits(), 990);
    EXPECT_TRUE(field.isWeb());
    // At another place it counts as a different field, and the old sightings are forgotten.
    field.setData(1600, 1500, 4, 700, 13);
    EXPECT_EQ(field.getPreviousTurn(), 0);
    EXPECT_EQ(field.getPreviousUnits(), 0);
}

TEST(Minefield, ASightingWithoutKindKeepsWebMines)
{
    const ScopedGame game;
    game.load();
    config.MineDecayRate.set("5");
    config.WebMineDecayRate.set("10");
    config.MineHitOdds.set("1");
    config.WebMineHitOdds.set("5");

    GMinefield field(7, 3);
    field.setData(1500, 1500, 4, 1000, 10, true);
    // Place and owner change and no kind is given, but the field stays a web field and loses 10%,
    // not 5%.
    field.setData(1600, 1500, 5, 900, 11);
    EXPECT_TRUE(field.isWeb());
    EXPECT_EQ(field.getName().substr(0, 15), "Web Mine Field ");
    EXPECT_EQ(field.decayUnits(1000), 900);
    EXPECT_DOUBLE_EQ(field.getSurvivalProbability(10, false, 4), std::pow(0.95, 10));

    // A kind given as false does replace the old one, and the next sighting without kind keeps
    // that.
    field.setData(1600, 1500, 5, 900, 12, false);
    field.setData(1600, 1500, 5, 850, 13);
    EXPECT_FALSE(field.isWeb());
    EXPECT_EQ(field.getName().substr(0, 11), "Mine Field ");
    EXPECT_EQ(field.decayUnits(1000), 950);
}

TEST(Minefield, RefusesASightingOfFewerThanNoMines)
{
    const ScopedGame game;
    game.load();
    GUniverse universe;
    universe.setTurnNumber(10);

    GMinefield unseen(7, 3);
    // The whole sighting is dropped, its web flag included, and not just the count.
    unseen.setData(1500, 1500, 4, -5, 10, true);
    unseen.updateToTurn(universe);
    EXPECT_FALSE(unseen.isVisible());
    EXPECT_EQ(unseen.getRadius(), 0);
    EXPECT_FALSE(unseen.isWeb());

    // A field seen before keeps that sighting.
    GMinefield seen(8, 3);
    seen.setData(1500, 1500, 4, 900, 9);
    seen.setData(1600, 1600, 5, -1, 10);
    seen.updateToTurn(universe);
    EXPECT_EQ(seen.getPosition(), (GPoint{1500, 1500}));
    EXPECT_EQ(seen.getOwner(), 4);
    EXPECT_EQ(seen.getScanTurn(), 9);
    // Decay from turn 9 to 10 leaves 855 of the 900 mines, with a root of 29.2; without decay it
    // would be 30.
    EXPECT_EQ(seen.getRadius(), 29);
}

TEST(Minefield, DecaysToTheTurnOfTheUniverse)
{
    const ScopedGame game;
    game.load();
    GUniverse universe;
    GMinefield field(7, 3);
    field.setData(1500, 1500, 4, 1000, 10);

    // Before the turn of the sighting nothing decays. After it, 1000 becomes 950 and then 902.5,
    // which goes to 902. The radius is the root rounded down, but the squared radius is the units
    // themselves: 950, not 30 * 30.
    const struct {
        int turn, units, radius;
    } turns[] = {{9, 1000, 31}, {10, 1000, 31}, {11, 950, 30}, {12, 902, 30}};
    for (const auto& t : turns) {
        universe.setTurnNumber(t.turn);
        field.updateToTurn(universe);
        EXPECT_EQ(field.getUnits(), t.units) << t.turn;
        EXPECT_EQ(field.getRadius(), t.radius) << t.turn;
        EXPECT_EQ(field.getRadiusSquared(), t.units) << t.turn;
    }
    // Under these rules the next turn begins with the present 902; under Dravn, at the end of this
    // test, they decay once more first.
    EXPECT_EQ(field.getUnitsForNextTurn(), 902);
    EXPECT_EQ(field.getName(), field.getLongName());

    // Halves go to the even one, except under Dravn.
    config.MineDecayRate.set("95");
    // 0.5 goes to 0 and 1.5 to 2; under Dravn, further down, 1.5 goes to 1.
    EXPECT_EQ(field.decayUnits(10), 0);
    EXPECT_EQ(field.decayUnits(30), 2);
    config.MineDecayRate.set("150");
    EXPECT_EQ(field.decayUnits(1000), 0);

    game.loadWithConfig("MineDecayRate = 95\n");
    EXPECT_EQ(field.decayUnits(10), 0);
    EXPECT_EQ(field.decayUnits(30), 1);
    EXPECT_EQ(field.getUnitsForNextTurn(), field.decayUnits(902));
}

TEST(Minefield, GivesTheOddsOfCrossing)
{
    const ScopedGame game;
    game.load();
    GMinefield field(7, 3);
    config.MineHitOdds.set("0");
    EXPECT_EQ(field.getSurvivalProbability(50, false, 4), 1);
    config.MineHitOdds.set("100");
    EXPECT_EQ(field.getSurvivalProbability(1, false, 4), 0);
    config.MineHitOdds.set("1");
    EXPECT_DOUBLE_EQ(field.getSurvivalProbability(10, false, 4), std::pow(0.99, 10));
    // This option counts tenths of a percent, so 5 means 0.5% and a factor of 0.995.
    config.MineHitOddsWhenCloakedX10.set("5");
    EXPECT_DOUBLE_EQ(field.getSurvivalProbability(10, true, 4), std::pow(0.995, 10));
    field.setData(1500, 1500, 4, 1000, 10, true);
    config.WebMineHitOdds.set("5");
    // The ship is cloaked here too, but in a web field the 5% for web mines applies.
    EXPECT_DOUBLE_EQ(field.getSurvivalProbability(10, true, 4), std::pow(0.95, 10));
}

TEST(Minefield, ContainerAnnouncesWhatLeaves)
{
    GUniverse universe;
    GMinefieldContainer& container = universe.getMinefields();
    std::vector<int> erased;
    container.sig_erase.add([&](int id) {
        erased.push_back(id);
        // Listeners hear of a field when it has already left the container.
        EXPECT_EQ(container.find(id), nullptr);
    });
    for (int id : {30, 10, 20}) {
        container.getOrCreate(id, 2)->setData(1000 + id, 1000, 1, 100, 0);
    }
    // A known field keeps the higher report kind: 1 leaves the 2 in place, 4 replaces it.
    EXPECT_EQ(container.getOrCreate(10, 1)->getReportKind(), 2);
    EXPECT_EQ(container.getOrCreate(10, 4)->getReportKind(), 4);
    universe.postprocess({}, {});

    GMinefieldType set;
    set.setUniverse(&universe);
    set.setCurrentIndex(30);
    // 30 is the highest member, so the current index wraps to 10. When the last member goes, the
    // index stays at 20 but has no object.
    container.erase(30);
    EXPECT_EQ(set.getCurrentIndex(), 10);
    container.erase(99);
    container.erase(10);
    EXPECT_EQ(set.getCurrentIndex(), 20);
    container.erase(20);
    EXPECT_EQ(set.getCurrentIndex(), 20);
    EXPECT_EQ(set.getCurrentObject(), nullptr);
    EXPECT_EQ(erased, (std::vector<int>{30, 10, 20}));

    erased.clear();
    for (int id : {3, 1, 2}) {
        container.getOrCreate(id, 2);
    }
    // Fields are announced by rising id, not in the order of their creation.
    container.clear();
    EXPECT_EQ(erased, (std::vector<int>{1, 2, 3}));
}
