/*
 * Checks the units, the ship list and the file format of the battle simulator. The fixture loads a
 * game with an empty configuration and offers an empty state, which tests fill through helpers.
 * File tests run in a circle: packSimulation turns a state into bytes, patchWord damages chosen
 * words, load reads them back, and a second packSimulation shows what the reader made of them. The
 * offsets used there rest on the layout that HasTheKnownLayoutAndLoadsAgain pins down, so a change
 * of the format has to begin with that test.
 */
#include "game/sim/setup-file.h"

#include "game/config.h"
#include "game/ship-list.h"
#include "game/sim/file-records.h"
#include "game/sim/game-interface.h"
#include "game/teams.h"
#include "io/memory-stream.h"
#include "support/base/file-problem.h"
#include "support/base/internal-error.h"
#include "support/game/scoped-game.h"
#include "support/sim/setups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

using Numbers = std::vector<int>;

class SimSetup : public testing::Test {
protected:
    SimSetup() { game.loadWithConfig(""); }

    ScopedGame game;
    GSimState state;
};

using SimUnits = SimSetup;
using SimFile = SimSetup;

Numbers getArmament(const GSimShip& ship)
{
    return {ship.getNumBeams(),    ship.getBeamType(), ship.getNumLaunchers(),
            ship.getTorpedoType(), ship.getNumBays(),  ship.getAmmo()};
}

Numbers getIds(const GSimState& state)
{
    Numbers ids;
    for (const GSimShip& ship : state.getShips()) {
        ids.push_back(ship.getId());
    }
    return ids;
}

// Returns true if the reader had to repair a value and false if it took the file as it stood; a
// refused file ends in an exception, whose message begins with the stream's name.
bool load(GSimState& state, const std::string& file)
{
    MemoryStream stream{simple_string(file)};
    stream.setName("f");
    return loadSimulation(state, stream);
}

// Eight bytes of signature and a two-byte count word. This holds for what packSimulation writes;
// the oldest signature has only six bytes.
constexpr size_t HEADER_SIZE = 10;

// Writes the low byte first, so 999, which is 0x03E7, becomes E7 03. Both bytes are replaced:
// where a word holds two one-byte fields, the value must carry both.
void patchWord(std::string& file, size_t offset, int value)
{
    file[offset] = static_cast<char>(value);
    file[offset + 1] = static_cast<char>(value >> 8);
}

/// One ship and a planet in which every field of a file differs from its default.
GSimState makeRichSetup()
{
    GSimState state;
    GSimShip& ship = addSimShip(state, 301, 5, hull_Lancer);
    ship.setFriendlyCode("NT3");
    ship.setDamage(12);
    ship.setShield(34);
    ship.setExperienceLevel(2);
    ship.setBeamType(6);
    ship.setTorpedoType(7);
    ship.setEngineType(8);
    ship.setAggressiveness(9);
    ship.setFlags(sim_Cloaked | sim_Version4);
    ship.setStoredValue1(0x01020304);
    ship.setStoredValue2(-2);
    ship.setInterceptId(77);

    GSimPlanet& planet = addSimPlanet(state, 4, 260, 3);
    planet.setId(55);
    planet.setExperienceLevel(1);
    planet.setBaseTorpedoTech(2);
    planet.setNumBaseTorpedoes(2, 17);
    planet.setNumBaseTorpedoes(10, 18);
    planet.setFlags(sim_Random);
    return state;
}

} // namespace

TEST_F(SimUnits, ANewHullBringsItsEquipment)
{
    GSimShip ship;
    EXPECT_EQ(ship.getName(), "?");
    ship.setHullType(hull_Lancer);
    EXPECT_EQ(getArmament(ship), (Numbers{4, 10, 2, 10, 0, 80}));
    EXPECT_EQ(ship.getCrew(), 180);
    EXPECT_EQ(ship.getMass(), 110);

    ship.setBeamType(3);
    ship.setTorpedoType(4);
    ship.setAmmo(5);
    ship.clearDirty();
    ship.setHullType(hull_Lancer);
    EXPECT_FALSE(ship.isDirty());

    // The rows run in order on one ship, so each starts from what the last one left. A known hull
    // brings its own counts but keeps the beam type; the torpedo type drops to 0 on a hull without
    // launchers. Hull 0 and the unknown 999 keep the equipment: after the Aviary, 999 still shows
    // 5 beams, 6 bays and 150 ammunition.
    const std::pair<int, Numbers> steps[] = {
        {0, {4, 3, 2, 4, 0, 5}},     {hull_Bastion, {8, 3, 8, 4, 0, 300}}, {hull_Aviary, {5, 3, 0, 0, 6, 150}},
        {999, {5, 3, 0, 0, 6, 150}}, {hull_Barge, {0, 3, 0, 0, 0, 0}},
    };
    for (const auto& [hull, armament] : steps) {
        ship.clearDirty();
        ship.setHullType(hull);
        EXPECT_EQ(ship.getHullType(), hull);
        EXPECT_EQ(getArmament(ship), armament) << hull;
        EXPECT_TRUE(ship.isDirty());
    }
}

TEST_F(SimUnits, MatchingTheShipList)
{
    // An Aviary has 5 beams, 6 bays, no launchers and room for 150 ammunition. Fewer beams are
    // allowed, more are not, but a bay too few already fails. Hull 0 passes with the Aviary's
    // equipment still aboard.
    const struct {
        void (GSimShip::*set)(int);
        int value;
        bool matches;
    } cases[] = {
        {&GSimShip::setNumBeams, 1, true},      {&GSimShip::setNumBeams, 6, false},
        {&GSimShip::setNumLaunchers, 1, false}, {&GSimShip::setNumBays, 5, false},
        {&GSimShip::setAmmo, 151, false},       {&GSimShip::setHullType, 0, true},
        {&GSimShip::setHullType, 13, false},    {&GSimShip::setHullType, -1, false},
    };
    addSimShip(state, 1, 1, hull_Skiff);
    state.addShip();
    for (const auto& c : cases) {
        // The reference is to the ship inside the state; with a copy, the setter would not reach
        // the setup being checked.
        GSimShip& ship = state.getShip(1) = makeSimShip(2, 1, hull_Aviary);
        (ship.*c.set)(c.value);
        EXPECT_EQ(state.isMatchingShipList(), c.matches) << &c - cases;
    }
}

TEST_F(SimUnits, FlagsOverrideTheAbilitiesOfTheHull)
{
    getHull(hull_Lancer).changeFunction(hf_Commander, PlayerSet(3), PlayerSet(), true);
    GSimShip ship = makeSimShip(1, 3, hull_Lancer);
    // An ability flag counts only together with its Set flag. Neither Set flag is on here, so the
    // hull decides: Commander for player 3, no full weaponry.
    ship.setFlags(sim_FullWeaponry);
    EXPECT_TRUE(ship.hasAbility(ab_Commander));
    EXPECT_FALSE(ship.hasAbility(ab_FullWeaponry));

    ship.setFlags(sim_CommanderSet | sim_FullWeaponry | sim_FullWeaponrySet);
    EXPECT_FALSE(ship.hasAbility(ab_Commander));
    EXPECT_TRUE(ship.hasHullAbility(ab_Commander));
    EXPECT_TRUE(ship.hasAbility(ab_FullWeaponry));

    EXPECT_FALSE(makeSimShip(1, 5, hull_Lancer).hasAbility(ab_Commander));
    EXPECT_FALSE(makeSimShip(1, 3, 999).hasAbility(ab_Commander));
}

TEST_F(SimUnits, DamageLimitsTheShield)
{
    GSimShip ship = makeSimShip(1, 2, hull_Skiff);
    EXPECT_EQ(ship.getMaxShield(), 100);
    ship.setDamage(60);
    EXPECT_EQ(ship.getMaxShield(), 91);
    config.PlayerRace.setValue(2, 3);
    EXPECT_EQ(ship.getMaxShield(), 40);
}

TEST_F(SimUnits, RandomFriendlyCodes)
{
    // Bit 0x01 turns randomizing on, and 0x02, 0x04 and 0x08 pick the first, second and third
    // character. 0x0B is 1 + 2 + 8, so the outer two change; 0x01 alone changes the whole code,
    // and 0x0E lacks 0x01 and changes nothing.
    const std::pair<int, const char*> cases[] = {{0x01, "###"}, {0x0B, "#b#"}, {0x05, "a#c"}, {0x0E, "abc"}};
    state.addShip();
    state.addPlanet();
    for (GSimObject* unit : std::initializer_list<GSimObject*>{&state.getShip(0), &state.getPlanet()}) {
        for (const auto& [flags, pattern] : cases) {
            unit->setFriendlyCode("abc");
            unit->setFlags(flags | sim_Deactivated);
            state.randomizeFriendlyCodes();
            simple_string code = unit->getFriendlyCode();
            std::ranges::replace_if(code, isdigit, '#');
            EXPECT_EQ(code, pattern);
        }
    }

    GSimShip ship;
    ship.setFlags(sim_Cloaked | sim_RandomDigit2);
    ship.setFriendlyCode("#1#");
    // Each # becomes a digit bit, so #1# gives 0x01 + 0x02 + 0x08 = 0x0B and the old bit for digit
    // 2 goes. Without a # the call returns false and clears the random bits, but sim_Cloaked
    // stays.
    EXPECT_TRUE(ship.setRandomFromFriendlyCode());
    EXPECT_EQ(ship.getFlags(), sim_Cloaked | 0x0B);
    ship.setFriendlyCode("12");
    EXPECT_FALSE(ship.setRandomFromFriendlyCode());
    EXPECT_EQ(ship.getFlags(), sim_Cloaked);
}

TEST_F(SimUnits, TheTorpedoStockConvertsByTheCostOfTorpedoes)
{
    SmallShipList list;
    // The array counts from 0 and torpedo types from 1, so this makes type 5 free, a cost that
    // cannot be divided by. The fixture has already loaded the game, so the changed list needs
    // another load.
    list.torpedoes[4].torpedo_money = 0;
    list.writeTo(game.specs);
    game.load();

    GSimPlanet planet;
    planet.setNumBaseTorpedoes(1, 10);
    planet.setNumBaseTorpedoes(10, 1);
    EXPECT_EQ(planet.getBaseTorpedoesAsType(3), 6U);
    EXPECT_EQ(planet.getBaseTorpedoesAsType(5), 40U);
    EXPECT_INTERNAL_ERROR(planet.getNumBaseTorpedoes(11), "tech > 0 && tech <= NUM_TORPS");
}

TEST_F(SimSetup, EditingTheListOfShips)
{
    state = makeSimFleets(2);
    // The clone lands right behind its original, so the ids go from 1, 2, 3, 4 to 1, 7, 2, 3, 4.
    // The swap gives 4, 7, 2, 3, 1, and removing index 2 takes out id 2.
    state.cloneShip(0, 7);
    EXPECT_EQ(state.getShip(1).getName(), "Ship 7");
    EXPECT_EQ(state.getShip(1).getHullType(), hull_Bastion);
    state.swapShips(0, 4);
    state.removeShip(2);
    EXPECT_EQ(getIds(state), (Numbers{4, 7, 3, 1}));

    EXPECT_EQ(state.findShipById(3), &state.getShip(2));
    EXPECT_EQ(state.findShipById(2), nullptr);
    // An index search that fails returns the number of ships, here 4, where findShipById returns
    // null.
    EXPECT_EQ(state.findIndexById(2), 4);
    EXPECT_EQ(state.getIndexOfShip(state.getShip(3)), 3);
    EXPECT_EQ(state.getIndexOfShip(GSimShip()), 4);
    EXPECT_EQ(state.findUnusedShipId(), 2);
    EXPECT_INTERNAL_ERROR(state.getShip(4), "sid >= 0 && sid < ships.size()");
    EXPECT_INTERNAL_ERROR(state.getPlanet(), "has_planet");
}

TEST_F(SimSetup, ListenersHearOfEachChangeOnce)
{
    std::string heard;
    state.sig_structure_change.add([&] { heard += "S"; });
    state.sig_planet_change.add([&] { heard += "P"; });
    state.sig_ship_change.add([&](int index) { heard += std::to_string(index); });
    const auto notify = [&] {
        state.notifyListeners();
        return std::exchange(heard, "");
    };

    state.addShip();
    state.getShip(state.addShip()).setId(2);
    addSimPlanet(state, 1, 50);
    // Three additions make one S. Only ship 1 is reported, because setId changed it; ship 0 was
    // merely added.
    EXPECT_EQ(notify(), "SP1");
    state.removeShip(2);
    EXPECT_EQ(notify(), "");
    state.addPlanet();
    EXPECT_EQ(notify(), "P");
    EXPECT_EQ(state.getPlanet().getDefense(), 10);

    // Listeners are not copied with the state, and swap exchanges the contents but leaves the
    // listeners in place. So they hear nothing of the copy's lost planet until the swap brings
    // that change into state.
    GSimState copy(state);
    copy.removePlanet();
    copy.notifyListeners();
    EXPECT_EQ(notify(), "");
    state.swap(copy);
    EXPECT_EQ(notify(), "S");
    EXPECT_FALSE(state.hasPlanet());
    EXPECT_TRUE(copy.hasPlanet());
}

TEST_F(SimSetup, OptionsFollowTheViewpointAndTheTeams)
{
    game.loadWithConfig("AllowEngineShieldBonus = Yes\nEngineShieldBonusRate = 10,20,30");
    setViewpointPlayer(2, 0);
    // Player 5 is given no team here and still ends up allied with 3, so a player starts in the
    // team of his own number. Players 4 and 6 share team 0, which makes no allies. Player 12 is in
    // team 5 as well, but does not appear in the rows.
    for (const auto& [player, team] : {std::pair(3, 5), {4, 0}, {6, 0}, {12, 5}}) {
        setPlayerTeam(player, team);
    }
    GSimOptions options;
    options.seed_control = true;
    options.enemy_settings.set(1, 2, true);
    options.initFromConfig(sm_Vusk);
    setViewpointPlayer(0, 0);

    EXPECT_EQ(options.engine_shield_bonus, 20);
    EXPECT_FALSE(options.seed_control);
    EXPECT_FALSE(options.enemy_settings.get(1, 2));
    EXPECT_EQ(options.alliance_settings.getRow(3), PlayerSet(5));
    EXPECT_EQ(options.alliance_settings.getRow(5), PlayerSet(3));
    EXPECT_TRUE(options.alliance_settings.getRow(4).empty());
}

TEST(SimGameInterface, WithoutAGameAPlanetIsNamedByItsId)
{
    EXPECT_EQ(GSimulatorNullInterface().getPlanetName(123), "Planet #123");
}

TEST_F(SimFile, HasTheKnownLayoutAndLoadsAgain)
{
    using namespace std::string_literals;
    const std::string file = "ZVbsim3\x1A\x01\x80"
                             "Ship 301            \x0C\0\xB4\0\x2D\x01\x05\0\0\0\x06\0\x04\x02\0\0\x07\0\x50\0\x02\0"
                             "\x08\0\x04\0\x22\0NT3\x09\0\x6E\0\x30\0\x04\x03\x02\x01\xFE\xFF\x4D\0"
                             "\0\0\x11\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x12\0\0\0\0\0\x37\0\x04\0\0\0\x03\0\0\x01\x14\0"
                             "\0\0\0\0\x02\0\x64\0\x04\x01\x64\0ATT\xFF\xFF\0\0\x01\0\0\0\0\0\0\0\0\0"s;
    EXPECT_EQ(packSimulation(makeRichSetup()), file);
    EXPECT_FALSE(load(state, file));
    EXPECT_EQ(packSimulation(state), file);
    EXPECT_EQ(state.getPlanet().getName(), "Planet");
}

TEST_F(SimFile, Version4IsWrittenOnlyWhenNeeded)
{
    state = makeSimFleets(1);
    // Character 6 is the version digit. The form is chosen for the whole file at each call: one
    // intercept id, or sim_Version4 on the planet, lengthens the other record from 57 to 65 bytes
    // too, and once it is gone the short form returns.
    const auto expectForm = [&](char digit, size_t records_size) {
        EXPECT_EQ(packSimulation(state)[6], digit);
        EXPECT_EQ(packSimulation(state).size(), HEADER_SIZE + records_size);
    };
    expectForm('2', 2 * 57);
    state.getShip(0).setInterceptId(2);
    expectForm('3', 2 * 65);
    state.removeShip(0);
    addSimPlanet(state, 1, 1).setFlags(sim_Version4);
    expectForm('3', 2 * 65);
    state.removePlanet();
    expectForm('2', 57);
}

TEST_F(SimFile, OlderVersionsLackTheLaterFields)
{
    // The index of a row is the version. A field that the version lacks gets a default when read:
    // -1 for aggressiveness, 100 for mass instead of the Lancer's 110. Version 1 has records no
    // longer than version 0, but adds the torpedoes of type 10.
    const struct {
        const char* signature;
        size_t size;
        Numbers expected; // Aggressiveness, mass, flags, intercept, and the torpedoes of types 2 and 10.
    } versions[] = {
        {"ZVsim\x1A", 51, {-1, 100, 0, 0, 17, 0}},
        {"ZVbsim0?", 53, {9, 100, 0, 0, 17, 0}},
        {"ZVbsim1\x1A", 53, {9, 100, 0, 0, 17, 18}},
        {"ZVbsim2\x1A", 57, {9, 110, sim_Cloaked, 0, 17, 18}},
        {"ZVbsim3\x1A", 65, {9, 110, sim_Cloaked | sim_Version4, 77, 17, 18}},
    };
    const GSimState rich = makeRichSetup();
    for (int version = 0; version < std::ssize(versions); ++version) {
        const auto& v = versions[version];
        GSimPlanetRecord record;
        rich.getPlanet().writeRecord(record, version);
        uint8_t planet_bytes[PACKED_SIZE<GSimPlanetRecord>];
        packRecord(planet_bytes, record);
        // The ship's record can simply be cut to the older size, as the later fields stand at its
        // end; the planet's record is first written for the version. The piece taken from the
        // newest file starts two bytes before the records, to include the count word.
        const std::string file = v.signature + packSimulation(rich).substr(HEADER_SIZE - 2, 2 + v.size)
                                 + std::string(planet_bytes, planet_bytes + v.size);

        GSimState loaded;
        EXPECT_FALSE(load(loaded, file));
        const GSimShip& ship = loaded.getShip(0);
        const GSimPlanet& planet = loaded.getPlanet();
        EXPECT_EQ((Numbers{ship.getAggressiveness(), ship.getMass(), ship.getFlags(), ship.getInterceptId(),
                           planet.getNumBaseTorpedoes(2), planet.getNumBaseTorpedoes(10)}),
                  v.expected)
            << version;
    }
}

TEST_F(SimFile, OtherFilesAreRefused)
{
    const std::string whole = packSimulation(makeRichSetup());
    const struct {
        std::string file;
        bool has_signature;
        const char* problem;
    } cases[] = {
        {"ZVbsi", false, "f: File is too short"},
        {"ZVsim!and more", false, "f: File is missing signature."},
        {"ZVbsim4\x1A..", true, "f: File has an unsupported version."},
        {"ZVbsim/\x1A..", true, "f: File has an unsupported version."},
        {"ZVsim\x1A", true, "f: File is too short"},
        {whole.substr(0, whole.size() - 1), true, "f: File is too short"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileProblemOf<FileFormatException>([&] { load(state, c.file); }), c.problem);
        MemoryStream stream{simple_string(c.file)};
        EXPECT_EQ(hasSimulationSignature(stream), c.has_signature) << c.file;
        EXPECT_EQ(stream.getPos(), 0);
    }
}

TEST_F(SimFile, ValuesOutOfRangeAreRepaired)
{
    constexpr size_t SHIP = HEADER_SIZE;
    constexpr size_t PLANET = SHIP + 65;
    // Some values go to the nearest bound, as damage 151 to 150, others to a fixed value, as
    // defense 1001 to 0 or engine 0 to 9. The word at SHIP + 32 holds the level above the number
    // of beams: 0x02C8 is level 2 with 200 beams and becomes 0x0214, level 2 with 20.
    const struct {
        size_t offset;
        int stored, repaired;
        size_t cleared = 0; // A count that goes with its type.
    } cases[] = {
        {SHIP + 20, 151, 150},         // damage
        {SHIP + 22, -1, 0},            // crew
        {SHIP + 26, 0xF0, 12},         // owner
        {SHIP + 30, 11, 0, SHIP + 32}, // beam type
        {SHIP + 32, 0x02C8, 0x0214},   // beams
        {SHIP + 32, 0x0B04, 0x0A04},   // level
        {SHIP + 34, 51, 50},           // bays
        {SHIP + 36, 0, 0, SHIP + 40},  // torpedo type
        {SHIP + 38, -5, 0},            // ammunition
        {SHIP + 40, 21, 20},           // launchers
        {SHIP + 42, 0, 9},             // engine
        {SHIP + 46, 101, 100},         // shield
        {SHIP + 53, -1, 1},            // mass
        {PLANET + 4, -1, 0},           // torpedoes
        {PLANET + 26, 13, 12},         // owner
        {PLANET + 30, 11, 0},          // beam tech
        {PLANET + 32, 0xFF00, 0x0A00}, // level
        {PLANET + 34, -1, 0},          // fighters
        {PLANET + 40, 12, 1},          // torpedo tech
        {PLANET + 42, 201, 0},         // starbase defense
        {PLANET + 44, 1001, 0},        // defense
    };
    for (const auto& c : cases) {
        std::string file = packSimulation(makeRichSetup());
        patchWord(file, c.offset, c.stored);
        GSimState loaded;
        EXPECT_TRUE(load(loaded, file)) << c.offset;

        patchWord(file, c.offset, c.repaired);
        // A weapon without a valid type loses its count. Only the low byte is cleared, because the
        // level sits above the number of beams. Offset 0 lies in the signature and so can stand
        // for none.
        if (c.cleared != 0) {
            file[c.cleared] = 0;
        }
        EXPECT_EQ(packSimulation(loaded), file) << c.offset;
    }
}

TEST_F(SimFile, ADamagedFileRunsInEveryMode)
{
    GSimState original = makeSimFleets(2);
    original.getShip(3).setOwner(0);
    addSimPlanet(original, 6, 100, 5);
    std::string file = packSimulation(original);
    // The hull number 999 is kept although no such hull exists; the owner 99 and the 200 beams are
    // what load repairs.
    patchWord(file, HEADER_SIZE + 44, 999);
    patchWord(file, HEADER_SIZE + 26, 99);
    patchWord(file, HEADER_SIZE + 32, 200);

    EXPECT_TRUE(load(state, file));
    EXPECT_FALSE(state.isMatchingShipList());
    EXPECT_EQ(state.getShip(0).getHullType(), 999);
    EXPECT_EQ(state.getShip(0).getHull(), nullptr);
    for (int mode = 0; mode < NUM_SIM_MODES; ++mode) {
        // Each mode gets a copy, as simulate changes the state it is given. The ship of unknown
        // hull must fight, the one without an owner must not.
        GSimState after(state);
        simulate(after, makeSimOptions(static_cast<GSimMode>(mode)));
        EXPECT_GT(after.getShip(0).stat_fights, 0) << mode;
        EXPECT_EQ(after.getShip(3).stat_fights, 0) << mode;
    }
}
