/*
 * Checks player sets and relations, race names with their placeholders, and teams, largely by
 * feeding in text or bytes and comparing what comes back. The race name and team tests build their
 * files byte by byte, so that short, damaged and unusual files can be tried and a saved file
 * compared exactly. The team functions are called without an object and work on shared state, so
 * the fixture gives each test a new ScopedGame and a counter of change signals. Within a test the
 * steps build on each other, and their order matters.
 */
#include "game/player-set.h"
#include "game/race-names.h"
#include "game/teams.h"
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "support/base/console-capture.h"
#include "support/game/scoped-game.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

TEST(PlayerSets, NumberListsAndDisplayText)
{
    // Numbers outside 1 to 12 are dropped, not wrapped: 4294967297 is 2^32 + 1 and would be player
    // 1 if cut to 32 bits. A minus only separates, so "9-002" gives 2 and 9, not a range. The
    // display text ignores 12 unless all twelve are set, which gives an empty text.
    const struct {
        const char *given, *numbers, *display;
    } cases[] = {
        {"", "", "nobody"},
        {"0 12 13", "12", "nobody"},
        {"100,5,4294967297", "5", "player 5"},
        {"9-002", "2 9", "players 2, 9"},
        {"1 2 4 5 6 7 8 9 10 11", "1 2 4 5 6 7 8 9 10 11", "all but player 3"},
        {"1,2,3,4,5,6,7,8,9,10,11,12", "1 2 3 4 5 6 7 8 9 10 11 12", ""},
    };
    for (const auto& c : cases) {
        const PlayerSet set = parsePlayerNumberList(c.given);
        EXPECT_EQ(formatPlayerNumberList(set), c.numbers);
        // The added 0 must not show in the text either.
        EXPECT_EQ(formatPlayerSet(set + 0), c.display);
    }
}

TEST(PlayerSets, OneCharacterCodes)
{
    std::string codes;
    // Starts and ends one outside the valid slots 0 to 12, which gives the question marks at both
    // ends.
    for (int slot = -1; slot <= 13; ++slot) {
        codes += formatPlayerCharacter(slot);
    }
    EXPECT_EQ(codes, "?0123456789ABX?");
    EXPECT_EQ(parsePlayerCharacter('0'), 0);
    // Formatting 12 gives X, but parsing does not take it back.
    EXPECT_EQ(parsePlayerCharacter('X'), -1);

    size_t position = 0;
    // Stops at the comma, index 5; the 0 and the X before it are skipped without ending the list,
    // and the lower-case b counts as 11.
    EXPECT_EQ(parsePlayerCharacterList("1A0bX,3", position), parsePlayerNumberList("1 10 11"));
    // The increment steps over the comma, so that the next call starts at the 3.
    EXPECT_EQ(position++, 5U);
    EXPECT_EQ(parsePlayerCharacterList("1A0bX,3", position), PlayerSet(3));
    EXPECT_EQ(position, 7U);
}

TEST(PlayerSets, AMatrixRelatesOwnersOneWayAndIgnoresOtherNumbers)
{
    PlayerBitMatrix matrix;
    for (const auto& [a, b] : {std::pair{12, 1}, {12, 12}, {12, 5}, {12, 0}, {12, 13}, {0, 1}, {13, 1}, {-1, 1}}) {
        matrix.set(a, b, true);
    }
    matrix.set(12, 5, false);
    EXPECT_EQ(matrix.getRow(12), parsePlayerNumberList("1 12"));
    EXPECT_TRUE(matrix.get(12, 1));
    // Column 33 would be the set column 1 if an index were taken modulo 32.
    EXPECT_FALSE(matrix.get(1, 12) || matrix.get(0, 1) || matrix.get(13, 1) || matrix.get(12, 33));

    matrix.clear();
    EXPECT_FALSE(matrix.get(12, 1));
    EXPECT_DEATH(PerPlayerArray<int>().at(13), "isValidIndex");
}

TEST(RaceNames, StandInThreeBlocksOfFixedFields)
{
    // Eleven names in each block: 11 * 30 long, 11 * 20 short and 11 * 12 adjective bytes make
    // 682, with the blocks at 0, 330 and 550.
    std::string file(682, ' ');
    file.replace(30, 30, std::string(30, 'L'));
    // The name ends at the null byte, so the x behind it is not read, and saving puts spaces over
    // both. The s suffix keeps the null in the string.
    file.replace(330 + 10 * 20, 7, "Moths\0x"s);
    file.replace(550 + 10 * 12, 12, "M\xF6thlike one");
    MemoryStream stream{simple_string(file)};
    GRaceNames names(stream);

    EXPECT_EQ(names.getLongName(1), "");
    EXPECT_EQ(names.getLongName(2), std::string(30, 'L'));
    EXPECT_EQ(names.getShortName(11), "Moths");
    EXPECT_EQ(names.getAdjectiveName(11), "Möthlike one");
    EXPECT_EQ(names.getAdjectiveName(0), "unowned");
    EXPECT_EQ(names.getShortName(12), "Alien Marauders");
    EXPECT_DEATH(names.getLongName(13), "player <= 12");

    // One byte too few. The save below still gives the earlier names, so a load that fails must
    // leave them alone.
    MemoryStream cut(simple_string(681, 'x'));
    EXPECT_THROW(names.load(cut), FileTooShortException);

    // Cut to the field's 30 bytes, or the saved file would differ.
    names.setLongName(2, simple_string(40, 'L'));
    MemoryStream saved;
    names.save(saved);
    EXPECT_EQ(saved.getContent(), file.replace(330 + 10 * 20, 7, "Moths  "));
}

TEST(RaceNames, FillPlaceholders)
{
    const ScopedGame game;
    game.load();
    // A percent sign that no player code follows is dropped, together with a minus behind it, and
    // the rest stays. After "%%" gives a percent sign, the 1 is plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"%3 ships", "Race 3 ships"},
        {"a %-b base, %A", "a Racial 11 base, Race 10"},
        {"100%%1", "100%1"},
        {"%x %0 %-?", "x 0 ?"},
        {"end%", "end"},
        {"%-", ""},
    };
    for (const auto& [text, expanded] : cases) {
        EXPECT_EQ(race_names.expandRaceNames(text), expanded);
    }
}

class Teams : public testing::Test {
protected:
    /// Players 1 to 3 are in team 2, and the bytes of players 4 and 5 name no team.
    const std::string header = "ZVteam0\x1A\x34\x12\2\2\2\0\15\6\7\10\11\12\13\1"s + std::string(12, '\0');
    // A length byte comes before each name: none for team 1, four bytes for team 2, then ten empty
    // names.
    const std::string names = "\0\4Br\xFC"s + "h" + std::string(10, '\0');
    // Split in two because a hex escape takes every hex digit that follows: \xFF would swallow the
    // letters A to F.
    const std::string trailer = "abcdefghij\xFF"
                                "ABCDEFGHIJK\x78\x56";

    ScopedGame game;
    int changes = 0;
    SignalConnection connection = sig_team_change.add([this] { ++changes; });
};

TEST_F(Teams, RelationsAreSeenFromTheViewpoint)
{
    EXPECT_EQ(getPlayerRelation(0), rel_Self);
    EXPECT_EQ(getPlayerRelation(3), rel_Other);

    int viewpoint_seen = 0;
    const SignalConnection listener = sig_viewpoint_change.add([&] { viewpoint_seen = getViewpointPlayer(); });
    setViewpointPlayer(3, 4);
    setPlayerTeam(5, 3);
    EXPECT_EQ(viewpoint_seen, 3);
    // Color 1 is the viewpoint player, 2 a member of the same team, 3 another player, and 0 a
    // number outside 1 to 11.
    for (const auto& [player, color] : {std::pair{3, 1}, {5, 2}, {4, 3}, {0, 0}, {12, 0}, {-7, 0}}) {
        EXPECT_EQ(getPlayerRelationColor(player), color) << player;
    }
}

TEST_F(Teams, OnlyARealChangeIsSignalled)
{
    // Player 7 is in team 7 from the start, so neither call changes anything.
    setPlayerTeam(7, 7);
    setTeamName(7, "");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(getTeamName(7), "Team 7");
    EXPECT_FALSE(hasTeamSettings());

    setTeamName(7, "Reds");
    EXPECT_EQ(getTeamName(7), "Reds");
    EXPECT_TRUE(hasTeamSettings());

    resetTeams();
    setPlayerTeam(7, 1);
    EXPECT_TRUE(hasTeamSettings());
    EXPECT_EQ(changes, 2);
}

TEST_F(Teams, ARemovedPlayerGetsAnEmptyTeam)
{
    setPlayerTeam(4, 2);
    removePlayerFromTeam(4);
    EXPECT_EQ(getPlayerTeam(4), 4);

    // Team 4 is now taken by 9 and 6, so player 4 cannot return to it. Teams 1, 2, 3 and 5 still
    // have members, which makes 6, left by its own player, the lowest empty one.
    setPlayerTeam(4, 2);
    setPlayerTeam(9, 4);
    setPlayerTeam(6, 4);
    removePlayerFromTeam(4);
    EXPECT_EQ(getPlayerTeam(4), 6);

    // Already alone in team 6, the player stays there.
    removePlayerFromTeam(4);
    EXPECT_EQ(getPlayerTeam(4), 6);
}

TEST_F(Teams, TheFileIsRewrittenWithWhatWeDoNotUnderstand)
{
    game.folder.write("team4.zv", header + names + trailer);
    setViewpointPlayer(3, 4);
    game.load();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(getNumTeamMembers(2), 3);
    EXPECT_EQ(getTeamName(2), "Brüh");

    game.tables.raise(hook_SaveGame);
    // The bytes 0 and 13 of players 4 and 5 come back as their own teams, 4 and 5, while the names
    // and the trailer are kept byte for byte.
    EXPECT_EQ(game.folder.read("team4.zv"),
              "ZVteam0\x1A\x34\x12\2\2\2\4\5\6\7\10\11\12\13\1\3\3\3\4\4\4\4\4\4\4\4\4" + names + trailer);

    game.tables.raise(hook_ForgetGame);
    EXPECT_FALSE(hasTeamSettings());
    EXPECT_EQ(getTeamFilePlayer(), 4);
}

TEST_F(Teams, TheFileMayEndAnywhereBehindItsHeader)
{
    // Nothing after the header, a name cut after two of its four bytes, and a trailer of 23
    // instead of 24 bytes. The teams are read each time, the name only in the last case; an
    // incomplete trailer is saved as 24 zeros.
    for (const std::string& rest : {""s, names.substr(0, 4), names + trailer.substr(1)}) {
        game.folder.write("team0.zv", header + rest);
        game.load();
        EXPECT_EQ(getPlayerTeam(1), 2);
        EXPECT_EQ(hasTeamName(2), rest.size() > names.size());

        saveTeamFile();
        EXPECT_TRUE(game.folder.read("team0.zv").ends_with(std::string(24, '\0')));
    }
}

TEST_F(Teams, OnlyAValidFileOfTheGameFolderIsRead)
{
    game.specs.write("team0.zv", header);
    game.load();
    EXPECT_FALSE(hasTeamSettings());

    // The header has 34 bytes, so this is one too few.
    game.folder.write("team0.zv", header.substr(0, 33));
    EXPECT_THROW(game.load(), FileTooShortException);
    game.folder.write("team0.zv", "X" + header.substr(1));
    EXPECT_THROW(game.load(), FileFormatException);
}

TEST_F(Teams, AFileThatCannotBeWrittenIsAConsoleError)
{
    game.load();
    // A folder with the file's name makes the write fail. It is made after the load, which would
    // otherwise meet it first.
    game.folder.makeFolder("team0.zv");
    const ConsoleCapture console;
    saveTeamFile();
    EXPECT_EQ(console.getLevels(), std::vector{lvl_Error});
    EXPECT_TRUE(console.contains("team0.zv"));
}

} // namespace
