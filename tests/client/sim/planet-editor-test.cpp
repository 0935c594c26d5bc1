/*
 * Runs the simulator's planet editor on the fixture's planet, and checks what its commands change,
 * what a cancel leaves alone and which result closes it. useEditor() makes a new editor for each
 * call but keeps the planet, so one run starts with what the last one left unless the test resets
 * it. Commands mostly open a window of their own, which answer() fills in and confirms. A starbase
 * exists while its beam tech is above 0, and giveBase() supplies one to the tests that need it.
 */
#include "client/sim/planet-editor.h"
#include "game/sim/game-interface.h"
#include "game/sim/planet.h"
#include "support/base/scoped-language.h"
#include "support/screens/screen-test.h"
#include "ui/root.h"

#include <functional>
#include <string_view>

namespace {

class SimPlanetEditorTest : public ScreenTest {
protected:
    SimPlanetEditorTest()
    {
        // The shared pointer refers to a member of this fixture. The destructor clears it before
        // that member is destroyed.
        sim_game_interface = &no_game;
        planet.setId(12);
        planet.setOwner(4);
        planet.setDefense(60);
    }
    ~SimPlanetEditorTest() override { sim_game_interface = nullptr; }

    /// Runs the editor on `planet`, and gives its result.
    int useEditor(const std::function<void()>& script)
    {
        WSimPlanetEditor editor(planet);
        return playWindow(editor, script);
    }

    // Checks the title before typing, so that a command that opens the wrong window is reported as
    // such and not as a wrong value.
    void answer(const std::string& title, const std::string& text)
    {
        EXPECT_EQ(getTitle(), title);
        type(text);
        press(key_Enter);
    }

    void giveBase()
    {
        // The beam tech is what makes the starbase exist. The torpedo tech of 7 is also the type
        // on which the torpedo window starts.
        planet.setBaseBeamTech(3);
        planet.setBaseTorpedoTech(7);
        planet.setBaseFighters(20);
        planet.setBaseDefense(100);
    }

    GSimulatorNullInterface no_game;
    GSimPlanet planet;
};

TEST_F(SimPlanetEditorTest, Commands)
{
    // In the tech lists a typed digit picks the item with that number. They count in hexadecimal,
    // so A is tech 10. Population sets no field of its own: 150 clans come out as a defense of 60.
    const struct {
        int key;
        const char* title;
        const char* text;
        std::function<bool(const GSimPlanet&)> check;
    } cases[] = {
        {'i', "Set Id", "40", [](auto& p) { return p.getId() == 40 && p.getName() == "Planet #40"; }},
        {'d', "Set Defense", "77", [](auto& p) { return p.getDefense() == 77; }},
        {'o', "Set Owner", "2", [](auto& p) { return p.getOwner() == 2; }},
        {'f', "Set Friendly Code", "ATT", [](auto& p) { return p.getFriendlyCode() == "ATT"; }},
        {'b', "Set Starbase Beam Tech", "A", [](auto& p) { return p.getBaseBeamTech() == 10; }},
        {'g', "Set Base Fighters", "30", [](auto& p) { return p.getBaseFighters() == 30; }},
        {'s', "Set Base Defense", "150", [](auto& p) { return p.getBaseDefense() == 150; }},
        {'t', "Set Starbase Torp Tech", "5", [](auto& p) { return p.getBaseTorpedoTech() == 5; }},
        {'p', "Edit Population", "150", [](auto& p) { return p.getDefense() == 60; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Drops the edits of the row before. The starbase has to be added after this, or the
        // assignment would wipe it and g, s and t would do nothing.
        planet = GSimPlanet();
        giveBase();
        useEditor([&] {
            press(c.key);
            answer(c.title, c.text);
            EXPECT_EQ(getTitle(), "Edit Planet");
            press(key_Enter);
        });
        EXPECT_TRUE(c.check(planet));
    }
}

TEST_F(SimPlanetEditorTest, OnlyTechListsTranslateTheirNumbering)
{
    ScopedLanguage scope;
    // Only the tech lists may pick up this translation and show a dot. The owner and level lists
    // number their items in the same style, but must keep the dash.
    scope.language.add("%X - %s", "%X. %s");
    game.loadWithConfig("NumExperienceLevels = 3");
    giveBase();
    const struct {
        int key;
        const char* line;
    } cases[] = {{'b', "A. Beam 10"}, {'t', "A. Torpedo 10"}, {'o', "B - Race 11"}, {'l', "3 - "}};
    useEditor([&] {
        for (const auto& c : cases) {
            press(c.key);
            EXPECT_TRUE(findText(c.line)) << c.line;
            press(key_Escape);
        }
        press(key_Escape);
    });
}

TEST_F(SimPlanetEditorTest, CancelChangesNothing)
{
    giveBase();
    // Clears whatever giveBase() has marked as changed, so that only the editor can set the flag
    // again.
    planet.clearDirty();
    // The l key is left out: without experience levels it opens no window, and the title check
    // would fail.
    for (const unsigned char key : std::string_view("nidofpbgstw")) {
        SCOPED_TRACE(key);
        // The first Escape closes the window of the command, the second one the editor.
        EXPECT_EQ(useEditor([&] {
                      press(key);
                      EXPECT_NE(getTitle(), "Edit Planet");
                      press(key_Escape);
                      press(key_Escape);
                  }),
                  cm_Cancel);
        EXPECT_FALSE(planet.isDirty());
    }
}

TEST_F(SimPlanetEditorTest, Population)
{
    // Up to 50 clans support one defense each. The larger values fit 50 plus the square root of
    // the clans above 50: 150 gives 50 + 10 = 60, and 2550 gives 50 + 50 = 100. A huge number
    // stops at the maximum, and an empty text leaves the 33 from before.
    const struct {
        const char* clans;
        int defense;
    } cases[] = {{"50", 50}, {"51", 51}, {"150", 60}, {"2550", 100}, {"999999", GSimPlanet::MAX_DEFENSE}, {"", 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clans);
        planet.setDefense(33);
        useEditor([&] {
            press('p');
            answer("Edit Population", c.clans);
            press(key_Enter);
        });
        EXPECT_EQ(planet.getDefense(), c.defense);
    }
}

TEST_F(SimPlanetEditorTest, PopulationExample)
{
    // The example follows the present defense if it can: 60 belongs to 150 clans, and 20 to 20
    // clans. A defense of 5 gets the example with 150 clans instead.
    const struct {
        int defense;
        const char* text;
    } cases[] = {
        {60, "150 clans support up to 60"}, {5, "150 clans support up to 60"}, {20, "20 clans support up to 20"}};
    for (const auto& c : cases) {
        planet.setDefense(c.defense);
        useEditor([&] {
            press('p');
            EXPECT_TRUE(shows(c.text)) << c.defense;
            press(key_Escape);
            press(key_Escape);
        });
    }
}

TEST_F(SimPlanetEditorTest, StarbaseComesAndGoes)
{
    useEditor([&] {
        EXPECT_TRUE(shows("(no starbase)"));
        // Without a starbase its keys do nothing, and its buttons are disabled.
        for (const unsigned char key : std::string_view("gstw")) {
            press(key);
            EXPECT_EQ(getTitle(), "Edit Planet");
        }
        click("G");
        EXPECT_EQ(getTitle(), "Edit Planet");

        // The beam tech can be set without a starbase, and this is what creates one. The commands
        // that did nothing above work from here on.
        press('b');
        answer("Set Starbase Beam Tech", "3");
        EXPECT_EQ(readRightOf("Beam Tech:"), "3");
        click("G");
        answer("Set Base Fighters", "40");
        EXPECT_EQ(readRightOf("Fighters:"), "40");

        // Tech 0 takes the starbase away but clears only the beam tech.
        press('b');
        answer("Set Starbase Beam Tech", "0");
        EXPECT_TRUE(shows("(no starbase)"));
        press(key_Enter);
    });
    EXPECT_EQ(planet.getBaseBeamTech(), 0);
    EXPECT_EQ(planet.getBaseFighters(), 40) << "the values stay for a later starbase";
}

TEST_F(SimPlanetEditorTest, NewOwnerLowersStarbaseToLimits)
{
    // The limits are listed by player, so the sixth number counts for player 6. Under the planet's
    // old owner 4, 20 fighters and 100 defense are within 60 and 200; the new owner brings them
    // down to 10 and 50.
    game.loadWithConfig("MaximumFightersOnBase = 60,60,60,60,60,10\nMaximumDefenseOnBase = 200,200,200,200,200,50");
    giveBase();
    useEditor([&] {
        press('o');
        answer("Set Owner", "6");
        press(key_Enter);
    });
    EXPECT_EQ(planet.getBaseFighters(), 10);
    EXPECT_EQ(planet.getBaseDefense(), 50);
}

TEST_F(SimPlanetEditorTest, Torpedoes)
{
    giveBase();
    planet.setNumBaseTorpedoes(7, 20);
    planet.setNumBaseTorpedoes(2, 12000);
    useEditor([&] {
        press('w');
        EXPECT_EQ(getTitle(), "Starbase Torpedoes");
        // It stands in the corner, and starts on the starbase's type.
        const GfxRect window = ui_root->getFirstChild()->getExtent();
        EXPECT_EQ(window.x + window.w, ui_root->getExtent().w - 10);
        EXPECT_EQ(window.y + window.h, ui_root->getExtent().h - 10);
        type("35");
        press(key_Home);
        type("4");
        // Escape drops both numbers. The 35 is typed again below, but the 4 for type 1 is not, so
        // that type must end at 0.
        press(key_Escape);

        press('w');
        type("35");
        // Goes to the last type, 10, which gets the 9.
        press(key_PageDown);
        type("9");
        press(key_Up);
        snapshot("sim-torpedoes");
        press(key_Enter);
        press(key_Enter);
    });
    EXPECT_EQ(planet.getNumBaseTorpedoes(1), 0);
    // Nothing was typed for type 2. Confirming the window is enough to bring its 12000 down to the
    // limit of 10000.
    EXPECT_EQ(planet.getNumBaseTorpedoes(2), 10000);
    EXPECT_EQ(planet.getNumBaseTorpedoes(7), 35);
    EXPECT_EQ(planet.getNumBaseTorpedoes(10), 9);
}

TEST_F(SimPlanetEditorTest, NameComesWithTheId)
{
    useEditor([&] {
        EXPECT_EQ(readRightOf("Name:"), "Planet #12");
        // Picks another planet from a list. This changes the id, and the name shown follows from
        // the id.
        press('n');
        EXPECT_EQ(getTitle(), "Set Planet Name");
        press(key_Down);
        press(key_Enter);
        EXPECT_NE(readRightOf("Name:"), "Planet #12");
        press(key_Enter);
    });
    EXPECT_NE(planet.getId(), 12);
    EXPECT_EQ(planet.getName(), "Planet #" + std::to_string(planet.getId()));
}

TEST_F(SimPlanetEditorTest, Results)
{
    EXPECT_EQ(useEditor([&] { press(key_Delete); }), cm_NoPlanet);
    EXPECT_EQ(useEditor([&] { click("Del - No Planet"); }), cm_NoPlanet);
    EXPECT_EQ(useEditor([&] { press(key_Escape); }), cm_Cancel);
    EXPECT_EQ(useEditor([&] { click("OK"); }), cm_OK);
}

TEST_F(SimPlanetEditorTest, ExperienceLevel)
{
    useEditor([&] {
        // Without experience levels in the configuration there is no such line, and the key does
        // nothing.
        EXPECT_FALSE(findText("Level:"));
        press('l');
        EXPECT_EQ(getTitle(), "Edit Planet");
        press(key_Enter);
    });

    // Loaded between two runs, so that the next editor is made with levels to offer.
    game.loadWithConfig("NumExperienceLevels = 3");
    useEditor([&] {
        click("L");
        answer("Set Experience Level", "2");
        EXPECT_FALSE(readRightOf("Level:").empty());
        snapshot("sim-planet-editor");
        press(key_Enter);
    });
    EXPECT_EQ(planet.getExperienceLevel(), 2);
}

} // namespace
