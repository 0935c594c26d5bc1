/*
 * Checks the two lists of a battle's units: moving, opening and closing by key, and indexes in a
 * battle of 4202 units. Results are read from the lists' signals as well as from getters, so the
 * handlers are connected before the keys are pressed.
 */
#include "vusk/view/ship-list.h"

#include "support/screens/screen-test.h"
#include "support/vusk/battles.h"
#include "ui/keys.h"
#include "vusk/database.h"
#include "vusk/view/participant-list.h"

namespace {

/// More units than twelve bits can count.
constexpr int LARGE_FLEET = 4200;

class FleetListTest : public ScreenTest {
protected:
    FleetListTest()
    {
        addVuskFleet(battle, -1000, {makeVuskShip(1), makeVuskShip(1)});
        addVuskFleet(battle, 1000, std::vector<VuskShipRecord>(LARGE_FLEET, makeVuskShip(2)));
        declareWar(battle);
    }

    VuskBattle battle;
};

TEST_F(FleetListTest, KeysOpenFleetsAndMoveTheCursor)
{
    const GVuskVcrEntry entry(battle);
    VuskShipList list(entry);
    list.setExtent({0, 0, 150, 200});
    int moves = 0;
    int activated = -1;
    list.sig_cursor.add([&] { ++moves; });
    list.sig_activate.add([&](unsigned int ship) { activated = static_cast<int>(ship); });
    showWindow(list, [&] {
        press(key_Up);
        EXPECT_EQ(moves, 0);
        press(key_Down); // To the second fleet: the units of the first are hidden.
        // Hidden rows count: the first fleet is row 0 and its units are rows 1 and 2, so the
        // second fleet is row 3.
        EXPECT_EQ(list.getCursor(), 3u);
        // Nothing visible lies below, so the cursor stays and there is no signal.
        press(key_Down);
        EXPECT_EQ(moves, 1);

        press(key_Up);
        press(key_Space);
        EXPECT_TRUE(shows("Test Ship (#1)"));
        press(key_Down);
        EXPECT_EQ(list.getCurrentShip(), 0);
        press(key_Space);
        EXPECT_EQ(activated, 0);

        press(key_Up);
        press(key_Space); // Closes the fleet; the cursor stays.
        EXPECT_FALSE(shows("Test Ship (#1)"));
        EXPECT_EQ(list.getCursor(), 0u);
    });
}

TEST_F(FleetListTest, LargeBattlesKeepTheirIndexes)
{
    const GVuskVcrEntry entry(battle);
    VuskShipList list(entry);
    list.setExtent({0, 0, 150, 200});
    // 2 units in the first fleet and 4200 in the second end at index 4201; cut to twelve bits it
    // would be 105.
    const int last = LARGE_FLEET + 1;
    list.selectShip(last);
    EXPECT_EQ(list.getCurrentShip(), last);
    EXPECT_GT(list.getTop(), 0u);

    VuskParticipantList participants(entry.battle);
    participants.setExtent({0, 0, 200, 200});
    int selected = -1;
    participants.sig_select.add([&](int ship) { selected = ship; });
    showWindow(participants, [&] {
        press(key_End);
        EXPECT_EQ(selected, last);
    });
}

} // namespace
