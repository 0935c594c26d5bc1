/*
 * Runs the planet formulas on worked examples under Host or Dravn rules. A case pairs a formula
 * with its result: the formula fills a new planet, adding natives or minerals where it needs them,
 * and returns one number. The rules come from the global host_version and the rates from the
 * global config, which the fixture loads before a test begins. The other tests cover the happiness
 * that is required, planets of which nothing is known, and clan counts that are huge or negative.
 */
#include "game/univ/planet-formulas.h"

#include "game/config.h"
#include "game/host-version.h"
#include "game/univ/planet.h"
#include "support/game/scoped-game.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

enum Rules { Host, Dravn };

/// The natives of the examples pay at half the colonists' rate, where the rules let them.
class PlanetFormulas : public testing::Test {
protected:
    // Matters to the native taxes below: Host ignores the 50, Dravn takes half because of it.
    PlanetFormulas() { game.loadWithConfig("NativeTaxRate = 50"); }

    /// Player 3 has plain rules, a tax rate of 100 and a mining rate of 100.
    static void makeColony(GPlanet& planet, int clans, int temperature)
    {
        planet.setOwner(3);
        planet.setColonists(clans);
        planet.setTemperature(static_cast<int16_t>(temperature));
    }

    static void addNatives(GPlanet& planet, int race, int government, int clans)
    {
        planet.setNativeRace(static_cast<int16_t>(race));
        planet.setNativeGovernment(static_cast<int16_t>(government));
        planet.setNatives(clans);
    }

    ScopedGame game;
};

TEST_F(PlanetFormulas, WorkedExamplesUnderBothRules)
{
    using Formula = std::function<int(GPlanet&)>;
    // Makes a formula that sets up the colony and then runs the given one on it. It captures by
    // value, since the table keeps the result after the arguments of this call are gone.
    const auto colony = [](int clans, int temperature, const Formula& formula) -> Formula {
        return [=](GPlanet& planet) {
            makeColony(planet, clans, temperature);
            return formula(planet);
        };
    };
    // Buildings grow with the root of the clans beyond a base: 200 + root of 800 = 228 mines, 100
    // + root of 900 = 130 factories, 50 + root of 950 = 81 defense. Below the base the clans
    // themselves are the limit, as with 150. Tax is clans * rate / 1000, so 2500 clans at 1 owe
    // 2.5, which makes 2 for Host and 3 for Dravn. A temperature of 80 costs these 100 clans a
    // point of happiness under Dravn but none under Host.
    const struct {
        const char* name;
        Rules rules;
        Formula formula;
        int expected;
    } cases[] = {
        {"mines for 1000 clans", Host, colony(1000, 50, [](auto& p) { return getMaxBuildings(p, bt_Mines, 1000); }),
         228},
        {"factories for 1000 clans", Dravn,
         colony(1000, 50, [](auto& p) { return getMaxBuildings(p, bt_Factories, 1000); }), 130},
        {"defense for 1000 clans", Host, colony(1000, 50, [](auto& p) { return getMaxBuildings(p, bt_Defense, 1000); }),
         81},
        {"mines for 150 clans", Host, colony(150, 50, [](auto& p) { return getMaxBuildings(p, bt_Mines, 150); }), 150},

        // Host rounds halves to even, Dravn up.
        {"tax of 1500 clans", Host, colony(1500, 50, [](auto& p) { return getColonistTaxIncome(p, 1); }), 2},
        {"tax of 2500 clans", Host, colony(2500, 50, [](auto& p) { return getColonistTaxIncome(p, 1); }), 2},
        {"tax of 3500 clans", Host, colony(3500, 50, [](auto& p) { return getColonistTaxIncome(p, 1); }), 4},
        {"tax of 2500 clans", Dravn, colony(2500, 50, [](auto& p) { return getColonistTaxIncome(p, 1); }), 3},

        {"happiness untaxed", Host, colony(100, 50, [](auto& p) { return getColonistChange(p, 0, 0).get(); }), 9},
        {"happiness untaxed", Dravn, colony(100, 50, [](auto& p) { return getColonistChange(p, 0, 0).get(); }), 9},
        {"happiness taxed", Host, colony(10000, 50, [](auto& p) { return getColonistChange(p, 10, 300).get(); }), 0},
        {"happiness at 80 degrees", Host, colony(100, 80, [](auto& p) { return getColonistChange(p, 0, 0).get(); }), 9},
        {"happiness at 80 degrees", Dravn, colony(100, 80, [](auto& p) { return getColonistChange(p, 0, 0).get(); }),
         8},

        {"natives' happiness", Host,
         colony(100, 50,
                [](auto& p) {
                    addNatives(p, 1, 5, 10000);
                    return getNativeChange(p, 10, 100).get();
                }),
         -2},
        {"Avian natives' happiness", Dravn,
         colony(100, 50,
                [](auto& p) {
                    // Race and rules differ from the case before, and the result is 10 higher.
                    addNatives(p, nr_Avian, 5, 10000);
                    return getNativeChange(p, 10, 100).get();
                }),
         8},

        // Host taxes natives at the colonists' rate; Insectoids pay double.
        {"native taxes", Host,
         colony(100, 50,
                [](auto& p) {
                    // 10000 * 10 / 1000 = 100, just as colonists would pay.
                    addNatives(p, 1, 5, 10000);
                    return getNativeTaxIncome(p, 10);
                }),
         100},
        {"native taxes", Dravn,
         colony(100, 50,
                [](auto& p) {
                    addNatives(p, 1, 5, 10000);
                    return getNativeTaxIncome(p, 10);
                }),
         50},
        {"Insectoid taxes", Host,
         colony(100, 50,
                [](auto& p) {
                    addNatives(p, nr_Insectoid, 5, 10000);
                    return getNativeTaxIncome(p, 10);
                }),
         200},
        {"native income up to the colonists' cap", Host,
         colony(30, 50,
                [](auto& p) {
                    // The natives owe 100, but 30 clans of colonists collect only 30.
                    // getNativeTaxIncome does not apply this cap: the Insectoids above pay 200
                    // with 100 clans of colonists there.
                    addNatives(p, 1, 5, 10000);
                    return getNativeIncome(p, 10, 5000);
                }),
         30},
        {"Amorphous income", Host,
         colony(1000, 50,
                [](auto& p) {
                    // With 1000 clans the colonists' cap is far away, so the 0 comes from the
                    // race.
                    addNatives(p, nr_Amorphous, 5, 10000);
                    return getNativeIncome(p, 10, 5000);
                }),
         0},

        {"climate at 10 degrees", Host, colony(1, 10, [](auto& p) { return getMaxColonists(p, 3).get(); }), 23},
        {"climate at 50 degrees", Host, colony(1, 50, [](auto& p) { return getMaxColonists(p, 3).get(); }), 100000},
        {"climate at 90 degrees", Host, colony(1, 90, [](auto& p) { return getMaxColonists(p, 3).get(); }), 21},
        {"cold race at 10 degrees", Host, colony(1, 10, [](auto& p) { return getMaxColonists(p, 10).get(); }), 90000},
        {"hot race at 90 degrees", Host, colony(1, 90, [](auto& p) { return getMaxColonists(p, 4).get(); }), 60},
        {"desert race at 90 degrees", Host, colony(1, 90, [](auto& p) { return getMaxColonists(p, 7).get(); }), 90000},
        {"climate at 50 degrees", Dravn, colony(1, 50, [](auto& p) { return getMaxColonists(p, 3).get(); }), 100000},
        {"climate at 90 degrees", Dravn, colony(1, 90, [](auto& p) { return getMaxColonists(p, 3).get(); }), 101},

        {"mining", Host,
         colony(1, 50,
                [](auto& p) {
                    // 35% of 150 is 52.5, which goes to the even 52.
                    p.setOreDensity(el_Tritanium, 35);
                    return getMiningYield(p, el_Tritanium, 150);
                }),
         52},
        {"mining", Dravn,
         colony(1, 50,
                [](auto& p) {
                    // Dravn drops the half here, although it rounds the same half up for taxes.
                    p.setOreDensity(el_Tritanium, 35);
                    return getMiningYield(p, el_Tritanium, 150);
                }),
         52},
        {"Reptilian mining", Host,
         colony(1, 50,
                [](auto& p) {
                    // The doubling follows the rounding: 2 * 52 = 104, where 2 * 52.5 would give
                    // 105.
                    p.setOreDensity(el_Tritanium, 35);
                    addNatives(p, nr_Reptilian, 2, 100);
                    return getMiningYield(p, el_Tritanium, 150);
                }),
         104},

        {"Bovinoid supplies", Host,
         colony(5, 50,
                [](auto& p) {
                    // Packs two results into one number: 1000 clans of natives offer 10 supplies,
                    // counted as hundreds, and 5 clans of colonists limit that to 5.
                    addNatives(p, nr_Bovinoid, 2, 1000);
                    return getBovinoidSupplies(p) * 100 + getBovinoidSuppliesLimited(p);
                }),
         1005},

        {"suggested tax", Host,
         colony(1000, 50,
                [](auto& p) {
                    // makeColony sets neither tax nor happiness, so the case adds both. The
                    // present tax of 1 does not hold the suggestion down.
                    p.setColonistTax(1);
                    p.setColonistHappiness(100);
                    return getSuggestedColonistTax(p, 0).get();
                }),
         13},
        {"suggested tax for Amorphous natives", Dravn,
         colony(1000, 50,
                [](auto& p) {
                    // These natives bring no income at any rate tested here, and no tax is
                    // suggested even at a happiness of 100.
                    addNatives(p, nr_Amorphous, 5, 10000);
                    p.setNativeHappiness(100);
                    return getSuggestedNativeTax(p, 0).get();
                }),
         0},
        {"highest native tax", Host,
         colony(1000, 50,
                [](auto& p) {
                    // The native happiness is left out on purpose of the case: the highest tax is
                    // known without it.
                    addNatives(p, 1, 5, 10000);
                    return getHighestNativeTax(p, 0).get();
                }),
         8},

        {"step at level 50", Host, [](auto&) { return getStepPercentage(50); }, 45},
        {"step at level 95", Host, [](auto&) { return getStepPercentage(95); }, 5},
        {"step at level 60", Dravn, [](auto&) { return getStepPercentage(60); }, 20},
        {"tech level 10", Host, colony(1, 50, [](auto& p) { return getTechLevelCost(p, 10); }), 4500},
    };
    for (const auto& c : cases) {
        // Switches the rules without loading a game, so that the config of the fixture stays in
        // force.
        host_version.kind = c.rules == Dravn ? hk_Dravn : hk_Host;
        // A new planet keeps the natives and minerals of one case out of the next.
        GPlanet planet(1);
        // Some names occur under both rules, so the message has to add which of them failed.
        EXPECT_EQ(c.formula(planet), c.expected) << c.name << (c.rules == Dravn ? " (Dravn)" : " (Host)");
    }
}

TEST_F(PlanetFormulas, RequiredHappinessChange)
{
    // The cases fit a sixth of what is missing to 100, rounded up: 1 / 6 gives 1, 30 / 6 gives 5
    // and 60 / 6 gives 10.
    const struct {
        int happiness, change;
    } cases[] = {{100, 0}, {99, 1}, {70, 5}, {40, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(getRequiredHappinessChange(c.happiness), c.change) << c.happiness;
    }
}

TEST_F(PlanetFormulas, UnknownValuesGiveUnknownResults)
{
    GPlanet planet(1);
    EXPECT_FALSE(getColonistChange(planet, 1, 0).isKnown());
    EXPECT_FALSE(getMaxColonists(planet, 3).isKnown());
    EXPECT_FALSE(getNativeChange(planet).isKnown());
    EXPECT_FALSE(getSuggestedColonistTax(planet, 0).isKnown());
    EXPECT_FALSE(getHighestNativeTax(planet, 0).isKnown());
    // This result is a plain number that cannot say unknown, so it is 0.
    EXPECT_EQ(getBovinoidSupplies(planet), 0);
    // The tax income is a plain number too, but here the caller must make sure that owner and
    // colonists are known, or the program ends. The brackets are escaped because the text is a
    // regular expression.
    EXPECT_DEATH(getColonistTaxIncome(planet, 1), "isOwnerKnown\\(\\) && planet.getColonists\\(\\).isKnown\\(\\)");

    // Without climate limits the temperature does not matter.
    config.ClimateLimitsPopulation.set("No");
    host_version.kind = hk_Dravn;
    // Owner and temperature are still unknown, yet there is an answer, and it exceeds the 100000
    // that the climate allows at 50 degrees.
    EXPECT_EQ(getMaxColonists(planet, 3).get(), 250000);
}

TEST_F(PlanetFormulas, LargeColoniesNeitherOverflowNorTakeRootsOfNothing)
{
    GPlanet planet(1);
    makeColony(planet, 2000000000, 50);
    host_version.kind = hk_Host;
    // 2000000000 * 100 does not fit 32 bits, but the result after the division by 1000 does.
    EXPECT_EQ(getColonistTaxIncome(planet, 100), 200000000);
    // The root of 1999999800 is 44721.4, so the large count must reach the root unharmed.
    EXPECT_EQ(getBuildingLimit(2000000000, 200), 200 + 44721);

    // Reservations may leave fewer than none.
    planet.setColonists(-5);
    // A negative number has no real root, so it must be caught before one is taken. The result is
    // 10, where 100 clans gave 9.
    EXPECT_EQ(getColonistChange(planet, 0, 0).get(), 10);
}

} // namespace
