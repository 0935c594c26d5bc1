/*
 * Checks how lines are broken into rows of a given width, and which row a character ends up in.
 * The helpers turn UTF-8 texts into the 16-bit lines that the wrapping takes, and its rows back
 * into texts such as "0:one two", the line's number before the row's text. A made-up measure with
 * one wide character stands in for a font.
 */
#include "arch/host/text-wrap.h"

#include "util/utf8.h"

#include <gtest/gtest.h>

namespace {

/// The lines as the window gets them: one unit to a character.
std::vector<std::u16string> linesOf(const std::vector<std::string>& texts)
{
    std::vector<std::u16string> lines;
    for (const std::string& text : texts) {
        lines.emplace_back();
        // utf8GetChar takes the character off the front of rest, which ends the loop. The cast
        // holds only characters that fit in one 16-bit unit.
        for (std::string_view rest = text; !rest.empty();) {
            lines.back() += static_cast<char16_t>(utf8GetChar(rest));
        }
    }
    return lines;
}

/// A "W" is twice as wide as any other character.
int measure(char16_t c)
{
    return c == u'W' ? 2 : 1;
}

std::vector<std::string> textsOf(const std::vector<HostTextRow>& rows)
{
    std::vector<std::string> texts;
    for (const HostTextRow& row : rows) {
        texts.push_back(std::to_string(row.line) + ":" + utf8FromUcs2(row.text.data(), row.text.size()).c_str());
    }
    return texts;
}

} // namespace

TEST(TextWrap, BreaksLinesToFitTheWidth)
{
    using Texts = std::vector<std::string>;
    // Spaces at a break belong to no row, but an indentation is kept: five spaces and "abc" at
    // width 4 give a row of four spaces, then " abc". With "WWWi" at width 5, two W take 4 and a
    // third would make 6, so it starts the next row. Each row takes at least one character, even
    // if that is too wide, or a width of 0 would never get to the end.
    const struct {
        const char* name;
        Texts lines;
        int width;
        Texts rows;
    } cases[] = {
        {"at the last space that fits", {"one two three"}, 8, {"0:one two", "0:three"}},
        {"dropping the spaces there", {"aaa   bbb  c"}, 4, {"0:aaa", "0:bbb", "0:c"}},
        {"where the space is the first character that does not fit", {"abcd efgh"}, 4, {"0:abcd", "0:efgh"}},
        {"without a space, after the last character that fits", {"abcdefghij"}, 4, {"0:abcd", "0:efgh", "0:ij"}},
        {"a long word after a short one", {"ab cdefgh"}, 4, {"0:ab", "0:cdef", "0:gh"}},
        {"exactly the width", {"abcd"}, 4, {"0:abcd"}},
        {"spaces that do not fit at the end", {"ab      "}, 4, {"0:ab"}},
        {"an indentation longer than a row", {"     abc"}, 4, {"0:    ", "0: abc"}},
        {"empty lines", {"", "a", ""}, 4, {"0:", "1:a", "2:"}},
        {"several lines", {"ab cd", "ef", "g h"}, 2, {"0:ab", "0:cd", "1:ef", "2:g", "2:h"}},
        {"characters of several bytes", {"Grüße aus Köln"}, 6, {"0:Grüße", "0:aus", "0:Köln"}},
        {"characters of several bytes without a space", {"€€€€€€€"}, 3, {"0:€€€", "0:€€€", "0:€"}},
        {"by the width of each character", {"WWWi"}, 5, {"0:WW", "0:Wi"}},
        {"a character wider than the window", {"aWb", "W c"}, 1, {"0:a", "0:W", "0:b", "1:W", "1:c"}},
        {"a window without width", {"ab"}, 0, {"0:a", "0:b"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::u16string> lines = linesOf(c.lines);
        const std::vector<HostTextRow> rows = hostWrapLines(lines, c.width, measure);
        EXPECT_EQ(textsOf(rows), c.rows) << c.name;
        for (const HostTextRow& row : rows) {
            // The row's text points into the line itself and is no copy, so the lines must outlive
            // the rows.
            EXPECT_EQ(row.text.data(), lines[row.line].data() + row.first) << c.name;
        }
    }
}

TEST(TextWrap, FindsTheRowOfACharacter)
{
    const std::vector<std::u16string> lines = linesOf({"abc def  ghi", "", "jk"});
    const std::vector<HostTextRow> rows = hostWrapLines(lines, 4, measure);
    // The row numbers below count on exactly these rows, so the test stops here if they differ.
    ASSERT_EQ(textsOf(rows), (std::vector<std::string>{"0:abc", "0:def", "0:ghi", "1:", "2:jk"}));

    // In "abc def  ghi", character 8 is the second of the spaces dropped after "def", and it
    // counts to the row before it, row 1; "g" at 9 starts row 2. An empty line still has a row of
    // its own, found with index 0.
    const struct {
        std::size_t line, index, row;
    } cases[] = {
        {0, 0, 0}, {0, 2, 0}, {0, 4, 1}, {0, 6, 1}, {0, 8, 1}, {0, 9, 2}, {0, 11, 2}, {1, 0, 3}, {2, 1, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hostFindRow(rows, c.line, c.index), c.row) << c.line << ", " << c.index;
    }
}
