/*
 * Checks hull functions from their definitions through their assignment to hulls down to the lists
 * shown for a player. The first tests work on lists and definitions built by hand. The
 * HullFunctions fixture instead writes definition and assignment files, loads a whole game, and
 * asks the global hulls who has which function. Several sources add up in such a load: the host
 * configuration, the standard hulls of the definitions, and the assignment file, whose lines act
 * in order on the hull, function and level selected so far.
 */
#include "game/hull-function.h"

#include "game/config.h"
#include "game/host-version.h"
#include "game/hull-function-assignment-reader.h"
#include "game/hull-function-definitions.h"
#include "game/hull-function-list.h"
#include "game/racial-abilities.h"
#include "game/ship-list.h"
#include "io/memory-stream.h"
#include "support/base/console-capture.h"
#include "support/game/scoped-game.h"
#include "tolvek/format.h"

#include <gtest/gtest.h>

namespace {

using Lines = ConsoleCapture::Lines;

constexpr char EVERYBODY[] = "1 2 3 4 5 6 7 8 9 10 11";
constexpr auto SHIP = GHullFunction::AssignedToShip;
constexpr auto HULL = GHullFunction::AssignedToHull;
constexpr auto RACE = GHullFunction::AssignedToRace;

PlayerSet players(const char* numbers)
{
    return parsePlayerNumberList(numbers);
}

GHullFunction makeFunction(int id, GHullFunction::Kind kind, const char* numbers, LevelSet levels = ALL_LEVELS)
{
    GHullFunction function(id, levels);
    function.setKind(kind);
    function.setPlayers(players(numbers));
    return function;
}

/// Such as "7 hull (1 2), 9@2 race (3)", where 2 is the lowest level.
simple_string describe(const GHullFunctionList& list)
{
    // Indexed by the kind of a function, so the order must match the values of
    // GHullFunction::Kind.
    constexpr const char* KINDS[] = {"ship", "hull", "race"};
    simple_string text;
    for (const GHullFunction& f : list) {
        // The numbers in %2$d and %3$s count arguments from 0, so they mean the level and the
        // kind. The part with @ is left out when the lowest level is 0, which is why "7 hull"
        // stands for a function without a lower limit.
        text += strFormat("%s%d%!d%!0{@%2$d%} %3$s (%s)", text.empty() ? "" : ", ", f.getBasicFunctionId(),
                          getLowestLevel(f.getLevels()), KINDS[f.getKind()], formatPlayerNumberList(f.getPlayers()));
    }
    return text;
}

GHullFunctionList makeList(const std::vector<GHullFunction>& functions)
{
    GHullFunctionList list;
    for (const GHullFunction& function : functions) {
        list.add(function);
    }
    return list;
}

TEST(HullFunctionList, SimplifyMergesPlayersAndDropsWhatIsCovered)
{
    const struct {
        std::vector<GHullFunction> given;
        const char* simplified;
    } cases[] = {
        {{}, ""},
        {{makeFunction(7, HULL, "")}, ""},
        {{makeFunction(7, HULL, "3"), makeFunction(7, SHIP, "1"), makeFunction(2, HULL, "3"),
          makeFunction(7, HULL, "1 2")},
         "2 hull (3), 7 ship (1), 7 hull (1 2 3)"},
        {{makeFunction(7, HULL, "1"), makeFunction(7, HULL, "1", LevelSet(2))}, "7@2 hull (1), 7 hull (1)"},
        {{makeFunction(7, RACE, "2"), makeFunction(7, HULL, "1 2 3")}, "7 hull (1 2 3)"},
        {{makeFunction(7, RACE, "1 2 3"), makeFunction(7, HULL, "2"), makeFunction(8, HULL, "2")},
         "7 race (1 2 3), 8 hull (2)"},
        {{makeFunction(7, RACE, "2 3"), makeFunction(7, HULL, "1 2")}, "7 hull (1 2), 7 race (2 3)"},
        {{makeFunction(7, RACE, "4"), makeFunction(7, HULL, "4")}, "7 hull (4)"},
        {{makeFunction(7, RACE, "4"), makeFunction(7, SHIP, "4")}, "7 ship (4), 7 race (4)"},
    };
    for (const auto& c : cases) {
        GHullFunctionList list = makeList(c.given);
        // Entries alike in function, kind and levels become one, and an entry without players
        // vanishes. A hull entry and a racial one swallow each other just when one covers all
        // players of the other: race (2) goes into hull (1 2 3), but race (2 3) and hull (1 2)
        // both stay. For equal players the hull entry remains. Ship entries are not merged with
        // racial ones.
        list.simplify();
        EXPECT_EQ(describe(list), c.simplified);
    }
}

TEST(HullFunctionList, SortsWhatThePlayersHaveFirstAndRacialAbilitiesLast)
{
    GHullFunctionList list =
        makeList({makeFunction(1, RACE, "3"), makeFunction(5, HULL, "4"), makeFunction(2, HULL, "3", LevelSet(20)),
                  makeFunction(9, HULL, "3"), makeFunction(3, HULL, "3", LevelSet(2)), makeFunction(9, SHIP, "3 4")});
    list.sortForPlayers(PlayerSet(3));
    // What player 3 has comes first, and within that the functions open at all levels before those
    // starting at 2 and then later. The hull function of player 4 follows. The racial ability is
    // last although it belongs to player 3 and has the lowest number.
    EXPECT_EQ(describe(list), "9 ship (3 4), 9 hull (3), 3@2 hull (3), 2@11 hull (3), 5 hull (4), 1 race (3)");
}

TEST(HullFunctionDefinitions, RestrictedLevelsGetIdsOfTheirOwn)
{
    GHullFunctionDefinitions definitions;
    EXPECT_EQ(definitions.getFunctionIdFromDefinition(GHullFunction(7)), 7);
    // An unrestricted function keeps its own number. Each new combination of function and levels
    // gets the next one from 99999 up.
    EXPECT_EQ(definitions.getFunctionIdFromDefinition(GHullFunction(7, LevelSet(2))), 99999);
    EXPECT_EQ(definitions.getFunctionIdFromDefinition(GHullFunction(7, LevelSet(3))), 100000);

    // Kind, players and host id do not make a function a different one, so the id given for level
    // 2 is found again.
    GHullFunction same = makeFunction(7, HULL, "4", LevelSet(2));
    for (const int host_id : {50, 51}) {
        same.setHostId(host_id);
        EXPECT_EQ(definitions.getFunctionIdFromDefinition(same), 99999);
    }
    // The first host id given to a definition stays. The later 51 was not recorded, and an unknown
    // host id is answered with itself.
    EXPECT_EQ(definitions.getFunctionIdFromHostId(50), 99999);
    EXPECT_EQ(definitions.getFunctionIdFromHostId(51), 51);

    GHullFunction out;
    EXPECT_TRUE(definitions.getFunctionDefinition(100000, out));
    EXPECT_TRUE(out.isSame(GHullFunction(7, LevelSet(3))));
    // An id never handed out is taken for a basic function of that number. A negative one fails
    // and also overwrites the result, here with function -1.
    EXPECT_TRUE(definitions.getFunctionDefinition(100001, out));
    EXPECT_TRUE(out.isSame(GHullFunction(100001)));
    EXPECT_FALSE(definitions.getFunctionDefinition(-5, out));
    EXPECT_EQ(out.getBasicFunctionId(), -1);
}

TEST(HullFunctionDefinitions, ImplicationFollowsTheChainAndSurvivesALoop)
{
    GHullFunctionDefinitions definitions;
    EXPECT_TRUE(definitions.implies(7, 7));

    definitions.addBasicFunction(3, "Three").setImpliedFunction(5);
    definitions.addBasicFunction(5, "Five").setImpliedFunction(7);
    // The second function is the one owned: 3 leads to 5 and 5 to 7, so who has 3 has 7, but not
    // the other way round.
    EXPECT_TRUE(definitions.implies(7, 3));
    EXPECT_FALSE(definitions.implies(3, 7));

    // Closes the ring 3, 5, 7, 3. Looking for 9, which is not on it, must still come to an end.
    definitions.addBasicFunction(7, "Seven").setImpliedFunction(3);
    EXPECT_TRUE(definitions.implies(5, 7));
    EXPECT_FALSE(definitions.implies(9, 3));
}

class HullFunctions : public testing::Test {
protected:
    HullFunctions()
    {
        // An empty configuration is enough to avoid the warning about a missing one, which would
        // otherwise show up among the complaints.
        game.folder.write("dconfig.src", "");
        game.specs.write("hullfunc.zv", "1,,CloakPlus\nImplies = 2\n2,,Cloak\n3,,Ramscoop\nStandard = 2, 200\n");
    }

    void load(const std::string& assignments)
    {
        game.folder.write("hullfunc.txt", assignments);
        // Clears what the fixture or an earlier load printed, so that getComplaints() speaks of
        // this load alone.
        console.clear();
        game.load();
    }

    /// The warnings and errors of the last load, each ended with a line feed.
    std::string getComplaints() const
    {
        std::string text;
        for (const int level : {lvl_Warning, lvl_Error}) {
            for (const std::string& line : console.getLines(level)) {
                text += line + "\n";
            }
        }
        return text;
    }

    static simple_string whoHas(int function, int hull_id, LevelSet levels = ALL_LEVELS)
    {
        return formatPlayerNumberList(getHull(hull_id).getPlayersForFunction(function, true, levels));
    }

    /// The hulls on which player 1 has the function.
    static simple_string whichHulls(int function)
    {
        // A player set serves as a set of small numbers here; the 12 hull numbers of the test ship
        // list fit into it.
        PlayerSet hulls;
        for (const GHull* hull : hull_spec) {
            if (hull->hasFunction(function, 1, true, ALL_LEVELS)) {
                hulls += hull->getId();
            }
        }
        return formatPlayerNumberList(hulls);
    }

    ScopedGame game;
    ConsoleCapture console;
};

TEST_F(HullFunctions, DefinitionsHaveAttributes)
{
    // Keywords may be shortened, and unknown ones such as Colour are passed over in silence. A
    // semicolon or # starts a remark after numbers and names but is ordinary text in a description
    // or explanation. Repeated explanation lines are joined by a line feed.
    game.folder.write("hullfunc.usr", " 10 ,x, Glory Device \n"
                                      "  desc = Blows up; once\n"
                                      "  Explanation = First # line\n"
                                      "  E = Second\n"
                                      "  Colour = red\n"
                                      "  I = 7 ; a remark\n"
                                      "  Implies = 10\n"
                                      "11,,Glory\n"
                                      "  impl = GLORY DEVICE\n"
                                      "  St = 1, 3 # two hulls\n");
    load("");
    EXPECT_EQ(getComplaints(), "");

    const GBasicHullFunction* device = hullfunc_definitions.getBasicFunctionById(10);
    const GBasicHullFunction* glory = hullfunc_definitions.getBasicFunctionById(11);
    ASSERT_TRUE(device != nullptr && glory != nullptr);
    EXPECT_EQ(device->getName(), "Glory Device");
    EXPECT_EQ(device->getDescription(), "Blows up; once");
    EXPECT_EQ(device->getExplanation(), "First # line\nSecond");
    // Without a description of its own, a function shows its name instead.
    EXPECT_EQ(glory->getDescription(), "Glory");
    // Hulls 1 and 3 are standard for function 11, which implies 10, which implies 7. That 10 also
    // names itself neither breaks the chain nor loops.
    EXPECT_EQ(whichHulls(7), "1 3");
    EXPECT_EQ(whichHulls(3), "2");

    // A full name wins over an earlier definition that merely starts with the same letters. An
    // abbreviation goes to the first match, and is refused when the flag is false.
    EXPECT_EQ(hullfunc_definitions.getBasicFunctionByName("glory", true), glory);
    EXPECT_EQ(hullfunc_definitions.getBasicFunctionByName("glo", true), device);
    EXPECT_EQ(hullfunc_definitions.getBasicFunctionByName("glo", false), nullptr);
}

TEST_F(HullFunctions, BadDefinitionsAreErrorsAndTheUsersWin)
{
    game.folder.write("hullfunc.usr", "Description = orphan\n"
                                      "nothing\n"
                                      "20,,ramscoop\n"
                                      "5,OneComma\n"
                                      "Standard = 1, 300, 4\n"
                                      "Implies = Nothing\n"
                                      "40000,,Huge\n"
                                      "Standard = dropped\n"
                                      "20,,Twin\n");
    load("");

    const std::string user = game.folder.hostName("hullfunc.usr");
    EXPECT_EQ(
        console.getLines(lvl_Error),
        (Lines{user + ":1: Expected function definition", user + ":2: Syntax error", user + ":4: Syntax error",
               user + ":5: Invalid hull number `300'", user + ":6: Unknown hull function `Nothing'",
               user + ":7: Invalid device number for `Huge'", user + ":9: Duplicate definition for hull function #20",
               game.specs.hostName("hullfunc.zv")
                   + ":4: Duplicate definition for hull function with name `Ramscoop'"}));
    // The bad line "5,OneComma" leaves function 20 current, so the Standard line after it still
    // applies to 20. It takes hull 1 and stops at the invalid 300, never reaching 4.
    EXPECT_EQ(whichHulls(20), "1");
    // The user's definition comes first, so the specification's Ramscoop is rejected for its name,
    // and its standard hull goes with it.
    EXPECT_EQ(whichHulls(3), "");
}

TEST_F(HullFunctions, TheGamesOwnConfigurationGrantsFunctionsWithoutAnyDefinitions)
{
    game.specs.remove("hullfunc.zv");
    const struct {
        const char* config;
        int function;
        const char* players;
    } cases[] = {
        {"PlanetsAttackRebels = No\nPlanetsAttackKlingons = No", hf_PlanetImmunity, "4 10"},
        {"PlanetsAttackRebels = Yes\nPlanetsAttackKlingons = No", hf_PlanetImmunity, "4"},
        {"PlanetsAttackRebels = No\nPlanetsAttackKlingons = Yes", hf_PlanetImmunity, "10"},
        {"AllowFedCombatBonus = Yes", hf_FullWeaponry, "1"},
        {"AllowFedCombatBonus = No", hf_FullWeaponry, ""},
        {"AllowFedCombatBonus = Yes\nPlayerRace = 2,1,1,4", hf_FullWeaponry, "2 3"},
        {"AllowPrivateerTowCapture = Yes\nAllowCrystalTowCapture = No", hf_Boarding, "5"},
        {"AllowPrivateerTowCapture = No\nAllowCrystalTowCapture = Yes", hf_Boarding, "7"},
        {"AntiCloakImmunity = No,Yes,Yes,No", hf_AntiCloakImmunity, "2 3"},
        {"AllowOneEngineTowing = Yes", hf_Tow, EVERYBODY},
        {"AllowOneEngineTowing = No", hf_Tow, ""},
    };
    for (const auto& c : cases) {
        // The game before must not show through.
        game.loadWithConfig(c.config);
        EXPECT_EQ(whoHas(c.function, hull_Skiff), c.players) << c.config;
        EXPECT_EQ(whoHas(c.function, hull_Picket), c.players) << c.config;
    }
    // The last case, with one-engine towing off, is still loaded. The Barge tows nevertheless,
    // unlike the two hulls in the loop.
    EXPECT_EQ(whoHas(hf_Tow, hull_Barge), EVERYBODY);
    // Player 0 is accepted and 12 is not.
    EXPECT_TRUE(getHull(hull_Barge).hasFunction(hf_Tow, 0, true, ALL_LEVELS));
    EXPECT_FALSE(getHull(hull_Barge).hasFunction(hf_Tow, 12, true, ALL_LEVELS));
}

TEST_F(HullFunctions, HullsAreSelectedByNumberRangeOrName)
{
    // A range reaching outside 1 to 12 or running backwards is dropped whole and not clipped, so
    // "0-3" does not select 1. An open end as in "10-" runs to the last hull. Names may be
    // shortened and in any case, but a short name does not select every hull it fits: "lanc"
    // leaves out hull 5, which "Lancer H" finds.
    const std::pair<std::string, const char*> cases[] = {
        {"3-5, 10", "3 4 5 10"},
        {"10-", "10 11 12"},
        {"0-3, 11-13, 5-4, 99999999999", ""},
        {"7 # Colossus", "7"},
        {"lanc,,GREAT", "4 10"},
        {"Lancer H", "5"},
        {"Nonesuch", ""},
        {"2, *", "1 2 3 4 5 6 7 8 9 10 11 12"},
    };
    for (const auto& [selection, hulls] : cases) {
        // Hull 6 is selected first to show that the second line replaces the selection, even when
        // it selects nothing.
        load("Hull = 6\nHull = " + selection + "\nFunction = 50\nPlayersAllowed = 1\n");
        EXPECT_EQ(whichHulls(50), hulls) << selection;
        EXPECT_EQ(getComplaints(), "") << selection;
    }
}

TEST_F(HullFunctions, APlayerListReplacesTheAssignment)
{
    // Players 2 and 3 both play race 2, and player 11 plays race 12. A line with R names races, so
    // "R = 2 12 99" reaches players 2, 3 and 11, and the unknown 99 is passed over.
    game.folder.write("dconfig.src", "PlayerRace = 1,2,2,4,5,6,7,8,9,10,12\n");
    const std::pair<std::string, const char*> cases[] = {
        {"P = 1 2,3", "1 2 3"},
        {"P = * -5 -11", "1 2 3 4 6 7 8 9 10"},
        {"P = +", EVERYBODY},
        {"P = 1 - +7 and 8", "7 8"},
        {"P = *4", EVERYBODY},
        {"P = 2-2", ""},
        {"P =", ""},
        {"R = 2 12 99", "2 3 11"},
    };
    // A list is read from left to right, starting with nobody. In "1 - +7 and 8" the lone minus
    // throws out player 1 again and the word is skipped, leaving 7 and 8; in "2-2" the player is
    // added and taken away.
    for (const auto& [line, who] : cases) {
        // The configuration grants this function to players 4 and 10.
        load("H = 3\nF = 29 # immunity\n" + line);
        EXPECT_EQ(whoHas(hf_PlanetImmunity, 3), who) << line;
        // Another hull keeps what the configuration granted, as the list replaces the players of
        // the selected hull alone.
        EXPECT_EQ(whoHas(hf_PlanetImmunity, 4), "4 10") << line;
        EXPECT_EQ(getComplaints(), "") << line;
    }
}

TEST_F(HullFunctions, LevelsHoldForTheNextPlayerListOnly)
{
    const struct {
        std::string levels;
        uint32_t bits;
        const char* warning;
    } cases[] = {
        {"5", 0x7E0, ""},
        {"9 -", 0x600, ""},
        {"2 - 4", 0x01C, ""},
        {"4-2", 0x400, "Line 4: Invalid level range\n"},
        {"0-11", 0x400, "Line 4: Invalid level range\n"},
        {"-1", 0x400, "Line 4: Invalid level range\n"},
        {"1-x", 0x400, "Line 4: Invalid level range\n"},
        {"1+", 0x400, "Line 4: Invalid level number\n"},
        {"", 0x400, "Line 4: Invalid level number\n"},
    };
    for (const auto& c : cases) {
        // A rejected second Level line leaves the first in force, so level 10 (0x400) remains. The
        // level is used up by P = 1, and player 2 gets the function at all levels. The function is
        // CloakPlus, and the check asks for Cloak, which it implies.
        load("Hull = 3\nFunction = cloakp\nLevel = 10\nLevel = " + c.levels + "\nP = 1\nP = 2\n");
        EXPECT_EQ(getComplaints(), c.warning) << c.levels;
        for (int level = 0; level <= MAX_EXPERIENCE_LEVEL; ++level) {
            // Bit n of the mask stands for level n: "2 - 4" is 4 + 8 + 16 = 0x1C. A single number
            // means that level and above, so "5" sets bits 5 to 10.
            const bool granted = LevelSet::fromInteger(c.bits).contains(level);
            EXPECT_EQ(whoHas(2, 3, LevelSet(level)), granted ? "1 2" : "2") << c.levels << " at " << level;
        }
    }
}

TEST_F(HullFunctions, BadAssignmentsAreWarningsAndChangeNothing)
{
    load("P = 1\n"
         "Function = Cloak\n"
         "R = 1\n"
         "Hull = 3\n"
         "P = 4\n"
         "P = 5 12\n"
         "P = 5 99999999999\n"
         "Function = Misspelt\n"
         "P = 6\n"
         "Initialize = Everything\n"
         "Colour = red\n"
         "no sign\n");
    EXPECT_EQ(console.getLines(lvl_Warning),
              (Lines{"Line 1: No function selected for assignment", "Line 3: No hull selected for assignment",
                     "Line 6: Invalid player number", "Line 7: Invalid number", "Line 8: Invalid hull function",
                     "Line 9: No function selected for assignment", "Line 10: Invalid argument to `Initialize'",
                     "Line 11: Invalid keyword", "Line 12: Syntax error"}));
    // A list with one bad player has no effect at all, so 5 is not granted. The misspelt function
    // also ends the selection of Cloak, which keeps P = 6 from being applied to it.
    EXPECT_EQ(whoHas(2, 3), "4");
}

TEST_F(HullFunctions, InitializeGoesBackToNothingOrToTheDefaults)
{
    for (const auto& [start, ramscoops] : {std::pair<std::string, const char*>{"Clear", ""}, {"default", "2"}}) {
        // The grant on hull 5 comes before Initialize and must be undone by both words. The
        // defaults bring back the standard hull 2 of Ramscoop, while towing is there either way.
        load("H = 5\nF = Ramscoop\nP = *\nInit = " + start);
        EXPECT_EQ(whichHulls(3), ramscoops);
        EXPECT_EQ(whoHas(hf_Tow, 5), EVERYBODY);
    }
}

TEST_F(HullFunctions, TheCombinedFileHidesTheSeparateOne)
{
    // Only the lines between "% Hullfunc" and the next section mark count. With that section
    // present hullfunc.txt is not read, so hull 4 gets nothing.
    game.folder.write("shiplist.txt", "H = 1\nF = 50\nP = 1\n% Hullfunc\nH = 2\nF = 50\nP = 1\n%other\nH = 3\nP = 1\n");
    load("H = 4\nF = 50\nP = 1\n");
    EXPECT_EQ(whichHulls(50), "2");
}

TEST_F(HullFunctions, NewerHostsAccumulateListsAndAssignToShips)
{
    const struct {
        int version;
        const char *on_hull, *on_ships;
    } cases[] = {{0, "2", ""}, {304010, "2", ""}, {304011, "1 2", ""}, {400008, "", "2"}, {400009, "", "1 2"}};
    for (const auto& c : cases) {
        load("");
        // The version is set after the load and the lines are then read directly, so that they are
        // judged by this version. The empty load before it removes what the previous case
        // assigned.
        host_version.version = c.version;
        MemoryStream lines("H = 3\nF = 50\nAssignTo = Ship\nP = 1\nP = 2\n");
        loadHullfuncAssignments(lines, true);
        // Assigning to ships takes effect from 400008. Whether the second P line adds to the first
        // or replaces it changes separately, at 304011 and again at 400009.
        EXPECT_EQ(whoHas(50, 3), c.on_hull) << c.version;
        EXPECT_EQ(formatPlayerNumberList(getHull(3).getPlayersForFunction(50, false, ALL_LEVELS)), c.on_ships);
    }
}

TEST_F(HullFunctions, WhatAllHullsShareBecomesARacialAbility)
{
    // Function 50 goes to players 2 and 3 on all hulls and so turns into a racial ability. Hull 5
    // then gives it to player 6 as well, which one racial entry for all hulls cannot express.
    load("H = *\nF = 50\nP = 2 3\nH = 5\nP = 2 3 6\nF = 51\nL = 4\nP = 2\nF = 25\nH = *\nP = -\nF = 32\nP = -\n");
    getHull(5).changeFunction(52, players("2"), {}, false);
    const auto list_functions = [](int hull_id, LevelSet levels, bool ship_and_racial) {
        GHullFunctionList list;
        getHull(hull_id).getFunctions(list, players("2 6"), levels, ship_and_racial, ship_and_racial);
        return describe(list);
    };

    EXPECT_EQ(list_functions(1, ALL_LEVELS, true), "50 race (2), 50 hull (2)");
    EXPECT_EQ(list_functions(2, ALL_LEVELS, true), "50 race (2), 3 hull (2 6)");
    // The extra player 6 keeps a hull entry next to the racial one. Player 3 is absent because the
    // list was asked for 2 and 6.
    EXPECT_EQ(list_functions(5, ALL_LEVELS, true), "50 race (2), 52 ship (2), 50 hull (2 6), 51@4 hull (2)");
    // Level 3 lies below the start of function 51 at 4, and the false flags leave out the ship and
    // racial entries.
    EXPECT_EQ(list_functions(5, LevelSet(3), false), "50 hull (2 6)");
    EXPECT_EQ(whoHas(50, 12), "2 3");

    // The racial ability must go with the game that made it.
    load("");
    EXPECT_EQ(whoHas(50, 12), "");
}

TEST_F(HullFunctions, ARemovalAloneMakesNoEntry)
{
    GHull hull(1, GHullRecord{});
    // Taking a player away where nothing was assigned must not create an entry.
    hull.changeFunction(7, {}, players("3"), true);
    EXPECT_EQ(hull.findAssignment(7, true), nullptr);

    hull.changeFunction(7, players("3 4"), {}, true);
    hull.changeFunction(7, {}, players("4"), true);
    const GHullFunctionAssignment* entry = hull.findAssignment(7, true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->added, players("3"));
    // The removal is recorded in its own set as well as taken out of the added players, so the
    // entry still tells that 4 was refused.
    EXPECT_EQ(entry->removed, players("4"));
    // Ship assignments are looked up separately, and the hull entry must not answer for them.
    EXPECT_EQ(hull.findAssignment(7, false), nullptr);
}

} // namespace
