/*
 * Tests how options turn text into values and back, and how the file parser and updater apply this
 * to whole files. The file tests share a small store with an option of each kind, which the parser
 * fills by name and the updater writes out. The expectations stand in tables of given and expected
 * text, so a new case is mostly a new row.
 */
#include "game/config-file.h"
#include "game/config-option.h"
#include "io/memory-stream.h"
#include "support/base/console-capture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The options register with the store that is their base, which is complete before they are built.
// Their order here is the order in which the updater appends missing ones.
struct Options : ConfigStore {
    ConfigIntOption number{*this, "Number", int_value_parser};
    ConfigIntOption flag{*this, "Flag", bool_value_parser};
    ConfigIntArrayOption<3> list{*this, "List", int_value_parser};
    ConfigStringOption text{*this, "Text"};
};

// Runs a whole update over the old text and gives the new one. Lines ahead of the first section
// header count as ours, which the true stands for. writeMissing has to come last, since it adds
// the options that parseFile did not meet.
simple_string update(const Options& options, const char* old_text)
{
    MemoryStream input(old_text);
    MemoryStream output;
    ConfigFileUpdater updater(options, output);
    updater.setSection("ours", true);
    updater.setUtf8();
    updater.parseFile(input);
    updater.writeMissing();
    return output.getContent();
}

} // namespace

TEST(ConfigOption, ConvertsBetweenTextAndValue)
{
    const ValueEnumParser enum_parser("Red,Green,Blue");
    const ValueBitsetParser bitset_parser("Red,,Blue,");
    // A number ends at the first character that does not fit, so "12abc" is 12. A bool keeps 7 but
    // writes it as Yes, and "Nope" is no form of No, so it gives 1. In the bitset, Red is 1 and
    // Blue is 4 because the empty name between them takes up 2: blue and RED make 5, and the
    // unknown Pink is dropped. "12,red" makes 12 + 1 = 13, whose bit 8 has no name and is not
    // written.
    const struct {
        const ValueParser& parser;
        const char* given;
        int value;
        const char* written;
    } cases[] = {
        {int_value_parser, "-3", -3, "-3"},
        {int_value_parser, "12 # 13", 12, "12"},
        {int_value_parser, "12abc", 12, "12"},
        {int_value_parser, "5,6", 5, "5"},
        {bool_value_parser, "No  # Yes", 0, "No"},
        {bool_value_parser, "f", 0, "No"},
        {bool_value_parser, "0", 0, "No"},
        {bool_value_parser, "TRUE", 1, "Yes"},
        {bool_value_parser, "all", 2, "Allies"},
        {bool_value_parser, "E", 3, "External"},
        {bool_value_parser, "7", 7, "Yes"},
        {bool_value_parser, "Nope", 1, "Yes"},
        {bool_value_parser, "", 1, "Yes"},
        {enum_parser, "bLUE", 2, "Blue"},
        {bitset_parser, " blue , Pink,, RED", 5, "Red,Blue"},
        {bitset_parser, "12,red", 13, "Red,Blue"},
        {bitset_parser, "", 0, ""},
    };
    for (const auto& c : cases) {
        ConfigStore store;
        // The option works on this variable by reference: building it must leave the 99 alone, and
        // set must write through.
        int variable = 99;
        ConfigValueOption<int&> option(store, "Option", c.parser, variable);
        EXPECT_EQ(option(), 99);
        option.set(c.given);
        EXPECT_EQ(variable, c.value) << c.given;
        EXPECT_EQ(option.toString(), c.written) << c.given;
    }

    // The last one is one more than a 32-bit int holds, and is refused rather than clamped.
    for (const char* given : {"", "abc", "2147483648"}) {
        EXPECT_THROW(int_value_parser.parse(given), std::range_error) << given;
    }
    // An enum takes neither a shortened name nor a number nor a leading blank, unlike the bitset,
    // which trims blanks and accepts numbers.
    for (const char* given : {"Gree", "1", " Red"}) {
        EXPECT_THROW(enum_parser.parse(given), std::range_error) << given;
    }
    // Blue is 2, so 3 and -1 have no name and are written as numbers.
    EXPECT_EQ(enum_parser.toString(3), "3");
    EXPECT_EQ(enum_parser.toString(-1), "-1");
}

TEST(ConfigOption, ListsAreFilledToTheirSize)
{
    // The last value given fills the rest, so 1,2 becomes 1,2,2. Values beyond the size are not
    // even parsed: the x in the third case raises no error.
    const struct {
        const char *given, *held;
        bool all_same;
    } cases[] = {
        {"3", "3,3,3", true},
        {"1 , 2 # 7, 8", "1,2,2", false},
        {"1,1,3,4,x", "1,1,3", false},
    };
    Options options;
    for (const auto& c : cases) {
        options.list.set(c.given);
        EXPECT_EQ(options.list.toString(), c.held);
        EXPECT_EQ(options.list.isAllSame(), c.all_same) << c.given;
    }

    // The last case left 1,1,3, so this makes it 1,2,3, where each entry equals its index counted
    // from 1.
    options.list.setValue(2, 2);
    for (const int index : {1, 2, 3}) {
        EXPECT_EQ(options.list(index), index);
    }
    // An index outside the list, below as well as above, gives the last entry.
    for (const int index : {-1, 0, 4}) {
        EXPECT_EQ(options.list(index), 3);
    }
}

TEST(ConfigFile, ABadLineIsOneWarningAndChangesNothing)
{
    MemoryStream file("flag = yes\n"
                      "Text = a # b\n"
                      "Number 5\n"
                      "= 5\n"
                      "Number = # none\n"
                      "List = 1,x,3\n"
                      "List = 1,2,\n"
                      "Other = 1\n");
    file.setName("test.ini");
    Options options;
    // A value other than the default, so that a refused line which still reset the number would be
    // noticed. Setting it this way leaves the source at src_Default.
    options.number.setValue(42);
    const ConsoleCapture capture;

    ConfigFileParser(options, false, src_User).parseFile(file);

    EXPECT_EQ(capture.getLines(lvl_Warning), (ConsoleCapture::Lines{
                                                 "test.ini:3: Syntax error -- line has been ignored",
                                                 "test.ini:4: Syntax error -- line has been ignored",
                                                 "test.ini:5: Invalid number -- line has been ignored",
                                                 "test.ini:6: Invalid number -- line has been ignored",
                                                 "test.ini:7: Invalid number -- line has been ignored",
                                                 "test.ini:8: Unknown parameter 'Other' -- line has been ignored",
                                             }));
    EXPECT_EQ(options.flag(), 1);
    EXPECT_EQ(options.flag.getSource(), src_User);
    EXPECT_EQ(options.text(), "a # b");
    EXPECT_EQ(options.number(), 42);
    EXPECT_EQ(options.number.getSource(), src_Default);
    // A list is taken whole or not at all: neither the 1 before the x nor the 1,2 before the
    // trailing comma has been stored.
    EXPECT_EQ(options.list.toString(), "0,0,0");
}

TEST(ConfigFile, UpdaterReplacesValuesAndAppendsTheRest)
{
    Options options;
    options.flag.setValue(1);
    options.text.set("x");
    // A key is matched without regard to case and rewritten in the option's own spelling, at each
    // place where it occurs. Comments, unknown keys and rubbish stay, with line ends turned into
    // CR LF. In the last case Flag=No belongs to another section and is left alone, so Flag counts
    // as missing and follows under a new header for ours.
    const struct {
        const char *before, *after;
    } cases[] = {
        {"", "Number = 0\r\nFlag = Yes\r\nList = 0,0,0\r\nText = x\r\n"},
        {" # note\n\nFLAG=No\nOther= 1 \nrubbish\nlist=1\nflag=No",
         " # note\r\n\r\nFlag = Yes\r\nOther= 1 \r\nList = 0,0,0\r\nFlag = Yes\r\nNumber = 0\r\nText = x\r\n"},
        {"Number=1\nList=1\n%theirs\nFlag=No\n",
         "Number = 0\r\nList = 0,0,0\r\n%theirs\r\nFlag=No\r\n\r\n% ours\r\n\r\nFlag = Yes\r\nText = x\r\n"},
    };
    for (const auto& c : cases) {
        const simple_string once = update(options, c.before);
        EXPECT_EQ(once, c.after);
        // An update of its own output must change nothing, or a file would grow with each save.
        EXPECT_EQ(update(options, once.c_str()), once);
    }
}
