/*
 * Checks simple_string and the chains that its operator + and substr build. A chain refers to its
 * operands and is copied when stored in a string, which lets the tests count allocations exactly.
 * Further tests cover growth, edits whose source lies in the edited string, and failing
 * allocations. Others pin down searches, comparisons, streams and position checks, some of which
 * differ from std::string.
 */
#include "tolvek/string.h"

#include "support/allocations.h"
#include "support/base/internal-error.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <vector>

namespace {

constexpr size_t npos = simple_string::npos;

// Left decides the value category: a plain type gives a temporary here and a reference type a
// named object. The assertions below use that to tell the two kinds of chain apart.
template <class Left>
concept Extensible = requires(simple_string right)
{
    std::declval<Left>() + right;
};

// A chain that has a name may have outlived its operands.
static_assert(std::convertible_to<simple_string_concat, simple_string> && Extensible<simple_string_concat>);
static_assert(!std::convertible_to<simple_string_concat&, simple_string> && !Extensible<simple_string_concat&>);

} // namespace

TEST(String, ChainAllocatesOnceWhenStored)
{
    const simple_string a = "alpha";
    const simple_string b = "beta";
    simple_string joined;
    // The total length is known before any text is copied: 5 + 2 + 4 + 5 + 3 = 19 characters go
    // into a single block of just that size.
    EXPECT_EQ(countAllocations([&] { joined = a + ", " + b + " and " + a.substr(1, 3); }), 1);
    EXPECT_EQ(joined, "alpha, beta and lph");
    EXPECT_EQ(joined.capacity(), joined.length());

    // Asking for the length adds up the parts, 5 + 4 + 1, and needs no memory.
    EXPECT_EQ(countAllocations([&] { EXPECT_EQ((a + b + a.substr(4)).length(), 10U); }), 0);
    EXPECT_EQ('<' + a + '>', "<alpha>");
    EXPECT_EQ("[" + (a.substr(0, 1) + b) + std::string("]"), "[abeta]");
}

TEST(String, EmptyOwnsNothing)
{
    // An empty string has no block, yet c_str() must still return a valid empty text.
    EXPECT_EQ(countAllocations([] {
                  const simple_string none;
                  const simple_string copy = none; // NOLINT(performance-unnecessary-copy-initialization)
                  const simple_string chained = copy + "" + none.substr(0);
                  EXPECT_STREQ(chained.c_str(), "");
              }),
              0);

    simple_string text = "some";
    // Clearing gives the block back, as does assigning an empty text below.
    text.clear();
    EXPECT_EQ(text.capacity(), 0U);
    text = "more";
    text = "";
    EXPECT_EQ(text.capacity(), 0U);
}

TEST(String, GrowsByDoubling)
{
    std::vector<size_t> capacities;
    for (simple_string text; text.length() < 70000; text += 'x') {
        // The first round records capacity 0, before anything is appended; after that a value is
        // added only when the capacity changes.
        if (capacities.empty() || capacities.back() != text.capacity()) {
            capacities.push_back(text.capacity());
        }
    }
    EXPECT_EQ(capacities,
              (std::vector<size_t>{0, 15, 30, 60, 120, 240, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440, 122880}));

    // A line of a megabyte read a byte at a time takes a few blocks, not one for every few bytes.
    simple_string line;
    // Doubling from 15 passes 1048576 at 15 * 2^17 = 1966080, after 18 blocks.
    EXPECT_LE(countAllocations([&] {
                  for (int i = 0; i < 1024 * 1024; ++i) {
                      line += 'x';
                  }
              }),
              20);

    simple_string text;
    text.reserve(20000);
    // A reserve rounds up to the next step of the doubling series, and a smaller one does not
    // shrink. Assigning, in contrast, leaves a block that just fits.
    EXPECT_EQ(text.capacity(), 30720U);
    text.reserve(100);
    EXPECT_EQ(text.capacity(), 30720U);
    text = "short";
    EXPECT_EQ(text.capacity(), 5U);
}

TEST(String, EditsInPlaceWhenTheResultFits)
{
    simple_string text = "hello world";
    text.reserve(30);
    EXPECT_EQ(countAllocations([&] {
                  // The text becomes "goodbye world", "goodbye, world" and "goodbye, wld", then
                  // loses its first four characters. It never exceeds the reserved 30.
                  text.replace(0, 5, "goodbye").insert(7, ",").erase(10, 2);
                  text.erase(text.begin(), text.begin() + 4);
              }),
              0);
    EXPECT_STREQ(text.c_str(), "bye, wld");

    // The result points to the character after the erased comma.
    EXPECT_EQ(*text.erase(text.begin() + 3), ' ');
    EXPECT_EQ(*text.insert(text.begin(), '>'), '>');
    EXPECT_EQ(text.replace(text.end() - 2, text.end(), 3, '.'), ">bye w...");
    // Both counts are cut at the end of their string, so the 9 yields just "45".
    EXPECT_EQ(text.replace(1, npos, simple_string("012345"), 4, 9), ">45");
    text.resize(5, '!');
    EXPECT_EQ(text, ">45!!");
    text.resize(2);
    EXPECT_EQ(text, ">4");
    EXPECT_EQ(text.assign(3, 'z'), "zzz");

    simple_string tight = "ac";
    EXPECT_EQ(tight.insert(1, "b"), "abc");
    // An insertion without room takes a block of the exact size, where appending would double.
    EXPECT_EQ(tight.capacity(), 3U);
}

TEST(String, SourceMayLieInTheString)
{
    const struct {
        void (*edit)(simple_string&);
        const char* result;
    } cases[] = {
        {[](simple_string& s) { s = s + s; }, "abcdabcd"},
        {[](simple_string& s) { s += s; }, "abcdabcd"},
        {[](simple_string& s) { s += s.substr(3) + s; }, "abcddabcd"},
        {[](simple_string& s) { s = s.substr(2); }, "cd"},
        {[](simple_string& s) { s = s.c_str() + 1; }, "bcd"},
        {[](simple_string& s) { s.replace(0, 1, s.data() + 2, 2); }, "cdbcd"},
        {[](simple_string& s) { s.insert(1, s); }, "aabcdbcd"},
    };
    for (const auto& c : cases) {
        // With no spare room, an edit that lengthens the text needs a new block, and the old one
        // must last until the source is read. With room for 30 it works in place and may shift or
        // overwrite its own source, as when s.insert(1, s) moves "bcd" away.
        for (const size_t room : {0, 30}) {
            simple_string text = "abcd";
            text.reserve(room);
            c.edit(text);
            EXPECT_EQ(text, c.result);
        }
    }

    // Assigned to itself, a string ends just large enough, as after any assignment.
    simple_string grown = "abcd";
    grown.reserve(30);
    const simple_string& same = grown;
    grown = same;
    EXPECT_EQ(grown, "abcd");
    EXPECT_EQ(grown.capacity(), 4U);
}

TEST(String, KeepsItsTextWhenMemoryRunsOut)
{
    simple_string text = "kept";
    // The block is exactly full, so each of these edits must allocate. They have to do so before
    // they touch the text.
    EXPECT_TRUE(failsWithoutMemory([&] { text = text + "x"; }));
    EXPECT_TRUE(failsWithoutMemory([&] { text += "x"; }));
    EXPECT_TRUE(failsWithoutMemory([&] { text.insert(1, "x"); }));
    // Memory is available here; the count alone makes this fail.
    EXPECT_THROW(text.append(npos, 'x'), std::bad_alloc);
    EXPECT_EQ(text, "kept");
}

TEST(String, Searches)
{
    const simple_string text = "abcabc";
    EXPECT_EQ(text.find("bc", 2), 4U);
    // The position limits where a match may start, so the one at 4 is too late.
    EXPECT_EQ(text.rfind("bc", 3), 1U);
    EXPECT_EQ(text.find('c', 6), npos);
    EXPECT_EQ(text.rfind('a'), 3U);
    EXPECT_EQ(text.find_first_of("xcb"), 1U);
    EXPECT_EQ(text.find_last_of("ab", 2), 1U);
    EXPECT_EQ(text.find_first_not_of("ab"), 2U);
    EXPECT_EQ(text.find_last_not_of('c'), 4U);

    // An empty text is never found, whereas std::string would find it at once.
    EXPECT_EQ(text.find(""), npos);
    EXPECT_EQ(text.rfind(""), npos);
    // With no characters to avoid, the start position is returned unchecked, even beyond the end.
    // The backward search does check it: 5 is the last index and 6 gives npos.
    EXPECT_EQ(text.find_first_not_of("", 9), 9U);
    EXPECT_EQ(text.find_last_not_of("", 5), 5U);
    EXPECT_EQ(text.find_last_not_of("", 6), npos);
}

TEST(String, ComparesUnsignedBytes)
{
    EXPECT_EQ(simple_string("ab").compare("abcd"), -1);
    // As a signed char, '\xE9' would be negative and sort before 'z'.
    EXPECT_EQ(simple_string("\xE9").compare("z"), 1);
    EXPECT_EQ(simple_string().compare(""), 0);
    EXPECT_EQ(simple_string("xabc").compare(1, 2, simple_string("yyab"), 2, 9), 0);
    EXPECT_LT(simple_string("Z"), simple_string("a"));
    // The length counts, not the first null byte.
    EXPECT_NE(simple_string("a\0b", 3), "a");
}

TEST(String, ReadsAndWritesStreams)
{
    std::istringstream in("one\n\nlast");
    simple_string line;
    EXPECT_TRUE(getline(in, line) && line == "one");
    EXPECT_TRUE(getline(in, line) && line.empty());
    // The last line has no newline, so getline returns false although it stores the text. The
    // following call also fails and leaves the text alone, as the output shows.
    EXPECT_FALSE(getline(in, line));
    EXPECT_FALSE(getline(in, line));

    std::ostringstream out;
    // The width has no effect on strings or chains: no padding appears.
    out << std::setw(9) << line << line.substr(3) + "!";
    EXPECT_EQ(out.str(), "lastt!");
    EXPECT_EQ(testing::PrintToString(line), "\"last\"");
}

TEST(StringDeathTest, PositionBeyondTheEnd)
{
    simple_string text = "ab";
    // The position just past the end is valid for substr and gives an empty text, but it is no
    // valid index.
    EXPECT_EQ(text.substr(2), "");
    EXPECT_INTERNAL_ERROR(text[2], "pos < len");
    EXPECT_INTERNAL_ERROR(text.substr(3), "pos <= length()");
    EXPECT_INTERNAL_ERROR(text.erase(3), "pos <= length()");
    EXPECT_INTERNAL_ERROR(simple_string(text, 3, 1), "pos <= str.length()");
}
