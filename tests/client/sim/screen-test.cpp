/*
 * Runs the battle simulator's window through key presses and clicks, then compares the global
 * sim_setup and sim_options, or the files written, with what the commands should have left. A test
 * fills sim_setup, hands a script to useSimulator and looks at the state again once that call has
 * returned. packSimulation turns a whole set-up into one string, which serves both as file content
 * and as the yardstick for "nothing changed". Because the state is global, tests that run the
 * simulator once per case call resetSimulator before each case. TurnWithShips plays the part of a
 * game, and the last two tests look at how the windows are drawn.
 */
#include "client/sim/screen.h"

#include "client/sim/reset.h"
#include "client/sim/tile.h"
#include "game/ship-list.h"

#include "game/sim/options.h"
#include "game/sim/setup-file.h"
#include "game/sim/state.h"
#include "support/base/temp-dir.h"
#include "support/screens/sim-screen-test.h"
#include "tolvek/format.h"
#include "ui/widgets/button.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class SimScreenWindowTest : public SimScreenTest {
protected:
    /// Types a host name into the file chooser on top.
    void chooseFile(const std::string& title, const std::string& name)
    {
        // Keys go to whatever is on top, so a wrong window would swallow the name; the title check
        // makes that visible.
        EXPECT_EQ(getTitle(), title);
        press(km_Alt | 'f');
        // The path lies inside the temporary folder. The extension may be left out: "fleet" ends
        // up as fleet.zvb.
        type(files.hostName(name));
        press(key_Enter);
    }

    // Ids 1, 2 and 5 land at index 0, 1 and 2, with owners 1, 2 and 1. The checks pass an index to
    // getShip but read ids in the window, so a change of the order here shifts the numbers in the
    // tests below.
    static void addFleet()
    {
        addSimShip(sim_setup, 1, 1, hull_Lancer);
        addSimShip(sim_setup, 2, 2, hull_Roost);
        addSimShip(sim_setup, 5, 1, hull_Skiff);
    }

    // A new fixture is built for each test, so the folder starts empty in each test but is shared
    // by the cases that one test loops over.
    TempDir files{"setups"};
};

/// The labels of the buttons on the tiles below `widget`, each with "small" or "large" as its face shows: a small one
/// has a frame of one line, so that the second pixel of its diagonal has the colour of the third already.
void describeTileButtons(UIBaseWidget& widget, GfxSurface& screen, std::string& out)
{
    // Children come before the widget itself, so the text lists the buttons of nested tiles ahead
    // of those of the tile around them.
    for (UIBaseWidget* child = widget.getFirstChild(); child; child = child->getNext()) {
        describeTileButtons(*child, screen, out);
    }
    // The cast gives null for a widget that is not a tile; such a widget adds nothing of its own,
    // though its children have been visited already.
    WTile* tile = dynamic_cast<WTile*>(&widget);
    if (!tile) {
        return;
    }
    // Only direct children of the content count. A button inside a further container within the
    // tile is left out.
    for (const UIBaseWidget* child = tile->getContent().getFirstChild(); child; child = child->getNext()) {
        if (const UIButton* button = dynamic_cast<const UIButton*>(child)) {
            const GfxPoint corner = button->getExtent().getPosition();
            // With a frame of one line, pixel (1, 1) from the corner is already face, like (2, 2).
            // With a thicker frame (1, 1) is still frame and differs. This reads the painted
            // screen, so the window must have been drawn.
            const bool thin = screen.getPixel(corner + GfxPoint(1, 1)) == screen.getPixel(corner + GfxPoint(2, 2));
            // The space goes in front of each entry but the first, which gives "N:small O:small"
            // without one at either end.
            out += std::string(out.empty() ? "" : " ") + button->getLabel().c_str() + (thin ? ":small" : ":large");
        }
    }
}

TEST_F(SimScreenWindowTest, WindowCommands)
{
    // The script runs while the simulator is open and the check after it has closed, so a check
    // sees what the window left in the globals.
    const struct {
        const char* name;
        std::function<void()> script;
        std::function<bool()> check;
    } cases[] = {
        {"planet",
         [&] {
             press('p');
             EXPECT_EQ(getTitle(), "Edit Planet");
             press(key_Enter);
             EXPECT_TRUE(shows("Planet #1 (Planet #1)"));
         },
         [] { return sim_setup.hasPlanet(); }},
        {"planet button",
         [&] {
             click("(no planet or base)");
             // The click has opened the planet editor, where B asks for the beam tech. A tech
             // above zero is what turns the label into "Planet+SB".
             press('b');
             answer("Set Starbase Beam Tech", "2");
             press(key_Enter);
             EXPECT_TRUE(shows("Planet+SB #1"));
         },
         [] { return sim_setup.hasPlanet() && sim_setup.getPlanet().getBaseBeamTech() == 2; }},
        {"sort",
         [&] {
             // The ship under the cursor stays there.
             press(key_Down);
             // The cursor is on ship 2 at index 1. The second menu entry sorts the ids into 1, 5,
             // 2, and the cursor follows ship 2 to index 2; one step up must therefore show ship
             // 5.
             press('#');
             press(key_Down);
             press(key_Enter);
             EXPECT_EQ(readRightOf("ID:"), "2");
             press(key_Up);
             EXPECT_EQ(readRightOf("ID:"), "5");
         },
         [] { return sim_setup.getShip(1).getId() == 5 && sim_setup.getShip(2).getId() == 2; }},
        {"options",
         [&] {
             press(km_Ctrl | 'o');
             EXPECT_EQ(getTitle(), "Simulator Options");
             // A single S, accepted with Enter, has to leave both seed_control and only_one_battle
             // set.
             press('s');
             press(key_Enter);
         },
         [] { return sim_options.seed_control && sim_options.only_one_battle; }},
        {"clear",
         [&] {
             press(km_Ctrl | key_Delete);
             click("Yes");
             EXPECT_TRUE(shows("(no planet or base)"));
         },
         [] { return sim_setup.getNumUnits() == 0; }},
        {"remove", [&] { click("Del - Remove"); },
         [] { return sim_setup.getNumShips() == 2 && sim_setup.getShip(0).getId() == 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, the planet and the options of one case would still be there in the
        // next.
        resetSimulator();
        addFleet();
        useSimulator(c.script);
        EXPECT_TRUE(c.check());
    }
}

TEST_F(SimScreenWindowTest, CancelChangesNothing)
{
    const std::function<void()> scripts[] = {
        [&] {
            press('p');
            press('d');
            answer("Set Defense", "99");
            press(key_Escape);
        },
        [&] {
            press(km_Ctrl | 'o');
            press('p');
            press(key_Escape);
        },
        [&] {
            press(km_Ctrl | key_Delete);
            click("No");
        },
        [&] {
            press('#');
            press(key_Escape);
        },
        [&] {
            press(km_Ctrl | 'r');
            press(key_Escape);
        },
        [&] {
            press(km_Ctrl | 's');
            press(key_Escape);
        },
        [&] {
            // No game interface is passed here, unlike in ExchangesShipsWithAGame, so there is
            // nothing to exchange ships with and both keys must leave the set-up alone.
            press(km_Ctrl | 'u');
            press(km_Ctrl | 'w');
        },
    };
    for (const auto& script : scripts) {
        resetSimulator();
        addFleet();
        // One comparison of the packed text covers ships and planet together. The mode belongs to
        // sim_options, not to sim_setup, and so is compared separately.
        const std::string before = packSimulation(sim_setup);
        const int mode = sim_options.mode;
        useSimulator(script);
        EXPECT_EQ(packSimulation(sim_setup), before);
        EXPECT_EQ(sim_options.mode, mode);
        // A cancelled save must not leave even an empty file. The folder is shared by the scripts,
        // so a leftover would also fail the later rounds.
        EXPECT_TRUE(files.list().empty());
    }
}

TEST_F(SimScreenWindowTest, SaveAndLoad)
{
    addFleet();
    // The last argument gives the planet a starbase, hence "Planet+SB" after loading. Id 9 differs
    // from the 1 that a new planet gets, so the label proves that the id was read from the file.
    addSimPlanet(sim_setup, 3, 50, 4).setId(9);
    sim_setup.getShip(1).setFlags(sim_Deactivated);
    // Packed before the window opens, since the first script ends by clearing the set-up.
    const std::string saved = packSimulation(sim_setup);

    useSimulator([&] {
        press(km_Ctrl | 's');
        chooseFile("Save Simulation", "fleet");
        // Saving again replaces the file without asking.
        click("Ctrl-S - Save");
        // This time the extension is typed. Both saves must hit the same file, so the single entry
        // in the list below also rules out a doubled extension.
        chooseFile("Save Simulation", "fleet.zvb");
        // Clearing first means that the ships and the planet seen after loading can only come from
        // the file.
        press(km_Ctrl | key_Delete);
        click("Yes");
    });
    EXPECT_EQ(files.list(), std::vector<std::string>{"fleet.zvb"});
    EXPECT_EQ(sim_setup.getNumUnits(), 0);

    useSimulator([&] {
        click("Ctrl-R - Load");
        chooseFile("Load Simulation", "fleet");
        EXPECT_TRUE(shows("Planet #9 (Planet+SB #9)"));
        EXPECT_TRUE(shows("disabled"));
    });
    EXPECT_EQ(packSimulation(sim_setup), saved);
}

TEST_F(SimScreenWindowTest, LoadingAShorterSetupMovesTheCursor)
{
    GSimState one_ship;
    addSimShip(one_ship, 7, 4, hull_Skiff);
    files.write("single.zvb", packSimulation(one_ship));
    addFleet();
    useSimulator([&] {
        // The cursor goes to index 2, a line that the loaded set-up with its single ship does not
        // have. It must move to a ship that exists, or the window would show a line past the end.
        press(key_Down, 2);
        press(km_Ctrl | 'r');
        chooseFile("Load Simulation", "single");
        EXPECT_EQ(readRightOf("ID:"), "7");
    });
    EXPECT_EQ(sim_setup.getNumShips(), 1);
}

TEST_F(SimScreenWindowTest, FailedLoadKeepsTheSetup)
{
    addFleet();
    const std::string before = packSimulation(sim_setup);
    // This file can be opened but not understood, which gives "Unable to load"; the missing and
    // the unreadable one give "Unable to open".
    files.write("junk.zvb", "This is no simulation at all, just some text.");
    // A failing disk: reading this link gives EIO at once.
    std::filesystem::create_symlink("/proc/self/mem", files.hostName("unreadable.zvb"));
    useSimulator([&] {
        press(km_Ctrl | 'r');
        chooseFile("Load Simulation", "junk");
        acknowledge("Load Simulation", "Unable to load");
        press(km_Ctrl | 'r');
        chooseFile("Load Simulation", "missing");
        acknowledge("Load Simulation", "Unable to open");
        press(km_Ctrl | 'r');
        chooseFile("Load Simulation", "unreadable");
        // The system's own reason is part of the message. It has to be read before acknowledge
        // closes the box.
        EXPECT_TRUE(shows("Input/output error"));
        acknowledge("Load Simulation", "Unable to open");
    });
    EXPECT_EQ(packSimulation(sim_setup), before);
}

TEST_F(SimScreenWindowTest, FailedSaveIsReported)
{
    addFleet();
    // A folder occupies the very name that "folder" expands to, so the file cannot be created. The
    // list afterwards shows that the folder survives and that no partial file is left beside it.
    files.makeFolder("folder.zvb");
    useSimulator([&] {
        press(km_Ctrl | 's');
        chooseFile("Save Simulation", "folder");
        acknowledge("Save Simulation", "Unable to save");
    });
    EXPECT_EQ(files.list(), std::vector<std::string>{"folder.zvb"});
}

TEST_F(SimScreenWindowTest, StrangeFileWorks)
{
    // A hull that the ship list lacks, no engine and an owner that does not exist.
    GSimState strange;
    // Hull 0 makes a custom ship; the calls that follow replace its hull, engine and owner with
    // the odd values.
    GSimShip& ship = addSimShip(strange, 1, 1, 0);
    ship.setHullType(500);
    ship.setEngineType(0);
    ship.setOwner(99);
    // A second unit is needed, as Enter starts no battle with fewer than two.
    addSimShip(strange, 2, 2, hull_Lancer);
    files.write("strange.zvb", packSimulation(strange));

    useSimulator([&] {
        press(km_Ctrl | 'r');
        chooseFile("Load Simulation", "strange");
        // The message is only a warning: once it is acknowledged, the set-up is loaded all the
        // same.
        acknowledge("Load Simulation", "different ship list");
        EXPECT_EQ(readRightOf("Type:"), "?");
        press('c');
        answer("Set Crew", "77");
        press('e');
        answer("Set Engine Type", "4");
        // Like a custom ship, it has a mass of its own.
        press('m');
        answer("Set Mass", "300");
        EXPECT_TRUE(shows("300 kt"));
        snapshot("sim-strange-ship");

        // The fleet cost and the battle must both cope with hull 500. Only the change of title is
        // checked, not the numbers shown.
        press(km_Ctrl | 'c');
        EXPECT_NE(getTitle(), "Battle Simulator");
        press(key_Escape);

        press(key_Enter);
        EXPECT_NE(getTitle(), "Battle Simulator");
        press(key_Escape);
    });
    EXPECT_EQ(sim_setup.getShip(0).getHullType(), 500);
    EXPECT_EQ(sim_setup.getShip(0).getCrew(), 77);
    EXPECT_EQ(sim_setup.getShip(0).getEngineType(), 4);
    EXPECT_EQ(sim_setup.getShip(0).getMass(), 300);
}

/// A turn in which ship 1 and 5 are the player's own and ship 2 is someone else's; ship 5 cannot be written back.
class TurnWithShips : public GSimulatorNullInterface {
public:
    simple_string getPlanetName(int id) override { return strFormat("World %d", id); }
    bool hasGame() override { return true; }
    bool updateShipFromGame(GSimShip& ship) override
    {
        // The 99 is a marker: a ship with this crew has been through an update.
        ship.setCrew(99);
        return true;
    }
    bool writeShipToGame(const GSimShip& ship) override { return ship.getId() != 5; }
    int getShipRelation(const GSimShip& ship) override
    {
        // For the ships used below, this gives OWN_SHIP for 1 and 5, player 2 for ship 2 and
        // UNKNOWN_SHIP for ship 7.
        return ship.getId() == 2 ? 2 : ship.getId() <= 5 ? OWN_SHIP : UNKNOWN_SHIP;
    }
    bool handleShipF1(GSimShip& ship) override { return ship.getId() == 1; }
};

TEST_F(SimScreenWindowTest, ExchangesShipsWithAGame)
{
    TurnWithShips turn;
    useSimulator(turn, [&] {
        press(km_Ctrl | 'u');
        acknowledge("Simulator", "There are none of your ships in this simulation.");
    });

    addFleet();
    // Ship 7 lands at index 3 and is the one that the game does not know.
    addSimShip(sim_setup, 7, 3, hull_Lancer);
    addSimPlanet(sim_setup, 3, 50, 0).setId(4);
    useSimulator(turn, [&] {
        EXPECT_TRUE(shows("Update/Write back"));
        EXPECT_TRUE(shows("World 4 (Planet #4)"));
        // Only the success counts; ship 7 is not in the game.
        press(km_Ctrl | 'w');
        acknowledge("Simulator", "1 ship has been written back to the game.");
        // Ships 1, 2 and 5 are updated, so someone else's ship counts here although it is not
        // written back. Ship 7 is skipped.
        press(km_Ctrl | 'u');
        acknowledge("Simulator", "3 ships have been updated from the game.");
        press(key_Down, 2);
        press('w');
        acknowledge("Battle Simulator", "Ship status could not be written back.");
        press(key_Down);
        // The cursor is now on ship 7. Had U any effect on it, the crew would become 99 instead of
        // staying at 1.
        sim_setup.getShip(3).setCrew(1);
        press('u');
        press('w');
        press(key_F1);
    });
    EXPECT_EQ(sim_setup.getShip(0).getCrew(), 99);
    EXPECT_EQ(sim_setup.getShip(2).getCrew(), 99);
    EXPECT_EQ(sim_setup.getShip(3).getCrew(), 1);

    // F1 hands ship 1 to the game, which ends the simulator.
    EXPECT_EQ(play([&] { return runSimulator(turn); }, [&] { press(key_F1); }), 1);
}

TEST_F(SimScreenWindowTest, SavesAnEmptySetUpByKey)
{
    useSimulator([&] {
        press(km_Ctrl | 's');
        chooseFile("Save Simulation", "nothing");
    });
    // The expected content is the packing of a fresh state, so an empty set-up makes a complete
    // file and not one of zero length.
    EXPECT_EQ(files.read("nothing.zvb"), packSimulation(GSimState()));
}

TEST_F(SimScreenWindowTest, NoPlanetRemovesTheEditedPlanet)
{
    addFleet();
    addSimPlanet(sim_setup, 3, 50, 4);
    useSimulator([&] {
        press('p');
        press('d');
        answer("Set Defense", "99");
        // Delete inside the editor removes the planet along with the unsaved edit, and returns to
        // the simulator.
        press(key_Delete);
        EXPECT_TRUE(shows("(no planet or base)"));
    });
    EXPECT_FALSE(sim_setup.hasPlanet());
}

TEST_F(SimScreenWindowTest, SaysWhyNobodyFights)
{
    const struct {
        int disabled_owner; ///< Of a third ship, which is disabled; 0 for none.
        const char* text;
    } cases[] = {
        {0, "Did you set all owners and aggression settings correctly?"},
        // Though it would not have fought either.
        {1, "You have disabled some ships, try re-enabling them using [.]."},
        {2, "You have disabled some ships, try re-enabling them using [.]."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disabled_owner);
        resetSimulator();
        // Two ships of one owner are enough units for Enter to go ahead, but they have nobody to
        // fight.
        addSimShip(sim_setup, 1, 1, hull_Lancer);
        addSimShip(sim_setup, 2, 1, hull_Lancer);
        if (c.disabled_owner != 0) {
            addSimShip(sim_setup, 3, c.disabled_owner, hull_Lancer).setFlags(sim_Deactivated);
        }
        useSimulator([&] {
            press(key_Enter);
            acknowledge("Simulator", c.text);
        });
    }
}

TEST_F(SimScreenWindowTest, SimulateNeedsTwoUnitsAndQuitIsIgnored)
{
    addSimShip(sim_setup, 1, 1, hull_Lancer);
    useSimulator([&] {
        // With a single unit no result window opens, so the title stays the same.
        press(key_Enter);
        EXPECT_EQ(getTitle(), "Battle Simulator");
        press(key_Quit);
        EXPECT_EQ(getTitle(), "Battle Simulator");
    });
}

TEST_F(SimScreenWindowTest, EditFromTheResults)
{
    addSimShip(sim_setup, 1, 1, hull_Lancer);
    addSimShip(sim_setup, 2, 2, hull_Lancer);
    addSimPlanet(sim_setup, 2, 10);
    useSimulator([&] {
        press(key_Enter);
        click("Details");
        // E in the details returns to the simulator with the cursor on the chosen ship. The crew
        // is then set at index 1, although the cursor was on ship 1 when the battle began.
        click("2: Ship 2");
        press('e');
        EXPECT_EQ(getTitle(), "Battle Simulator");
        press('c');
        answer("Set Crew", "3");

        press(key_Enter);
        click("Details");
        click("Planet #1 (Planet #1)");
        // For a planet the same key opens the planet editor instead of moving the cursor.
        press('e');
        EXPECT_EQ(getTitle(), "Edit Planet");
        press('b');
        answer("Set Starbase Beam Tech", "1");
        press(key_Enter);
        EXPECT_TRUE(shows("Planet #1 (Planet+SB #1)"));
    });
    EXPECT_EQ(sim_setup.getShip(1).getCrew(), 3);
    EXPECT_EQ(sim_setup.getPlanet().getBaseBeamTech(), 1);
}

TEST_F(SimScreenWindowTest, Pictures)
{
    loadShippedGame("NumExperienceLevels = 4");
    // The owners run through 2, 3, 1 as id % 3 + 1. The + 1 behind the hull's remainder keeps it
    // from being 0, which would mean a custom ship; only id 9 is given that.
    for (int id = 1; id <= 25; ++id) {
        // The ninth is a custom ship, which has every weapon dialog.
        GSimShip& ship = addSimShip(sim_setup, id, id % 3 + 1, id == 9 ? 0 : id * 7 % getNumHulls() + 1);
        ship.setFriendlyCode("#1a");
        ship.setRandomFromFriendlyCode();
    }
    // Index 3 is the ship with id 4, which three presses of Down reach for the second picture.
    sim_setup.getShip(3).setFlags(sim_Deactivated);
    addSimPlanet(sim_setup, 4, 60, 5).setNumBaseTorpedoes(5, 30);

    useSimulator([&] {
        snapshot("sim-window");
        press(key_Down, 3);
        snapshot("sim-window-disabled-ship");
        // Three and five steps lead to index 8, the custom ship with id 9. The dialogs below all
        // open for it, so the cursor must not end up elsewhere.
        press(key_Down, 5);
        snapshot("sim-window-scrolled");
        const struct {
            int key;
            const char* name;
        } dialogs[] = {
            {'1', "sim-primary-weapon"},
            {'2', "sim-secondary-weapon"},
            {'a', "sim-aggressiveness"},
            {'t', "sim-hull-type"},
            {'e', "sim-engine"},
            {'o', "sim-owner"},
            {'f', "sim-ship-fcode"},
            {'b', "sim-ship-abilities"},
            {'n', "sim-ship-name"},
            {'c', "sim-crew"},
            {'*', "sim-replicate"},
            {km_Ctrl | 'o', "sim-options"},
            {km_Ctrl | 'r', "sim-load"},
            {'#', "sim-sort-menu"},
            {'d', "sim-damage"},
            {'s', "sim-shield"},
            {'i', "sim-id"},
            {'m', "sim-mass"},
            {'x', "sim-intercept"},
            {'l', "sim-level"},
            {km_Ctrl | 's', "sim-save"},
            {'h', "sim-help"},
            {km_Ctrl | 'c', "sim-fleet-cost"},
            {key_Enter, "sim-window-results"},
        };
        for (const auto& dialog : dialogs) {
            press(dialog.key);
            // Without this, a key that opens nothing would give a picture of the plain window, and
            // the Escape would go to the simulator itself.
            EXPECT_NE(getTitle(), "Battle Simulator") << dialog.name;
            // The sort menu unrolls with the ticks.
            tick(10);
            snapshot(dialog.name);
            press(key_Escape);
        }
        press(km_Ctrl | key_Delete);
        EXPECT_TRUE(shows("Clear this simulation arrangement?"));
        snapshot("sim-clear");
        press(key_Escape);
        EXPECT_EQ(sim_setup.getNumShips(), 25);

        // From here the letters go to the editor, where they mean other things: P is the
        // population and B the base's beam tech.
        press('p');
        snapshot("sim-planet-editor");
        const struct {
            int key;
            const char* name;
        } planet_dialogs[] = {
            {'w', "sim-torpedoes"},     {'p', "sim-population"},     {'b', "sim-base-beam-tech"},
            {'f', "sim-planet-fcode"},  {'n', "sim-planet-name"},    {'o', "sim-planet-owner"},
            {'i', "sim-planet-id"},     {'d', "sim-planet-defense"}, {'l', "sim-planet-level"},
            {'g', "sim-base-fighters"}, {'s', "sim-base-defense"},   {'t', "sim-base-torpedo-tech"},
        };
        for (const auto& dialog : planet_dialogs) {
            press(dialog.key);
            EXPECT_NE(getTitle(), "Edit Planet") << dialog.name;
            snapshot(dialog.name);
            press(key_Escape);
        }
        press(key_Escape);
    });
}

TEST_F(SimScreenWindowTest, LetterButtonsOfTheUnitTilesAreSmall)
{
    addFleet();
    // An empty key list examines the simulator's own window; two keys open a window from another
    // one.
    const struct {
        std::vector<int> keys; ///< Open the window, from the simulator's.
        const char* buttons;
    } cases[] = {
        {{},
         "Random#:small N:small T:small O:small I:small F:small D:small L:small C:small M:small S:small 1:small "
         "2:small E:small A:small V:small B:small X:small"},
        {{'p'}, "N:small O:small I:small F:small D:small P:small B:small G:small S:small T:small W:small"},
        {{'b'}, "I:small F:small C:small"},
        // The option lines have buttons of their own size.
        {{km_Ctrl | 'o'}, "E:large C:large R:large L:large P:large A:large B:large S:large F:large"},
        {{km_Ctrl | 'c', 'o'}, "F:large T:large E:large P:large B:large L:large Y:large"},
    };
    useSimulator([&] {
        for (const auto& c : cases) {
            for (const int key : c.keys) {
                press(key);
            }
            SCOPED_TRACE(getTitle());
            readTexts();
            std::string buttons;
            describeTileButtons(*ui_root->getFirstChild(), getScreen(), buttons);
            EXPECT_EQ(buttons, c.buttons);
            // One Escape for each key closes just what the case opened. One more would reach the
            // simulator and upset the cases after it.
            press(key_Escape, static_cast<int>(c.keys.size()));
        }
    });
}

} // namespace
