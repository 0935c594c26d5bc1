#include "game/sim/fleet-cost.h"

#include "support/game/scoped-game.h"
#include "support/sim/setups.h"

#include <gtest/gtest.h>

namespace {

class FleetCost : public testing::Test {
protected:
    FleetCost()
    {
        game.loadWithConfig(PRICED_FLEET_CONFIG);
        fleet = makePricedFleet();
    }

    ScopedGame game;
    GSimState fleet;
};

GCost cost(const char* text)
{
    return GCost::fromString(text);
}

// The parts of makePricedFleet(), from the prices of a SmallShipList and PRICED_FLEET_CONFIG:
//
// Lancer     hull T55 D22 M11 $110; 4 beams of type 3 at T3 D6 M9 $30 = T12 D24 M36 $120;
//            2 launchers of type 2 at T2 D4 M6 $40 = T4 D8 M12 $80; 10 torpedoes at T1 D1 M1 $4 = T10 D10 M10 $40;
//            2 engines of type 5 at T5 D10 M15 $150 = T10 D20 M30 $300
// Roost      hull T50 D20 M10 $100; 2 beams of type 1 at T1 D2 M3 $10 = T2 D4 M6 $20;
//            20 fighters at T3 M2 S5 = T60 M40 S100, or at T3 M2 $100 = T60 M40 $2000;
//            2 engines of type 1 at T1 D2 M3 $30 = T2 D4 M6 $60
// Planet     50 posts at $10 S1 = $500 S50
// Starbase   T400 D100 M300 $900; 100 posts at D1 $10 = D100 $1000; 10 fighters = T30 M20 S50 or T30 M20 $1000;
//            5 torpedoes of type 1 at T1 D1 M1 $2 and 2 of type 3 at T1 D1 M1 $6 = T7 D7 M7 $22;
//            beam tech 4 = $600, torpedo tech 3 = $300
TEST_F(FleetCost, AddsUpWhatTheOptionsInclude)
{
    const struct {
        const char* change;
        void (*apply)(FleetCostOptions&, GSimMode&);
        const char *lancer, *roost, *planet, *starbase;
    } cases[] = {
        {"defaults", [](FleetCostOptions&, GSimMode&) {}, "T81 D64 M69 $350", "T112 D24 M56 $120 S100", "$500 S50",
         "T437 D207 M327 $1922 S50"},
        {"no fighters", [](FleetCostOptions& o, GSimMode&) { o.fighter_cost = fp_None; }, "T81 D64 M69 $350",
         "T52 D24 M16 $120", "$500 S50", "T407 D207 M307 $1922"},
        {"fighters as a base builds them", [](FleetCostOptions& o, GSimMode&) { o.fighter_cost = fp_Base; },
         "T81 D64 M69 $350", "T112 D24 M56 $2120", "$500 S50", "T437 D207 M327 $2922"},
        {"no torpedoes", [](FleetCostOptions& o, GSimMode&) { o.include_torpedoes = false; }, "T71 D54 M59 $310",
         "T112 D24 M56 $120 S100", "$500 S50", "T430 D200 M320 $1900 S50"},
        {"engines", [](FleetCostOptions& o, GSimMode&) { o.include_engines = true; }, "T91 D84 M99 $650",
         "T114 D28 M62 $180 S100", "$500 S50", "T437 D207 M327 $1922 S50"},
        {"no planet defense", [](FleetCostOptions& o, GSimMode&) { o.include_planet_defense = false; },
         "T81 D64 M69 $350", "T112 D24 M56 $120 S100", "", "T437 D207 M327 $1922 S50"},
        {"no starbase", [](FleetCostOptions& o, GSimMode&) { o.include_starbase = false; }, "T81 D64 M69 $350",
         "T112 D24 M56 $120 S100", "$500 S50", ""},
        {"tech levels", [](FleetCostOptions& o, GSimMode&) { o.include_tech_levels = true; }, "T81 D64 M69 $350",
         "T112 D24 M56 $120 S100", "$500 S50", "T437 D207 M327 $2822 S50"},
        {"only tech levels",
         [](FleetCostOptions& o, GSimMode&) {
             o.include_starbase = false;
             o.include_tech_levels = true;
         },
         "T81 D64 M69 $350", "T112 D24 M56 $120 S100", "$500 S50", "$900"},
        {"Host, where planets have no launchers",
         [](FleetCostOptions& o, GSimMode& mode) {
             o.include_tech_levels = true;
             mode = sm_Host;
         },
         "T81 D64 M69 $350", "T112 D24 M56 $120 S100", "$500 S50", "T430 D200 M320 $2500 S50"},
        {"by team", [](FleetCostOptions& o, GSimMode&) { o.by_team = true; }, "T81 D64 M69 $350",
         "T112 D24 M56 $120 S100", "$500 S50", "T437 D207 M327 $1922 S50"},
    };
    for (const auto& c : cases) {
        FleetCostOptions options;
        GSimMode mode = sm_Dravn4;
        c.apply(options, mode);
        EXPECT_EQ(getShipCost(fleet.getShip(0), options), cost(c.lancer)) << c.change;
        EXPECT_EQ(getShipCost(fleet.getShip(1), options), cost(c.roost)) << c.change;
        EXPECT_EQ(getPlanetDefenseCost(fleet.getPlanet(), options), cost(c.planet)) << c.change;
        EXPECT_EQ(getStarbaseCost(fleet.getPlanet(), options, mode), cost(c.starbase)) << c.change;
    }
}

TEST_F(FleetCost, StarbaseTorpedoesNeedTubes)
{
    game.loadWithConfig(std::string(PRICED_FLEET_CONFIG) + "PlanetsHaveTubes = No\n");
    FleetCostOptions options;
    options.include_tech_levels = true;
    EXPECT_EQ(getStarbaseCost(fleet.getPlanet(), options, sm_Dravn4), cost("T430 D200 M320 $2500 S50"));
}

TEST_F(FleetCost, LeavesOutWhatTheShipListLacks)
{
    GSimShip& lancer = fleet.getShip(0);
    FleetCostOptions options;
    options.include_engines = true;

    // A hull beyond the ship list is a custom ship: no hull and no engines.
    lancer.setHullType(500);
    EXPECT_EQ(getShipCost(lancer, options), cost("T26 D42 M58 $240"));

    lancer.setBeamType(15);
    lancer.setTorpedoType(12);
    EXPECT_EQ(getShipCost(lancer, options), cost(""));

    // A torpedo ship is never charged for fighters, even with bays.
    GSimShip& roost = fleet.getShip(1);
    roost.setTorpedoType(2);
    roost.setNumLaunchers(1);
    roost.setAmmo(3);
    EXPECT_EQ(getShipCost(roost, FleetCostOptions()), cost("T57 D31 M25 $172"));
}

TEST_F(FleetCost, PricesAStarbaseOnlyWhereThereIsOne)
{
    fleet.getPlanet().setBaseBeamTech(0);
    FleetCostOptions options;
    options.include_tech_levels = true;
    EXPECT_TRUE(getStarbaseCost(fleet.getPlanet(), options, sm_Dravn4).isZero());

    fleet.getPlanet().setBaseBeamTech(1);
    fleet.getPlanet().setBaseTorpedoTech(1);
    options.include_starbase = false;
    options.include_torpedoes = false;
    EXPECT_TRUE(getStarbaseCost(fleet.getPlanet(), options, sm_Dravn4).isZero());
}

} // namespace
