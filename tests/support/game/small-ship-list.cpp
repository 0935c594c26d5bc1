/*
 * Builds a small ship list from formulas and a hull table, and writes it out as game files. The
 * constructor fills the record vectors by number, so the record of type n is at index n - 1. A
 * test can then change them, because nothing is packed until writeTo, which turns each collection
 * into bytes and stores it under its file name. The race names are not held in the object: writeTo
 * makes them afresh from the player numbers.
 */
#include "support/game/small-ship-list.h"

#include "game/component-layouts.h"
#include "game/game-text.h"
#include "game/race-names.h"
#include "io/memory-stream.h"
#include "support/base/temp-dir.h"
#include "tolvek/format.h"

namespace {

// The order of the rows gives the hull numbers, so it must match SmallHull: the first row becomes
// hull 1, hull_Skiff. A new row belongs at the end, or the later hulls change their numbers.
constexpr struct HullRow {
    const char* name;
    int16_t mass, crew, engines, cargo, beams, launchers, bays;
} HULLS[] = {
    {"Skiff", 30, 10, 1, 20, 1, 0, 0},           {"Barge", 120, 40, 2, 800, 0, 0, 0},
    {"Picket", 60, 90, 1, 40, 2, 1, 0},          {"Lancer", 110, 180, 2, 80, 4, 2, 0},
    {"Lancer Heavy", 190, 320, 2, 160, 6, 4, 0}, {"Bastion", 450, 700, 4, 300, 8, 8, 0},
    {"Colossus", 850, 1500, 6, 400, 10, 10, 0},  {"Roost", 100, 150, 2, 60, 2, 0, 2},
    {"Aviary", 400, 600, 4, 150, 5, 0, 6},       {"Great Aviary", 900, 1800, 6, 300, 10, 0, 10},
    {"Flare", 150, 200, 2, 50, 10, 0, 0},        {"Anvil", 250, 1, 1, 0, 0, 0, 0},
};

// Braced initialisation refuses an int that is not a constant where an int16_t is wanted, hence
// the explicit cast. It checks no range, so the formulas must stay below 32768.
int16_t word(int value)
{
    return static_cast<int16_t>(value);
}

GCostRecord makeCost(int money, int n)
{
    return {word(money), word(n), word(2 * n), word(3 * n)};
}

GBeamRecord makeBeam(int n)
{
    GBeamRecord beam{{}, makeCost(10 * n, n), word(n), word(n), word(3 * n), word(4 * n)};
    setGameText(beam.name, strFormat("Beam %d", n));
    return beam;
}

GTorpedoRecord makeTorpedo(int n)
{
    GTorpedoRecord torpedo{{}, word(2 * n), makeCost(20 * n, n), word(n + 1), word(n), word(5 * n), word(6 * n)};
    setGameText(torpedo.name, strFormat("Torpedo %d", n));
    return torpedo;
}

GEngineRecord makeEngine(int n)
{
    GEngineRecord engine{{}, makeCost(30 * n, n), word(n), {}};
    setGameText(engine.name, strFormat("Engine %d", n));
    for (int warp = 1; warp <= MAX_WARP; ++warp) {
        // The factor grows with the square of the speed and is five times as high beyond the
        // engine's own warp. Engine 3 gets 100 * 9 = 900 at warp 3, but 500 * 16 = 8000 at warp 4.
        engine.fuel_factors[warp - 1] = (warp <= n ? 100 : 500) * warp * warp;
    }
    return engine;
}

GHullRecord makeHull(int n, const HullRow& row)
{
    GHullRecord hull{};
    setGameText(hull.name, row.name);
    hull.picture = word(10 + n);
    // The minerals and the tech level follow from the mass by whole-number division. The Skiff's
    // mass of 30 gives 15, 6 and 3 and tech 1 + 0 = 1; the Great Aviary's 900 gives tech 10.
    hull.tritanium = word(row.mass / 2);
    hull.duranium = word(row.mass / 5);
    hull.molybdenum = word(row.mass / 10);
    hull.money = row.mass;
    hull.max_fuel = word(50 * n);
    hull.max_crew = row.crew;
    hull.num_engines = row.engines;
    hull.mass = row.mass;
    hull.tech_level = word(1 + row.mass / 100);
    hull.max_cargo = row.cargo;
    hull.num_bays = row.bays;
    hull.max_launchers = row.launchers;
    hull.max_beams = row.beams;
    return hull;
}

std::string contentOf(const MemoryStream& stream)
{
    return std::string(stream.getContent().view());
}

// Joins the records in order, with no count or separator added between them, so a record's place
// in the file is what gives its number.
template <typename Records>
std::string packAll(const Records& records)
{
    MemoryStream stream;
    for (const auto& record : records) {
        writeRecord(stream, record);
    }
    return contentOf(stream);
}

std::string makeRaceNameFile()
{
    GRaceNames names;
    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        names.setShortName(player, strFormat("Race %d", player));
        names.setLongName(player, strFormat("The Realm of Race %d", player));
        names.setAdjectiveName(player, strFormat("Racial %d", player));
    }
    MemoryStream stream;
    names.save(stream);
    return contentOf(stream);
}

} // namespace

SmallShipList::SmallShipList()
{
    for (int n = 1; n <= NUM_BEAMS; ++n) {
        beams.push_back(makeBeam(n));
    }
    for (int n = 1; n <= NUM_TORPS; ++n) {
        torpedoes.push_back(makeTorpedo(n));
    }
    for (int n = 1; n <= NUM_ENGINES; ++n) {
        engines.push_back(makeEngine(n));
    }
    for (const HullRow& row : HULLS) {
        // The size before the push is the number of hulls so far, so adding 1 gives the new hull
        // its number, counted from 1.
        hulls.push_back(makeHull(static_cast<int>(hulls.size()) + 1, row));
    }
    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        // Player p needs hull p + 1, so the table must have at least one hull more than there are
        // players.
        truehull[player - 1] = {word(player), word(player + 1)};
    }
}

void SmallShipList::writeTo(const TempDir& folder) const
{
    folder.write("beamspec.dat", packAll(beams));
    folder.write("torpspec.dat", packAll(torpedoes));
    folder.write("engspec.dat", packAll(engines));
    folder.write("hullspec.dat", packAll(hulls));
    folder.write("truehull.dat", packAll(truehull));
    folder.write("race.nm", makeRaceNameFile());
}
