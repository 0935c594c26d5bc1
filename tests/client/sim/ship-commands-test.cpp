/*
 * Tests the key commands of the simulator's ship list without the simulator's window around it.
 * useList puts a WSimListWithHandler over the fixture's own set-up into a plain window titled
 * "Ships", and the scripts press keys and answer the dialogs. The set-up is checked once the
 * window has closed. A title other than "Ships" therefore tells that a command opened something.
 * The list is built anew for each useList call while the set-up stays, so tests with several cases
 * restore what they changed.
 */
#include "client/sim/ship-commands.h"
#include "game/hull.h"
#include "game/ship-list.h"
#include "game/sim/game-interface.h"
#include "game/sim/state.h"
#include "support/base/scoped-language.h"
#include "support/screens/screen-test.h"
#include "support/sim/setups.h"
#include "ui/dialog.h"

#include <functional>
#include <string_view>

namespace {

/// The ship list of the simulator alone, over a set-up of its own.
class SimShipListTest : public ScreenTest {
protected:
    // The interface is reached through a global pointer, which has to be set before a list is
    // used.
    SimShipListTest() { sim_game_interface = &no_game; }
    // no_game goes away with the fixture, so the pointer is cleared before it would dangle.
    ~SimShipListTest() override { sim_game_interface = nullptr; }

    /// A Lancer of player 1 with id 1, a Roost of player 2 with id 2 and a custom ship of player 3 with id 5.
    void addFleet()
    {
        // Ids 3 and 4 stay free between these ships. Tests that add ships rely on this gap for the
        // ids they expect.
        addSimShip(setup, 1, 1, hull_Lancer);
        addSimShip(setup, 2, 2, hull_Roost);
        addSimShip(setup, 5, 3, 0);
    }

    /// Shows the list on line `current` for the script.
    void useList(int current, const std::function<void()>& script)
    {
        UIDialog window("Ships");
        WSimListWithHandler list(setup);
        window.getContent().add(list);
        // The cursor is placed before the script starts, so the first key already acts on this
        // line.
        list.setCurrent(current, +1);
        showWindow(window, script);
    }

    /// Types the text into the dialog on top, which must have that title, and presses Enter.
    void answer(const std::string& title, const std::string& text)
    {
        // A command that opened the wrong dialog, or none, fails here instead of passing the text
        // on to something else.
        EXPECT_EQ(getTitle(), title);
        type(text);
        press(key_Enter);
    }

    GSimShip& ship(int index) { return setup.getShip(index); }

    GSimulatorNullInterface no_game;
    GSimState setup;
};

TEST_F(SimShipListTest, DialogsStoreTheAnswer)
{
    const struct {
        int key;
        int line;
        const char* title;
        const char* text;
        std::function<bool(const GSimState&)> check;
    } cases[] = {
        {'c', 0, "Set Crew", "25", [](auto& s) { return s.getShip(0).getCrew() == 25; }},
        {'d', 0, "Set Damage", "50",
         [](auto& s) { return s.getShip(0).getDamage() == 50 && s.getShip(0).getShield() == 50; }},
        {'s', 0, "Set Shield Level", "30", [](auto& s) { return s.getShip(0).getShield() == 30; }},
        {'i', 0, "Set Id", "7", [](auto& s) { return s.getShip(0).getId() == 7; }},
        {'m', 2, "Set Mass", "500", [](auto& s) { return s.getShip(2).getMass() == 500; }},
        {'n', 0, "Set Ship Name", "Vega", [](auto& s) { return s.getShip(0).getName() == "Vega"; }},
        {'e', 0, "Set Engine Type", "3", [](auto& s) { return s.getShip(0).getEngineType() == 3; }},
        {'a', 0, "Set Aggressiveness", "4", [](auto& s) { return s.getShip(0).getAggressiveness() == 4; }},
        {'o', 0, "Set Owner", "6", [](auto& s) { return s.getShip(0).getOwner() == 6; }},
        {'t', 0, "Set Hull Type", "S", [](auto& s) { return s.getShip(0).getHullType() == hull_Skiff; }},
        {'f', 0, "Set Friendly Code", "a#c",
         [](auto& s) {
             // The # marks a random character: in "a#c" that is index 1, while index 0 holds a
             // plain letter.
             return s.getShip(0).getFriendlyCode() == "a#c" && s.getShip(0).isRandomCharacter(1)
                    && !s.getShip(0).isRandomCharacter(0);
         }},
        // The target belongs to player 2, who becomes the primary enemy.
        {'x', 0, "Set Intercept-Attack Target", "2",
         [](auto& s) { return s.getShip(0).getInterceptId() == 2 && s.getShip(0).getAggressiveness() == 2; }},
        {'*', 0, "Replicate Ship", "2",
         [](auto& s) {
             // The copies follow the original directly, with the free ids 3 and 4 at index 1 and
             // 2. Ships 2 and 5 move back to index 3 and 4, which makes five.
             return s.getNumShips() == 5 && s.getShip(1).getId() == 3 && s.getShip(2).getId() == 4
                    && s.getShip(2).getHullType() == hull_Lancer && s.getShip(2).getName() == "Ship 4";
         }},
        {'1', 0, "Set Primary Weapon", "2",
         [](auto& s) { return s.getShip(0).getNumBeams() == 2 && s.getShip(0).getBeamType() == NUM_BEAMS; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh state for each case, since the previous answer is still stored in it.
        setup = GSimState();
        addFleet();
        useList(c.line, [&] {
            press(c.key);
            // The weapon dialog starts on the type.
            if (c.key == '1') {
                // Down moves on to the count, so the 2 is taken as the number of beams and the
                // type is left alone.
                press(key_Down);
            }
            answer(c.title, c.text);
        });
        EXPECT_TRUE(c.check(setup));
    }
}

TEST_F(SimShipListTest, EngineListTranslatesItsNumbering)
{
    ScopedLanguage scope;
    // Only the engine list may pick up this translation. The owner list must still show "B - Race
    // 11" with its dash, B being 11 in hexadecimal.
    scope.language.add("%X - %s", "%X. %s");
    // Three levels are configured so that the experience list has a line for level 3.
    game.loadWithConfig("NumExperienceLevels = 3");
    addFleet();
    // The owner and experience lists keep their numbering in every language.
    const struct {
        int key;
        const char* line;
    } cases[] = {{'e', "9. Engine 9"}, {'o', "B - Race 11"}, {'l', "3 - "}};
    useList(0, [&] {
        for (const auto& c : cases) {
            press(c.key);
            EXPECT_TRUE(findText(c.line)) << c.line;
            press(key_Escape);
        }
    });
}

TEST_F(SimShipListTest, CancelChangesNothing)
{
    // '2' is left out: a hull with launchers loses its bays before the dialog opens.
    for (const unsigned char key : std::string_view("cdsimneaotfx*1b")) {
        SCOPED_TRACE(key);
        setup = GSimState();
        addFleet();
        const std::string before = packSimulation(setup);
        useList(2, [&] {
            press(key);
            // Makes sure that a dialog is there to be cancelled; otherwise the comparison below
            // would prove nothing.
            EXPECT_NE(getTitle(), "Ships");
            press(key_Escape);
        });
        EXPECT_EQ(packSimulation(setup), before);
    }
}

TEST_F(SimShipListTest, CommandsWithoutDialog)
{
    const struct {
        int key;
        int line;
        std::function<bool(const GSimState&)> check;
    } cases[] = {
        {key_Delete, 1, [](auto& s) { return s.getNumShips() == 2 && s.getShip(1).getId() == 5; }},
        {'.', 0, [](auto& s) { return s.getShip(0).hasFlag(sim_Deactivated); }},
        {'r', 0, [](auto& s) { return s.getShip(0).hasFlag(sim_Random); }},
        {km_Ctrl | key_Up, 1, [](auto& s) { return s.getShip(0).getId() == 2 && s.getShip(1).getId() == 1; }},
        {km_Ctrl | key_Down, 1, [](auto& s) { return s.getShip(1).getId() == 5 && s.getShip(2).getId() == 2; }},
        // At the ends the moves do nothing.
        {km_Ctrl | key_Up, 0, [](auto& s) { return s.getShip(0).getId() == 1; }},
        {km_Ctrl | key_Down, 2, [](auto& s) { return s.getShip(2).getId() == 5; }},
        // Cloaking drops the kill mission and the target; uncloaking changes nothing else.
        {'v', 0,
         [](auto& s) {
             const GSimShip& ship = s.getShip(0);
             return ship.hasFlag(sim_Cloaked) && ship.getAggressiveness() == agg_Passive && ship.getInterceptId() == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        setup = GSimState();
        addFleet();
        // Ship 1 gets a target in each case, so that V has something to drop when it cloaks the
        // ship.
        ship(0).setInterceptId(2);
        useList(c.line, [&] { press(c.key); });
        EXPECT_TRUE(c.check(setup));
    }
}

TEST_F(SimShipListTest, MovedShipKeepsTheCursor)
{
    addFleet();
    addSimShip(setup, 6, 4, hull_Skiff);
    addSimShip(setup, 7, 4, hull_Skiff);
    useList(1, [&] {
        // The order 1, 2, 5, 6, 7 becomes 1, 5, 2, 6, 7. If the cursor stayed on its line instead
        // of following ship 2, the crew would go to ship 5.
        press(km_Ctrl | key_Down);
        press('c');
        answer("Set Crew", "3");
    });
    EXPECT_EQ(ship(2).getId(), 2);
    EXPECT_EQ(ship(2).getCrew(), 3);
}

TEST_F(SimShipListTest, InsertOnEmptySetup)
{
    useList(0, [&] {
        // The ship is added before the dialog asks for its hull. Escape cancels only the choice,
        // so a Skiff with the default values remains.
        press(key_Insert);
        EXPECT_EQ(getTitle(), "Set Hull Type");
        press(key_Escape);
    });
    ASSERT_EQ(setup.getNumShips(), 1);
    EXPECT_EQ(ship(0).getName(), "Ship 1");
    EXPECT_EQ(ship(0).getId(), 1);
    EXPECT_EQ(ship(0).getHullType(), hull_Skiff);
    EXPECT_EQ(ship(0).getAggressiveness(), agg_Kill);
}

TEST_F(SimShipListTest, InsertedShipTakesTheOwnerOfItsHull)
{
    addFleet();
    // A value other than agg_Kill, so that a copied setting can be told from a default one.
    ship(0).setAggressiveness(1);
    // Only player 1 builds Skiffs; players 1 and 2 build Barges.
    const struct {
        const char* hull;
        int owner;
        const char* code;
        int aggressiveness;
    } cases[] = {
        {"S", 1, "???", agg_Kill},
        {"B", 3, "???", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hull);
        ship(0).setOwner(3);
        ship(0).setFriendlyCode("abc");
        useList(0, [&] {
            press(key_Insert);
            answer("Set Hull Type", c.hull);
        });
        ASSERT_GE(setup.getNumShips(), 2);
        const GSimShip& copy = ship(1);
        EXPECT_EQ(copy.getId(), 3);
        EXPECT_EQ(copy.getName(), "Ship 3");
        EXPECT_EQ(copy.getOwner(), c.owner);
        EXPECT_EQ(copy.getFriendlyCode(), c.code);
        EXPECT_EQ(copy.getAggressiveness(), c.aggressiveness);
        // Removing the new ship frees id 3 again, which the next case expects to get.
        setup.removeShip(1);
    }
}

TEST_F(SimShipListTest, ReplicasTakeTheLowestFreeIds)
{
    addSimShip(setup, 1, 1, hull_Lancer);
    addSimShip(setup, 2, 1, hull_Lancer);
    addSimShip(setup, 4, 1, hull_Lancer);
    useList(0, [&] {
        // With 1, 2 and 4 taken, the three copies get 3, 5 and 6. They stand right behind ship 1,
        // so the last copy, id 6, is at index 3.
        press('*');
        answer("Replicate Ship", "3");
        press('c');
        answer("Set Crew", "9");
    });
    std::vector<int> ids;
    for (const GSimShip& s : setup.getShips()) {
        ids.push_back(s.getId());
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 5, 6, 2, 4}));
    EXPECT_EQ(ship(3).getCrew(), 9) << "the cursor stays on the last copy";
}

TEST_F(SimShipListTest, FullSetupTakesNoMoreShips)
{
    // Fills the set-up to its limit, so that one more ship would be too many.
    for (int id = 1; id <= MAX_SIM_SHIPS; ++id) {
        addSimShip(setup, id, 1, hull_Skiff);
    }
    useList(0, [&] {
        for (const int key : {int{key_Insert}, int{'*'}}) {
            press(key);
            EXPECT_TRUE(shows("maximum possible number of ships"));
            // Closes the message, so that the next key reaches the list again.
            press(key_Enter);
        }
    });
    EXPECT_EQ(setup.getNumShips(), MAX_SIM_SHIPS);
}

TEST_F(SimShipListTest, NextFriendlyCode)
{
    const struct {
        const char* code;
        const char* taken;
        const char* expected;
    } cases[] = {
        {"100", "", "101"},
        {"100", "101", "102"},
        {"999", "", "000"},
        {"12", "", "121"}, // The missing digit is random; the code ends in 1 either way.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        setup = GSimState();
        addFleet();
        ship(0).setFriendlyCode(c.code);
        // Codes in use are passed over even if another player's ship has them: after 100 comes
        // 101, but 102 when the third ship has 101. After 999 the count starts over at 000.
        ship(2).setFriendlyCode(c.taken);
        useList(0, [&] { press('F'); });
        const simple_string code = ship(1).getFriendlyCode();
        if (std::string(c.code).size() == 3) {
            EXPECT_EQ(code, c.expected);
        } else {
            // The last digit is not compared, as a code of two characters has its third filled in
            // at random.
            EXPECT_EQ(code.substr(0, 2), "12");
        }
    }

    // On the last ship nothing happens.
    ship(2).setFriendlyCode("abc");
    useList(2, [&] { press('F'); });
    EXPECT_EQ(ship(2).getFriendlyCode(), "abc");
}

TEST_F(SimShipListTest, DuplicateIdIsRefused)
{
    addFleet();
    useList(0, [&] {
        press('i');
        // Id 5 belongs to the third ship. The message returns to the dialog with the text still in
        // it, and only Escape gives up the change.
        answer("Set Id", "5");
        EXPECT_TRUE(shows("already in use"));
        press(key_Enter);
        EXPECT_EQ(getTitle(), "Set Id");
        EXPECT_TRUE(shows("5"));
        press(key_Escape);
    });
    EXPECT_EQ(ship(0).getId(), 1);
}

TEST_F(SimShipListTest, KillMissionUncloaks)
{
    addFleet();
    for (const char* choice : {"!", "Z"}) {
        // Set again in each round, because the first choice has already removed the cloak and the
        // target.
        ship(0).setFlags(sim_Cloaked);
        ship(0).setInterceptId(2);
        useList(0, [&] {
            press('a');
            answer("Set Aggressiveness", choice);
        });
        EXPECT_FALSE(ship(0).hasFlag(sim_Cloaked)) << choice;
        EXPECT_EQ(ship(0).getInterceptId(), 0) << choice;
    }
}

TEST_F(SimShipListTest, UnknownInterceptTargetMakesPassive)
{
    addFleet();
    useList(0, [&] {
        press('x');
        // No ship has id 77. The target is stored nevertheless, but without a ship there is no
        // owner to become the primary enemy.
        answer("Set Intercept-Attack Target", "77");
    });
    EXPECT_EQ(ship(0).getInterceptId(), 77);
    EXPECT_EQ(ship(0).getAggressiveness(), agg_Passive);
}

TEST_F(SimShipListTest, SecondaryWeapons)
{
    addFleet();
    // A custom carrier becomes a torpedo ship.
    ship(2).setNumBays(6);
    // Together with the six bays this makes the custom ship a carrier, so the dialog starts on
    // "Fighters" with a count of 6.
    ship(2).setAmmo(40);
    useList(2, [&] {
        press('2');
        EXPECT_EQ(getTitle(), "Set Secondary Weapon");
        EXPECT_TRUE(shows("Fighters"));
        EXPECT_EQ(readRightOf("Count:"), "6");
        press(key_Down);
        type("4");
        // Back on the type, the minus key steps from "Fighters" round to the last torpedo type.
        // The count of 4 is kept and becomes the number of launchers.
        press(key_Up);
        press('-');
        press(key_Enter);
    });
    EXPECT_EQ(ship(2).getNumBays(), 0);
    EXPECT_EQ(ship(2).getNumLaunchers(), 4);
    EXPECT_EQ(ship(2).getTorpedoType(), NUM_TORPS);

    // A carrier hull gets its bays back even when the number of fighters is cancelled.
    ship(1).setNumBays(0);
    // The bays are swapped for a launcher, which a carrier hull cannot keep: the key 2 puts the
    // hull's own bays back before its dialog opens, so Escape does not undo that.
    ship(1).setNumLaunchers(1);
    useList(1, [&] {
        press('2');
        EXPECT_EQ(getTitle(), "Set Number of Fighters");
        press(key_Escape);
    });
    EXPECT_EQ(ship(1).getNumBays(), getHull(hull_Roost).getNumBays());
    EXPECT_EQ(ship(1).getNumLaunchers(), 0);

    // A hull with launchers loses only bays that it cannot have.
    ship(0).setNumBays(3);
    const int launchers = ship(0).getNumLaunchers();
    const int ammo = ship(0).getAmmo();
    useList(0, [&] {
        press('2');
        EXPECT_TRUE(shows("Torpedoes:"));
        press(key_Down);
        // This number is dropped with the dialog. Launchers and ammo must keep their values, while
        // the bays are gone already.
        type("1");
        press(key_Escape);
    });
    EXPECT_EQ(ship(0).getNumBays(), 0);
    EXPECT_EQ(ship(0).getNumLaunchers(), launchers);
    EXPECT_EQ(ship(0).getAmmo(), ammo);

    // A hull without either opens nothing.
    ship(0).setHullType(hull_Barge);
    const std::string before = packSimulation(setup);
    useList(0, [&] {
        // The Barge has room for neither kind of weapon, so both keys leave the list on top and
        // the set-up as it was.
        press('2');
        press('1');
        EXPECT_EQ(getTitle(), "Ships");
    });
    EXPECT_EQ(packSimulation(setup), before);
}

TEST_F(SimShipListTest, Abilities)
{
    addFleet();
    useList(2, [&] {
        press('b');
        // A custom ship has no hull to give it anything.
        for (const char* label : {"Planet Immunity:", "Full Weaponry:", "Commander"}) {
            EXPECT_EQ(readRightOf(label), "default (=no)") << label;
        }
        press('f');
        press(key_Escape);
    });
    EXPECT_FALSE(ship(2).hasFlag(sim_FullWeaponrySet));

    useList(0, [&] {
        press('b');
        EXPECT_EQ(getTitle(), "Ship Abilities");
        // What the hull gives is read from the window and not written down here, so that the test
        // holds for either answer.
        const std::string by_hull = readRightOf("Full Weaponry:");
        // F goes from the default to "yes", then to "no" and back to the default; a click on the
        // button does the same as the key.
        press('f');
        EXPECT_EQ(readRightOf("Full Weaponry:"), "yes");
        click("F");
        EXPECT_EQ(readRightOf("Full Weaponry:"), "no");
        snapshot("sim-abilities");
        press('f');
        EXPECT_EQ(readRightOf("Full Weaponry:"), by_hull);
        // Two steps from the default arrive at "no".
        press('f', 2);
        press(key_Enter);
    });
    // Two flags hold the three states: sim_FullWeaponrySet tells that the hull's default is
    // overridden, sim_FullWeaponry with what. Set without the second is an explicit "no".
    EXPECT_TRUE(ship(0).hasFlag(sim_FullWeaponrySet));
    EXPECT_FALSE(ship(0).hasFlag(sim_FullWeaponry));

    setup = GSimState();
    // Without a ship there is nothing to edit, so B must open no dialog.
    useList(0, [&] {
        press('b');
        EXPECT_EQ(getTitle(), "Ships");
    });
}

} // namespace
