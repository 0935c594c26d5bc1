/*
 * Formats fixed arguments with strFormat and FormatArgs and compares the texts with literals.
 * Tables pair a format and one value with the expected text, and a failing row names its format.
 * Single checks follow for mixed argument types and for extreme lengths. Some expected texts
 * differ from what printf gives, so printf can't serve to make new ones.
 */
#include "tolvek/format.h"

#include "support/base/internal-error.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>

TEST(Format, Integers)
{
    // The space in "% 04d" takes one of the four columns, which leaves " 005". A precision counts
    // digits without the sign, and %i shows -1 as unsigned.
    const struct {
        const char* format;
        int value;
        const char* text;
    } cases[] = {
        {"%d%%", 50, "50%"},
        {"%d", INT_MIN, "-2147483648"},
        {"%5d", 42, "   42"},
        {"%-5d|", 42, "42   |"},
        {"%05d", -42, "-0042"},
        {"%+d", 5, "+5"},
        {"% 04d", 5, " 005"},
        {"%.3d", -7, "-007"},
        {"%'d", -1234567, "-1,234,567"},
        {"%'d", 123456, "123,456"},
        {"%08X", 255, "000000FF"},
        {"%#x", 255, "0xff"},
        {"%#o", 8, "010"},
        {"%#o", 0, "0"},
        {"%i", -1, "4294967295"},
        {"%03c", 'A', "  A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strFormat(c.format, c.value), c.text) << c.format;
    }
    // A char counts as an unsigned byte: '\xE9' gives 233 even where char is signed.
    EXPECT_EQ(strFormat("%d %d %d %d", '\xE9', short{-3}, UINT_MAX, LONG_MIN),
              "233 -3 4294967295 -9223372036854775808");
}

TEST(Format, Floats)
{
    // Ties round away from zero: 0.25 gives 0.3 and 2.5 gives 3, where printf would round to even.
    // Rounding may carry into the exponent, as 9.96e122 becomes 1.0e+123. Infinity is padded with
    // spaces despite the 0 flag.
    const struct {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.1f", 12.345, "12.3"},
        {"%.1f", 0.05, "0.1"},
        {"%.1f", 0.04, "0.0"},
        {"%.1f", 0.004, "0.0"},
        {"%.1f", 0.96, "1.0"},
        {"%.1f", 99.96, "100.0"},
        {"%.1f", 0.25, "0.3"},
        {"%.1f", -12.25, "-12.3"},
        {"%.0f", 2.5, "3"},
        {"%.0f", 0.4, "0."},
        {"%.0f", 0.5, "1."},
        {"%f", -0.0, "0.000000"},
        {"%07.2f", -1.5, "-001.50"},
        {"%+6.1f", 1, "  +1.0"},
        {"%g", 0.00001, "1e-05"},
        {"%g", 100, "100"},
        {"%g", 0.5, "0.5"},
        {"%G", 1234567, "1.234567E+06"},
        {"%g", 0, "0"},
        {"%#.2g", 1.5, "1.50"},
        {"%e", 0, "0.000000e+00"},
        {"%.1e", 9.96e122, "1.0e+123"},
        {"%.0e", 5e-324, "5.e-324"},
        {"%05f", INFINITY, "  inf"},
        {"%g", -INFINITY, "-inf"},
        {"%.1f", NAN, "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strFormat(c.format, c.value), c.text) << c.format << " of " << c.value;
    }
    // 1e300 has 301 digits before the point, so the length is 301 + 1 + 200.
    EXPECT_EQ(strFormat("%.200f", 1e300).length(), 502U);
}

TEST(Format, Texts)
{
    const simple_string name = "Vantrel";
    const char* none = nullptr;
    // There is no terminating null, so the precision in "%.3s" has to bound the read.
    const char field[] = {'a', 'b', 'c'};
    EXPECT_EQ(strFormat("%s|%.3s|%-3s|%4s|%s", name, name, "x", std::string("y"), name + "!"),
              "Vantrel|Van|x  |   y|Vantrel!");
    EXPECT_EQ(strFormat("%s %p %.3s", none, none, field), "(nil) (nil) abc");
    EXPECT_EQ(strFormat("%p", name.c_str()), strFormat("%#x", reinterpret_cast<uintptr_t>(name.c_str())));
}

TEST(Format, SectionsAndArgumentNumbers)
{
    // A section tests the latest number, even after a %s, and "%|" parts its two branches: "%!1{s
    // have%| has%}" takes the first for 0 and the second for 1. "%!d" reads a number without
    // printing it. Argument numbers start at 0, and 4294967296 must not wrap round to argument 0.
    const struct {
        const char* format;
        int number;
        const char* text;
    } cases[] = {
        {"%d ship%!1{s have%| has%} left", 0, "0 ships have left"},
        {"%d ship%!1{s have%| has%} left", 1, "1 ship has left"},
        {"%d ship%!1{s%}", -1, "-1 ship"},
        {"%d %s unit%!1{s%}", 1, "1 red unit"},
        {"%1$s %0$d", 3, "red 3"},
        {"%d %1{%s%|%ss%}", 2, "2 reds"},
        {"%!d%0{none%|%0$d%}", 0, "none"},
        {"%!d%0{none%|%0$d%}", 7, "7"},
        {"%!d%0{none%|%1{one%|many%}%}.", 0, "none."},
        {"%!d%0{none%|%1{one%|many%}%}.", 1, "one."},
        {"%!d%0{none%|%1{one%|many%}%}.", 2, "many."},
        // Damaged formats, as a language file may hold them.
        {"%d %s %d", 1, "1 red <invalid>"},
        {"a%|b%}c%", 1, "abc"},
        {"a%-5.", 1, "a"},
        {"%!d%1{a%sb", 2, "b"},
        {"%4294967296$d", 1, "<invalid>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strFormat(c.format, c.number, "red"), c.text) << c.format;
    }
    EXPECT_EQ(strFormat("%99999999999999999999.99999999999999999999d", 1).length(), 9999U);
}

TEST(FormatDeathTest, TakesTenArguments)
{
    // Eight arguments here and two appended ones fill the ten places; number 9 is the last of
    // them.
    FormatArgs args("%9$d%0$d", 0, 1, 2, 3, 4, 5, 6, 7);
    std::ostringstream out;
    out << (args << 8 << 9);
    EXPECT_EQ(out.str(), "90");
    EXPECT_INTERNAL_ERROR(args << 10, "count < MAX_ARGUMENTS");
}
