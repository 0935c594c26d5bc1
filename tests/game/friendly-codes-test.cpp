/*
 * Checks the list of friendly codes that a game load builds from its files, and the functions that
 * classify a code or draw a random one. Tests write small code files into the folders of a
 * ScopedGame, load, and then query the global list. Number and mf rules depend on the global
 * host_version, which those tests set directly after the fixture is built. The last two tests also
 * replace the global random generator to get repeatable draws.
 */
#include "game/friendly-codes.h"

#include "game/host-version.h"
#include "game/player-set.h"
#include "support/base/console-capture.h"
#include "support/game/scoped-game.h"
#include "util/random.h"

#include <gtest/gtest.h>

namespace {

class FriendlyCodes : public testing::Test {
protected:
    static simple_string listCodes()
    {
        simple_string text;
        for (const GFriendlyCode& entry : friendly_codes) {
            text += entry.getCode() + " ";
        }
        return text;
    }

    ScopedGame game;
};

TEST_F(FriendlyCodes, HaveFlagsRacesAndADescription)
{
    // Spaces around the fields are trimmed, and a comma after the second one belongs to the
    // description, where %3 becomes the name of race 3. Players are listed after + or excluded
    // after -, with b counting as 11: "-1b" leaves 2 to 10.
    game.specs.write("fcodes.zv", " abc , p z c ,  Ask %3, twice \nmkt,S+12,Make\nlfm,sU-1b,Load\n");
    game.load();

    const struct {
        const char* code;
        uint32_t flags;
        const char *races, *description;
    } cases[] = {
        {"abc", fc_Planet | fc_CapitalShip, "", "Ask Race 3, twice"},
        {"mkt", fc_Ship, "players 1, 2", "Make"},
        {"lfm", fc_Ship | fc_Unspecial, "players 2, 3, 4, 5, 6, 7, 8, 9, 10", "Load"},
    };
    for (const auto& c : cases) {
        const auto entry = friendly_codes.find(c.code);
        ASSERT_NE(entry, friendly_codes.end()) << c.code;
        EXPECT_EQ(entry->getFlags(), c.flags);
        EXPECT_EQ(formatPlayerSet(entry->getRaces()), c.races);
        EXPECT_EQ(entry->getDescription(), c.description);
    }
    EXPECT_EQ(friendly_codes.find("ABC"), friendly_codes.end());
}

TEST_F(FriendlyCodes, BothFilesAreSortedIntoOneList)
{
    game.specs.write("fcodes.zv", "?ab,,x\nabc,U,x\nZed,U,x\n#no,,x\n");
    game.folder.write("fcodes.usr", "abc,,x\nAbc,U,x\n1xy,,x\n");
    game.load();
    // The second load must rebuild the list, not append to it. The two abc entries come from the
    // two files, as equal codes are kept side by side.
    game.load();
    EXPECT_EQ(listCodes(), "1xy Abc abc abc Zed #no ?ab ");

    // Entries flagged U do not make a code known. One of the abc entries lacks the flag, which is
    // enough for abc, and for Abc once case is ignored.
    EXPECT_TRUE(isKnownFriendlyCode("abc", false));
    EXPECT_FALSE(isKnownFriendlyCode("Abc", false));
    EXPECT_TRUE(isKnownFriendlyCode("Abc", true));
    EXPECT_FALSE(isKnownFriendlyCode("Zed", true));
}

TEST_F(FriendlyCodes, BadLinesAreErrors)
{
    game.folder.write("fcodes.zv", " ; remark\nkey=a,b,c\nnothing\nabc,text\nbad,S-1 2,x\nlo\xF1g,,x\n");
    const ConsoleCapture console;
    game.load();

    const std::string file = game.folder.hostName("fcodes.zv");
    // The remark and the key=a,b,c line are skipped silently but still counted. The overlong code
    // is cut to three characters and kept, unlike the other bad lines.
    EXPECT_EQ(console.getLines(lvl_Error), (ConsoleCapture::Lines{file + ":3: missing delimiter",
                                                                  file + ":4: Friendly code `abc' lacking description",
                                                                  file + ":5: Malformed flags for friendly code `bad'",
                                                                  file + ":6: friendly code too long; truncated"}));
    EXPECT_EQ(listCodes(), "loñ ");
}

TEST_F(FriendlyCodes, WhatIsANumberDependsOnTheHost)
{
    const struct {
        GHostVersion host;
        const char* code;
        int value;
    } cases[] = {
        {{hk_Host}, "007", 7},           {{hk_Host}, "12", 1000},           {{hk_Host}, "1a2", 1000},
        {{hk_Host}, "+12", 1000},        {{hk_Host, 400008}, "-12", 1000},  {{hk_Dravn}, "-12", 1000},
        {{hk_Dravn}, " 12", 1000},       {{hk_Dravn, 209000}, "-12", -12},  {{hk_Dravn, 304009}, "5", 1000},
        {{hk_Dravn, 304010}, " 5 ", 5},  {{hk_Dravn, 400007}, "5", 1000},   {{hk_Dravn, 400008}, "-5", -5},
        {{hk_Dravn, 400008}, "-", 1000}, {{hk_Dravn, 400008}, "   ", 1000},
    };
    for (const auto& c : cases) {
        host_version = c.host;
        // 1000 is the answer for a code that is no number. The same "5" is one under Dravn 304010
        // and 400008 but not under 400007, so a single lower bound on the version would not do.
        EXPECT_EQ(getNumericFriendlyCodeValue(c.code), c.value) << c.code << " under " << c.host.version;
        EXPECT_EQ(isNumericFriendlyCode(c.code), c.value != 1000) << c.code << " under " << c.host.version;
    }
}

TEST_F(FriendlyCodes, OnlyDravnMindsTheCaseOfMf)
{
    EXPECT_TRUE(isMfFriendlyCode("MFx", false));
    EXPECT_FALSE(isMfFriendlyCode("mf", true));

    host_version.kind = hk_Dravn;
    EXPECT_FALSE(isMfFriendlyCode("mFx", false));
    EXPECT_TRUE(isMfFriendlyCode("mFx", true));
    EXPECT_TRUE(isMfFriendlyCode("mfx", false));
}

TEST_F(FriendlyCodes, ARandomCodeMustHaveNoEffect)
{
    game.specs.write("fcodes.zv", "NTP,S,x\nfre,U,x\n");
    // Each word of this file reserves the codes that start with it, in exact case: po rules out
    // pox but not POx. A word longer than a code, such as longer, leaves lon free.
    game.folder.write("xtrfcode.txt", "  longer\r\npo\ttrg");
    game.load();

    for (const char* code :
         {"ab", "Mfa", "Xyz", "xyz", "aab", "aba", "baa", "a#b", "ab?", "ntp", "pox", "trg", "123"}) {
        EXPECT_FALSE(isAcceptableRandomCode(code)) << code;
    }
    for (const char* code : {"fre", "lon", "POx", "axb", "12a"}) {
        EXPECT_TRUE(isAcceptableRandomCode(code)) << code;
    }

    random_generator = RandomNumberGenerator(1);
    for (int i = 0; i < 300; ++i) {
        const simple_string code = generateRandomFriendlyCode();
        EXPECT_TRUE(isAcceptableRandomCode(code)) << code;
    }
}

TEST_F(FriendlyCodes, DrawingGivesUpWhenEveryCodeIsReserved)
{
    std::string prefixes;
    // Every character a draw can produce becomes a reserved prefix, so no attempt can succeed.
    for (char ch = '!'; ch <= 'z'; ++ch) {
        prefixes += {ch, ' '};
    }
    game.folder.write("xtrfcode.txt", prefixes);
    game.load();

    RandomNumberGenerator twin(99);
    random_generator = twin;
    std::string draws;
    for (int i = 0; i < 200 * 3; ++i) {
        draws += static_cast<char>(33 + twin.next(90));
    }
    // Each of the 200 attempts takes three numbers, and 33 plus 0 to 89 spans '!' to 'z'. The last
    // attempt, from offset 597, is returned although it is reserved; equal seeds prove that
    // nothing more was drawn.
    EXPECT_EQ(generateRandomFriendlyCode(), draws.substr(199 * 3));
    EXPECT_EQ(random_generator.getSeed(), twin.getSeed());
}

} // namespace
