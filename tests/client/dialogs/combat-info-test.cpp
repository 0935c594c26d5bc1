/*
 * Opens the combat information dialog on recorded and on made-up battles, and checks what it shows
 * and what it puts into the simulation. Made-up battles start from makeDuel() with some fields
 * changed. For planets, makePlanetBattle() computes the combat values forward from known
 * equipment, so that tests can see whether the dialog's derivation finds its way back. inspect()
 * keeps the dialog open while a script runs. The ships and planet added end up in the global
 * sim_setup, which the fixture clears after each test.
 */
#include "client/dialogs/combat-info.h"

#include "client/dialogs/combat-info-pages.h"
#include "client/dialogs/vcr-hull-list.h"
#include "game/config.h"
#include "game/ship-list.h"
#include "game/sim/planet-formulas.h"
#include "game/sim/state.h"
#include "support/screens/demo-game.h"
#include "support/vcr/battles.h"
#include "ui/keys.h"

namespace {

// Searches depth first, beginning with the widget itself, and stops at the first match. Returns
// null if nothing in the tree has the type.
template <class Widget>
Widget* findWidget(UIBaseWidget& widget)
{
    auto* found = dynamic_cast<Widget*>(&widget);
    for (UIBaseWidget* child = widget.getFirstChild(); child && !found; child = child->getNext()) {
        found = findWidget<Widget>(*child);
    }
    return found;
}

/// A planet whose combat values come from a defense and a starbase of the given defense and fighters.
VcrRecord makePlanetBattle(int defense, int base_defense, int base_fighters, int base_tech)
{
    // Starts as a fight between ships; battle type 1 turns side 1 into a planet. A `base_tech` of
    // 0 means no starbase, in which case the other two base values should be 0 as well.
    VcrRecord record = makeDuel();
    record.battle_type = 1;
    VcrObject& planet = record.object[1];
    // Fighters and bays depend on the planet's own defense alone, whereas mass and beam count use
    // the sum of both defenses. With 60 and 80, the mass is PLANET_BASE_MASS + 140, which does not
    // tell how the 140 are divided.
    const int own_fighters = getPlanetFighters(defense);
    record.mass[1] = static_cast<int16_t>(PLANET_BASE_MASS + defense + base_defense);
    planet.beam_count = static_cast<uint8_t>(getPlanetBeams(defense + base_defense, false));
    planet.beam_type = static_cast<int16_t>(std::max(getPlanetWeaponType(defense), base_tech));
    planet.bays = static_cast<int16_t>(own_fighters + (base_tech > 0 ? STARBASE_BAYS : 0));
    record.fighters[1] = static_cast<int16_t>(own_fighters + base_fighters);
    // Side 1 was a ship in the duel, so its torpedo weapons are removed.
    record.launchers[1] = 0;
    record.torpedoes[1] = 0;
    planet.torpedo_type = 0;
    return record;
}

class CombatInfoTest : public DemoGameTest {
protected:
    void inspect(GClassicVcrDatabase& db, int battle, int side, const std::function<void()>& script)
    {
        // The dialog blocks until the Escape below closes it. A script must therefore close
        // whatever it opens on top, or that Escape would go to the wrong window.
        play([&] { showCombatInfo(db, battle, side); },
             [&] {
                 EXPECT_EQ(getTitle(), "Combat Information");
                 script();
                 press(key_Escape);
             });
    }

    // May be called only while the dialog is open, because otherwise the search finds nothing to
    // refer to.
    static WVcrHullList& getHullList() { return *findWidget<WVcrHullList>(*ui_root); }

    void TearDown() override { sim_setup = GSimState(); }
};

TEST_F(CombatInfoTest, RangeTexts)
{
    // The range is first cut to the limits 0 and 10000, so -5 to 20000 becomes the full range and
    // 12000 to 13000 becomes empty. A bound that equals its limit says nothing and is left out,
    // unless both do.
    const struct {
        int min, max;
        const char* text;
    } cases[] = {
        {5, 5, "5"},
        {3, 10000, "≥ 3"},
        {0, 40, "≤ 40"},
        {0, 10000, "0 ... 10000"},
        {3, 40, "3 ... 40"},
        {1, 0, "impossible"},
        {-5, 20000, "0 ... 10000"},
        {12000, 13000, "impossible"},
    };
    for (const auto& c : cases) {
        ValueRange range{c.min, c.max};
        EXPECT_EQ(std::string_view(formatValueRange(range, 0, 10000)), c.text) << c.min << ".." << c.max;
    }
}

TEST_F(CombatInfoTest, PlanetEquipmentFromItsCombatValues)
{
    GClassicVcrDatabase db(vcrtype_Host);
    // This reference is used after the next addBattle(), so the test relies on the database
    // keeping its entries in place.
    const GClassicVcrEntry& alone = db.addBattle(makePlanetBattle(60, 0, 0, 0));
    const GClassicVcrEntry& based = db.addBattle(makePlanetBattle(60, 80, 25, 7));

    PlanetEquipment equipment;
    ASSERT_TRUE(derivePlanetEquipment(equipment, alone, 1));
    EXPECT_FALSE(equipment.has_base);
    // Without a starbase the mass belongs to a single defense value, so the result is exact.
    EXPECT_EQ(equipment.defense.min, 60);
    EXPECT_EQ(equipment.defense.max, 60);

    equipment = {};
    ASSERT_TRUE(derivePlanetEquipment(equipment, based, 1));
    EXPECT_TRUE(equipment.has_base);
    // With a starbase several divisions can fit the same combat values. The result is a range that
    // has to include the true number.
    EXPECT_LE(equipment.defense.min, 60);
    EXPECT_GE(equipment.defense.max, 60);
    EXPECT_LE(equipment.base_defense.min, 80);
    EXPECT_GE(equipment.base_defense.max, 80);
    EXPECT_LE(equipment.base_fighters.min, 25);
    EXPECT_GE(equipment.base_fighters.max, 25);
    EXPECT_EQ(equipment.beam_tech_flags & 1, 1);

    // A beam count that no formula gives.
    VcrRecord wrong = makePlanetBattle(60, 0, 0, 0);
    ++wrong.object[1].beam_count;
    equipment = {};
    EXPECT_FALSE(derivePlanetEquipment(equipment, db.addBattle(wrong), 1));
}

TEST_F(CombatInfoTest, EngineIsGuessedFromTheMassWhenOnlyOneFits)
{
    game.loadWithConfig("AllowEngineShieldBonus = Yes\nEngineShieldBonusRate = 50");
    VcrRecord record = makeDuel();
    record.object[0].owner = 3; // race 1 would weigh 50 kt less
    const int lancer = getHull(hull_Lancer).getMass();
    // With a rate of 50, half of the engine's money cost is added to the ship's mass, so a price
    // of 100 adds 50 kt. The guess has to find the engine from this difference.
    record.mass[0] = static_cast<int16_t>(lancer + 50 * getEngine(5).getCost().get(el_Money) / 100);
    EXPECT_EQ(guessEngineType(record, 0, hull_Lancer), 5);
    EXPECT_EQ(guessEngineType(record, 0, 0), 0);
    // One kt above the bare hull matches no engine, and 0 reports that none was found.
    record.mass[0] = static_cast<int16_t>(lancer + 1);
    EXPECT_EQ(guessEngineType(record, 0, hull_Lancer), 0);

    // Without the bonus every engine fits.
    game.loadWithConfig("");
    // The mass is now the same for all engines, so it fits more than one and the answer is again
    // 0.
    record.mass[0] = static_cast<int16_t>(lancer);
    EXPECT_EQ(guessEngineType(record, 0, hull_Lancer), 0);
}

TEST_F(CombatInfoTest, TabShowsTheOtherSide)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording();
    // The planet is always on side 1 of such a battle, so the dialog opens on the attacking ship.
    const int planet = findPlanetBattle(*db);
    inspect(*db, planet, 0, [&] {
        snapshot("combat-info-ship-32");
        EXPECT_TRUE(shows("Hull (max)"));
        EXPECT_TRUE(shows(toStdString(getHull(db->getBattle(planet).hull[0]).getName())));
        press(key_Tab);
        EXPECT_EQ(getHullList().getSide(), 1);
        EXPECT_TRUE(shows("This is a planet."));
        EXPECT_TRUE(shows("Derived Information:"));
        EXPECT_TRUE(shows("Starbase Fighters:"));
        EXPECT_TRUE(isUpToDate());
        snapshot("combat-info-planet-32");
        press(km_Shift | key_Tab);
        EXPECT_EQ(getHullList().getSide(), 0);
        EXPECT_TRUE(shows("Hull (max)"));
    });
}

TEST_F(CombatInfoTest, HelpKeyShowsItsPage)
{
    GClassicVcrDatabase db(vcrtype_Host);
    db.addBattle(makeDuel());
    inspect(db, 0, 0, [&] {
        press('h');
        EXPECT_TRUE(shows("A recording tells less than you might wish"));
        snapshot("help-vcrinfo-32");
        // Closes only the help page. The dialog underneath must still be there for the Escape in
        // inspect().
        press(key_Escape);
        EXPECT_EQ(getTitle(), "Combat Information");
    });
}

TEST_F(CombatInfoTest, HullListWithoutAFittingHull)
{
    GClassicVcrDatabase db(vcrtype_Host);
    VcrRecord record = makeDuel();
    // No hull carries this many beams, so the entry gets hull 0. The list then has no hull to take
    // a picture from and must show the one in the record.
    record.object[0].beam_count = 40;
    record.object[0].picture = 7;
    const GClassicVcrEntry& entry = db.addBattle(record);
    ASSERT_EQ(entry.hull[0], 0);
    inspect(db, 0, 0, [&] {
        EXPECT_TRUE(shows("The type of this ship cannot be determined."));
        EXPECT_EQ(getHullList().getCurrentHull(), 0);
        EXPECT_EQ(getHullList().getPicture(), 7);
        EXPECT_TRUE(shows("unknown"));
    });
}

TEST_F(CombatInfoTest, InsertAddsTheShipAfterTheFight)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording();
    GClassicVcrEntry& entry = db->getBattle(0);
    ASSERT_EQ(entry.result, vcrres_Unknown);
    const int id = entry.before.object[0].id;

    // Before the fight, without computing it.
    inspect(*db, 0, 0, [&] { press(km_Shift | key_Insert); });
    // Shift+Insert adds the state before the fight, which the record already contains, so the
    // result must stay unknown.
    EXPECT_EQ(entry.result, vcrres_Unknown);
    ASSERT_EQ(sim_setup.getNumShips(), 1);
    EXPECT_EQ(sim_setup.getShip(0).getId(), id);
    EXPECT_EQ(sim_setup.getShip(0).getDamage(), entry.before.object[0].damage);
    EXPECT_EQ(sim_setup.getShip(0).getHullType(), entry.hull[0]);

    // After it: the same ship, now as the battle left it.
    const int survivor = [&] {
        inspect(*db, 0, 0, [&] {
            press(key_Insert);
            // The box appears only if the ship was destroyed. Handling both endings keeps the test
            // independent of how the battle turns out.
            if (getTitle() == "Add to Simulation") {
                EXPECT_TRUE(shows("did not survive"));
                press(key_Enter);
            }
        });
        return (entry.result & vcrres_LeftDestroyed) == 0;
    }();
    ASSERT_GT(entry.result, 0);
    // Still one ship: the second addition has the same id and must not produce a duplicate.
    ASSERT_EQ(sim_setup.getNumShips(), 1);
    if (survivor) {
        EXPECT_EQ(sim_setup.getShip(0).getDamage(), entry.after.object[0].damage);
    }
}

TEST_F(CombatInfoTest, OddValuesAreRepairedOnTheirWayToTheSimulation)
{
    GClassicVcrDatabase db(vcrtype_Host);
    VcrRecord record = makeDuel();
    // None of these three values exists in the game. The owner becomes NUM_OWNERS, and a weapon of
    // unknown type loses its count as well, so that no ship carries launchers or beams of type 0.
    record.object[0].owner = 200;
    record.object[0].beam_type = 11;
    record.object[0].torpedo_type = 13;
    db.addBattle(record);
    inspect(db, 0, 0, [&] {
        EXPECT_TRUE(shows("unknown"));
        press(km_Shift | key_Insert);
    });
    ASSERT_EQ(sim_setup.getNumShips(), 1);
    const GSimShip& ship = sim_setup.getShip(0);
    EXPECT_EQ(ship.getOwner(), NUM_OWNERS);
    EXPECT_EQ(ship.getBeamType(), 0);
    EXPECT_EQ(ship.getNumBeams(), 0);
    EXPECT_EQ(ship.getTorpedoType(), 0);
    EXPECT_EQ(ship.getNumLaunchers(), 0);
}

TEST_F(CombatInfoTest, PlanetWithoutAFittingSplitIsNotAdded)
{
    GClassicVcrDatabase db(vcrtype_Host);
    VcrRecord record = makePlanetBattle(60, 40, 10, 7);
    record.object[1].bays = 50; // neither the planet's own bays nor those with a starbase
    db.addBattle(record);
    inspect(db, 0, 1, [&] {
        EXPECT_TRUE(shows("impossible"));
        press(km_Shift | key_Insert);
        EXPECT_EQ(getTitle(), "Add to Simulation");
        // The planet must be refused with an explanation, and not be added with made-up equipment.
        EXPECT_TRUE(shows("I was unable to figure out this planet's equipment."));
        press(key_Enter);
        // After the fight it is the same planet, unless it did not survive.
        press(key_Insert);
        // Only the title is checked, because the text depends on whether the planet survived.
        // Either way nothing may be added.
        EXPECT_EQ(getTitle(), "Add to Simulation");
        press(key_Enter);
    });
    EXPECT_FALSE(sim_setup.hasPlanet());
}

TEST_F(CombatInfoTest, PlanetIsAddedWithItsStarbase)
{
    GClassicVcrDatabase db(vcrtype_Host);
    db.addBattle(makePlanetBattle(60, 80, 25, 7));
    inspect(db, 0, 1, [&] { press(km_Shift | key_Insert); });
    ASSERT_TRUE(sim_setup.hasPlanet());
    const GSimPlanet& planet = sim_setup.getPlanet();
    EXPECT_TRUE(planet.hasBase());
    EXPECT_EQ(planet.getBaseBeamTech(), 7);
    // The record does not fix how the sum of 140 is divided between planet and starbase, so the
    // test does not insist on exactly 60.
    EXPECT_GE(planet.getDefense(), 60);
    EXPECT_EQ(planet.getFriendlyCode(), "ATT");
}

} // namespace
