/*
 * Checks how sets of objects walk over their members, keep a current one and find the nearest to a
 * point. A set looks into the universe it was given, and index 0 stands for none. When the current
 * member changes it raises sig_current_change, which an alias passes on and an observer follows.
 * The helpers build either a universe with chosen storms, where a voltage of 0 means that a storm
 * is no member, or a set from a plain list.
 */
#include "game/univ/alias-object-type.h"
#include "game/univ/ion-storm.h"
#include "game/univ/object-type-observer.h"
#include "game/univ/object-type.h"
#include "game/univ/ship.h"
#include "game/univ/universe.h"
#include "support/base/internal-error.h"
#include "support/game/scoped-game.h"
#include "support/univ/counting-observer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A universe whose only existing storms are those given, all at the same place.
class StormUniverse {
public:
    explicit StormUniverse(std::initializer_list<int> ids)
    {
        // This has to come first, as show looks the storms up and writes to them.
        universe.createObjects();
        for (int id : ids) {
            show(id);
        }
    }

    void show(int id, int voltage = 40)
    {
        universe.getIonStorm(id)->assign({1500, 1500, 10, static_cast<int16_t>(voltage), 0, 0});
    }

    GUniverse universe;
};

/// A set of objects that a test puts together, with indices 1 up to their number.
class ListedObjectType : public GIndexedObjectType {
public:
    // The base class is initialized before the member, so the size is read before the vector is
    // moved from. The set does not own the objects, which must outlive it.
    explicit ListedObjectType(std::vector<GObject*> objects)
        : GIndexedObjectType(static_cast<int>(objects.size())), objects(std::move(objects))
    {}

    bool isExistant(int index) const override { return isInRange(index); }
    // Indices start at 1 and are not checked here, so callers have to stay in range.
    GObject* getObjectByIndex(int index) const override { return objects[static_cast<size_t>(index - 1)]; }

private:
    std::vector<GObject*> objects;
};

} // namespace

TEST(ObjectType, WalksOverTheMembersOnly)
{
    StormUniverse storms{3, 7, 9};
    GIonStormType set;
    set.setUniverse(&storms.universe);

    // From 4, which is no member, the walk still finds its neighbours 7 and 3. Going back from 0
    // starts at the end, and without wrapping there is nothing after 9, which gives 0.
    const struct {
        int from;
        int next, next_wrap, previous, previous_wrap;
    } cases[] = {
        {0, 3, 3, 9, 9}, {3, 7, 7, 0, 9}, {4, 7, 7, 3, 3}, {9, 0, 3, 7, 7}, {50, 0, 3, 9, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(set.getNextNoWrap(c.from, false), c.next) << c.from;
        EXPECT_EQ(set.getNextWrap(c.from, false), c.next_wrap) << c.from;
        EXPECT_EQ(set.getPreviousNoWrap(c.from, false), c.previous) << c.from;
        EXPECT_EQ(set.getPreviousWrap(c.from, false), c.previous_wrap) << c.from;
    }
    EXPECT_EQ(set.countObjects(), 3);
    EXPECT_FALSE(set.isExistant(0));
    EXPECT_FALSE(set.isExistant(51));

    storms.universe.getIonStorm(7)->setMarked(true);
    EXPECT_EQ(set.getNextNoWrap(0, true), 7);
    // The search goes all the way round to where it began, so the only marked storm follows
    // itself.
    EXPECT_EQ(set.getNextWrap(7, true), 7);
    EXPECT_EQ(set.getPreviousWrap(7, true), 7);
    EXPECT_EQ(set.getNextNoWrap(7, true), 0);
}

TEST(ObjectType, WithoutMembersOrUniverseHasNothing)
{
    StormUniverse storms{};
    GIonStormType set;
    // No universe and a universe without visible storms must look the same to callers.
    for (GUniverse* universe : {static_cast<GUniverse*>(nullptr), &storms.universe}) {
        set.setUniverse(universe);
        EXPECT_EQ(set.getNextNoWrap(0, false), 0);
        EXPECT_EQ(set.getNextWrap(0, false), 0);
        EXPECT_EQ(set.getPreviousWrap(0, false), 0);
        EXPECT_EQ(set.countObjects(), 0);
        EXPECT_EQ(set.getCurrentObject(), nullptr);
        EXPECT_FALSE(set.isCurrentUnique());
        // An empty set allows this; the next test shows the error when there are members.
        set.clearCurrentIndex();
    }
}

TEST(ObjectType, KeepsACurrentMember)
{
    StormUniverse storms{5};
    GIonStormType set;
    std::vector<int> raised;
    set.sig_current_change.add([&](int index) { raised.push_back(index); });

    set.setUniverse(&storms.universe);
    EXPECT_EQ(set.getCurrentIndex(), 5);
    EXPECT_TRUE(set.isCurrentUnique());
    EXPECT_EQ(set.getCurrentObject(), storms.universe.getIonStorm(5));

    // 0 has no effect and 5 is current already, so neither call raises the signal.
    set.setCurrentIndex(0);
    set.setCurrentIndex(5);
    storms.show(4);
    set.setCurrentIndex(4);
    EXPECT_FALSE(set.isCurrentUnique());

    // The current storm fades: the set notices when it is given the universe again.
    storms.show(4, 0);
    EXPECT_EQ(set.getCurrentObject(), nullptr);
    set.setUniverse(&storms.universe);
    EXPECT_EQ(set.getCurrentIndex(), 5);
    // Being given the universe raises the signal even though the index stays 5, hence two fives
    // after the 4 in the list below.
    set.setUniverse(&storms.universe);
    set.setUniverse(nullptr);
    EXPECT_EQ(raised, (std::vector<int>{5, 4, 5, 5, 0}));

    EXPECT_INTERNAL_ERROR(set.setCurrentIndex(7), "isExistant(index)");
    set.setUniverse(&storms.universe);
    // Storm 5 is still there, and the current index may be cleared only when the set has no
    // members.
    EXPECT_INTERNAL_ERROR(set.clearCurrentIndex(), "getNextNoWrap(0, false) == 0");
}

TEST(ObjectType, FindsTheNearestMemberOrTheOneThatHoldsThePoint)
{
    const ScopedGame game;
    GUniverse universe;
    universe.createObjects();
    GShip& near_ship = *universe.getShip(1);
    near_ship.setPositionInfo(1507, 1500, 3, 100);
    GShip& other_ship = *universe.getShip(2);
    other_ship.setPositionInfo(1500, 1505, 3, 100);
    GShip& tie = *universe.getShip(3);
    tie.setPositionInfo(1495, 1500, 3, 100);
    GMinefield& minefield = *universe.getMinefields().getOrCreate(4, 3);
    // The field is 10 away, but 400 mines reach 20, so it holds the point. The squared distances
    // of the three ships are 49, 25 and 25.
    minefield.setData(1510, 1500, 3, 400, 0);
    minefield.updateToTurn(universe);

    const GPoint point{1500, 1500};
    const struct {
        std::vector<GObject*> members;
        int nearest;
    } cases[] = {
        {{&other_ship, &tie}, 1},                                      // equal distances: the first
        {{&tie, &other_ship}, 1},       {{&near_ship, &minefield}, 2}, // the field holds the point, though farther
        {{&minefield, &near_ship}, 2},                                 // and a nearer ship later replaces it
        {{&minefield, &other_ship}, 2}, {{}, 0},
    };
    for (const auto& c : cases) {
        ListedObjectType set(c.members);
        set.setUniverse(&universe);
        // The pointer difference is the number of the case, which names it in a failure.
        EXPECT_EQ(set.findNearestIndex(point), c.nearest) << &c - cases;
    }
}

TEST(ObjectType, AliasHasACurrentMemberOfItsOwn)
{
    StormUniverse storms{12, 15};
    GIonStormType set;
    set.setUniverse(&storms.universe);
    set.setCurrentIndex(12);

    GAliasObjectType alias(set);
    int raised = 0;
    alias.sig_current_change.add([&] { ++raised; });
    // The alias starts with the current index of its set, and goes its own way after that.
    EXPECT_EQ(alias.getCurrentIndex(), 12);
    EXPECT_EQ(alias.countObjects(), 2);
    EXPECT_EQ(alias.getNextNoWrap(12, false), 15);
    EXPECT_EQ(alias.getPreviousWrap(12, false), 15);

    set.setCurrentIndex(15);
    EXPECT_EQ(alias.getCurrentIndex(), 12);
    // The move of the set did raise the signal of the alias, although the index of the alias
    // stayed 12.
    EXPECT_EQ(raised, 1);
    // The alias gets its universe from the set, so losing it there empties the alias as well.
    set.setUniverse(nullptr);
    EXPECT_EQ(alias.getCurrentIndex(), 0);
    EXPECT_EQ(alias.getUniverse(), nullptr);
}

TEST(ObjectType, ObserverFollowsTheCurrentObject)
{
    StormUniverse storms{};
    GIonStormType set;
    set.setUniverse(&storms.universe);
    // Held by pointer, so that the test can destroy it before the set and the storms. It is called
    // once at the start, even without a current object.
    auto observer = std::make_unique<CountingObserver>(set);
    EXPECT_EQ(observer->calls, 1);
    EXPECT_EQ(observer->getCurrentObject(), nullptr);

    storms.show(8);
    // The storm had to be shown first, because an index that does not exist is refused.
    set.setCurrentIndex(8);
    EXPECT_EQ(observer->calls, 2);
    EXPECT_EQ(observer->getCurrentObject(), storms.universe.getIonStorm(8));

    GIonStorm& storm = *storms.universe.getIonStorm(8);
    storm.setName("Ruth");
    storm.notifyIfDirty();
    EXPECT_EQ(observer->calls, 3);

    // Moving to another storm leaves the first one.
    storms.show(9);
    set.setCurrentIndex(9);
    storm.setName("Rita");
    storm.notifyIfDirty();
    // The move to storm 9 makes the fourth call; the new name of the storm left behind adds none.
    EXPECT_EQ(observer->calls, 4);

    // Nothing reaches an observer that is gone.
    observer.reset();
    // Both sources of calls, the set and its storm 9, are used once more. A connection left over
    // would now call into a destroyed object.
    set.setCurrentIndex(8);
    storms.universe.getIonStorm(9)->setName("Rosa");
    storms.universe.getIonStorm(9)->notifyIfDirty();
}
