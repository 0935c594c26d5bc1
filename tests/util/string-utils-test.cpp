/*
 * Runs the text helpers and the UTF-8 functions over tables of inputs, with refused inputs beside
 * accepted ones. A parser returns whether it succeeded and writes its results and an error
 * position through references, so the tests preset those variables and then check which of them
 * were written. The UTF-8 tests mostly compare whole texts, decoded character by character.
 */
#include "util/string-utils.h"

#include "util/utf8.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Put into an output before the call. A row that expects it as its first number expects a refusal
// as well, so no text in the tables may really mean -99.
constexpr int UNCHANGED = -99;

std::vector<uint32_t> decode(std::string_view text)
{
    std::vector<uint32_t> code_points;
    while (!text.empty()) {
        // utf8GetChar() cuts what it has read off the front of the view, and this alone ends the
        // loop.
        code_points.push_back(utf8GetChar(text));
    }
    return code_points;
}

} // namespace

TEST(StringUtils, CaseAndSpaceAreAscii)
{
    EXPECT_EQ(strTrim(" \t\v a b\xA0\r\n\f"), "a b\xA0");
    EXPECT_EQ(strLTrim(" a "), "a ");
    EXPECT_EQ(strRTrim(" a "), " a");
    EXPECT_EQ(strTrim("  "), "");
    EXPECT_EQ(strUCase("az{é"), "AZ{é");
    EXPECT_EQ(strLCase("AZ[É"), "az[É");
    EXPECT_EQ(strCaseCompare("Hull", "hULL"), 0);
    EXPECT_LT(strCaseCompare("hull", "HULLS"), 0);
    // Letters are compared in upper case: 'Z' (0x5A) is below '_' (0x5F), while 'z' (0x7A) would
    // be above it.
    EXPECT_LT(strCaseCompare("z", "_"), 0);
    EXPECT_GT(strCaseCompare("é", "z"), 0);
}

TEST(StringUtils, WordsAndSeparators)
{
    EXPECT_EQ(strWordStart("  ab\tc d", 0), 2U);
    // A tab does not separate words here, so word 1 is the d at index 7. A number past the last
    // word gives the length of the text, 8.
    EXPECT_EQ(strWordStart("  ab\tc d", 1), 7U);
    EXPECT_EQ(strWordStart("  ab\tc d", 2), 8U);
    EXPECT_EQ(strIndent("> ", "\na\nb\n"), "\n> a\n> b\n> ");
    EXPECT_EQ(strFirst("a::b::c", "::"), "a");
    EXPECT_EQ(strFirst("a", ""), "a");

    simple_string text = "a::b::c";
    simple_string rest = "old";
    EXPECT_FALSE(strRemove(text, "="));
    EXPECT_FALSE(strSplit(text, text, rest, "="));
    EXPECT_EQ(text + "|" + rest, "a::b::c|old");
    // The input is also the first output here, so the rest has to survive the overwriting of
    // `text` with "a".
    EXPECT_TRUE(strSplit(text, text, rest, "::"));
    EXPECT_EQ(text + "|" + rest, "a|b::c");
    EXPECT_TRUE(strRemove(rest, "::"));
    EXPECT_EQ(rest, "c");
}

TEST(StringUtils, Integers)
{
    // The error position is the index of the offending character, but 0 for a number out of range,
    // even with an x behind it. Spaces alone count as 0, while an empty text is refused.
    const struct {
        const char* text;
        int value;
        size_t error_pos;
    } cases[] = {
        {" 42 ", 42, 0},
        {"+010", 10, 0},
        {"-2147483648", INT_MIN, 0},
        {"2147483647", INT_MAX, 0},
        {"  ", 0, 0},
        {"", UNCHANGED, 0},
        {"42x", UNCHANGED, 2},
        {"4 2", UNCHANGED, 2},
        {"  x", UNCHANGED, 2},
        {" -", UNCHANGED, 1},
        {"2147483648", UNCHANGED, 0},
        {"-2147483649x", UNCHANGED, 0},
        {"99999999999999999999", UNCHANGED, 0},
    };
    for (const auto& c : cases) {
        int value = UNCHANGED;
        size_t error_pos = 99;
        EXPECT_EQ(strToInteger(c.text, value, error_pos), c.value != UNCHANGED) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(error_pos, c.error_pos) << c.text;
    }
}

TEST(StringUtils, Ranges)
{
    // "3- " succeeds and leaves `to` as it was, so the caller's preset serves as the upper end of
    // an open range. Positions count from the start of the whole text: 5 for the x in "3-  4x".
    const struct {
        const char* text;
        int from, to;
        size_t error_pos;
    } cases[] = {
        {"5", 5, 5, 0},
        {"5 - 9", 5, 9, 0},
        {"3- ", 3, UNCHANGED, 0},
        {"3-x", UNCHANGED, UNCHANGED, 2},
        {"3-  4x", UNCHANGED, UNCHANGED, 5},
        {"3x-4", UNCHANGED, UNCHANGED, 1},
        {"-4", UNCHANGED, UNCHANGED, 0},
    };
    for (const auto& c : cases) {
        int from = UNCHANGED;
        int to = UNCHANGED;
        size_t error_pos = 99;
        EXPECT_EQ(parseRange(c.text, from, to, error_pos), c.from != UNCHANGED) << c.text;
        EXPECT_EQ(std::tie(from, to, error_pos), std::tie(c.from, c.to, c.error_pos)) << c.text;
    }
}

TEST(StringUtils, FlagStrings)
{
    constexpr uint32_t BEFORE = 0x55;
    // A letter sets the bit of its index in "ABC". Players follow a plus or minus: "+12b" is
    // players 1, 2 and 11, so 0x2 + 0x4 + 0x800 = 0x806, and "-1" is all but player 1. What was
    // read before an error stays in the outputs.
    const struct {
        const char* text;
        bool lenient, ok;
        uint32_t flags, players;
    } cases[] = {
        {"c a", false, true, 0b101, BEFORE},  {"axb", false, false, 0b001, BEFORE}, {"axb", true, true, 0b011, BEFORE},
        {"A+12b", false, true, 0b001, 0x806}, {"A-1", false, true, 0b001, ~0b10U},  {"A+1 ", true, false, 0b001, 0b10},
    };
    for (const auto& c : cases) {
        uint32_t flags = UINT32_MAX;
        PlayerSet players = PlayerSet::fromInteger(BEFORE);
        EXPECT_EQ(parseFlagString(c.text, "ABC", flags, &players, c.lenient), c.ok) << c.text;
        EXPECT_EQ(flags, c.flags) << c.text;
        EXPECT_EQ(players.toInteger(), c.players) << c.text;
    }
    uint32_t flags = 0;
    EXPECT_FALSE(parseFlagString("A+1", "ABC", flags, nullptr, false));
}

TEST(StringUtils, Keywords)
{
    // The capitals of a pattern must be typed; the small letters may be cut off from the end.
    const struct {
        const char *pattern, *text;
        bool matches;
    } cases[] = {
        {"ENgine", "en", true},   {"ENgine", "ENGINE", true}, {"ENgine", "e", false}, {"ENgine", "engines", false},
        {"ENgine", "enx", false}, {"No", "", false},          {"no", "", true},       {"", "", true},
        {"", "x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stringMatch(c.pattern, c.text), c.matches) << c.pattern << " with " << c.text;
    }
}

TEST(StringUtils, RomanNumerals)
{
    const struct {
        int n;
        const char* text;
    } cases[] = {{1994, "MCMXCIV"}, {4999, "MMMMCMXCIX"}, {448, "CDXLVIII"}, {650, "DCL"}, {5000, "5000"}, {0, "0"},
                 {-1, "-1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatRoman(c.n), c.text);
    }
}

TEST(Utf8, InvalidBytesAreCharactersOfTheirOwn)
{
    // A byte that belongs to no accepted sequence becomes 0xE000 plus its low seven bits, so 0xC0
    // gives 0xE040. Overlong, cut and four-byte sequences fall apart into such characters.
    const struct {
        const char* bytes;
        std::vector<uint32_t> code_points;
    } cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC", {'a', 0xE9, 0x20AC}},
        {"\xC0\x80", {0xE040, 0xE000}},
        {"\xE0\x9F\xBF", {0xE060, 0xE01F, 0xE03F}},
        {"\xE2\x82", {0xE062, 0xE002}},
        {"\xC3z", {0xE043, 'z'}},
        {"\xF0\x9F\x98\x80", {0xE070, 0xE01F, 0xE018, 0xE000}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode(c.bytes), c.code_points);
    }
}

TEST(Utf8, EncodesEveryCharacterUpToFFFF)
{
    for (uint32_t code_point = 0; code_point <= 0xFFFF; ++code_point) {
        simple_string text;
        utf8AppendChar(text, code_point);
        utf8AppendChar(text, 0x10000 + code_point);
        ASSERT_EQ(decode(text), std::vector{code_point});
    }
    EXPECT_EQ(utf8FromUcs2(u"é\U0001F600", 3), "é\xED\xA0\xBD\xED\xB8\x80");
}

TEST(Utf8, CountsAndCutsByCharacters)
{
    const simple_string text = "a€€\xFF";
    EXPECT_EQ(utf8Length(text), 4U);
    EXPECT_EQ(utf8CharAt(text, 2), 0x20ACU);
    EXPECT_EQ(utf8CharAt(text, 4), 0U);
    EXPECT_EQ(utf8Substr(text, 1, 2), "€€");
    EXPECT_EQ(utf8Substr(text, 9, 1), "");
    // Behind the a there are 3 characters in 7 bytes. Added to the start, npos would wrap around
    // to 0.
    for (const size_t count : {size_t{3}, size_t{5}, size_t{7}, simple_string::npos}) {
        EXPECT_EQ(utf8Substr(text, 1, count), "€€\xFF") << count;
    }
}
