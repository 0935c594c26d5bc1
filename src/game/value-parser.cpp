/*
 * Turns the text of an option into an integer and back, with one parser class for each kind of
 * option. The number and boolean parsers hold no state and are shared constants, while the enum
 * and bitset parsers keep a pointer to a list of names. They walk that list, and the bitset parser
 * its input too, with nextNameListItem, which copies one item and advances a cursor. Number and
 * enum parsing throw for a text they cannot use; boolean and bitset parsing put up with it.
 */
#include "game/value-parser.h"

#include "util/string-utils.h"
#include "util/translate.h"

#include <cstring>
#include <optional>
#include <stdexcept>

constinit const ValueIntParser int_value_parser;
constinit const ValueBoolParser bool_value_parser;

namespace {

constexpr int YES = 1;

/// The first keyword of a value is the one that is written.
constexpr struct {
    const char* keyword;
    int value;
} BOOL_KEYWORDS[] = {{"No", 0}, {"False", 0}, {"Yes", YES}, {"True", YES}, {"Allies", 2}, {"External", 3}};

[[noreturn]] void refuseValue()
{
    throw std::range_error(translate("Invalid number"));
}

// Names are not trimmed, so a blank after a comma in the list belongs to the name. Of two equal
// names the first wins.
std::optional<int> findName(const char* names, const simple_string& wanted)
{
    simple_string name;
    for (int index = 0; nextNameListItem(names, name); ++index) {
        if (strCaseCompare(name, wanted) == 0) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace

int ValueIntParser::parse(const simple_string& text) const
{
    int value = 0;
    if (!strToLeadingInteger(text, value)) {
        refuseValue();
    }
    return value;
}

simple_string ValueIntParser::toString(int value) const
{
    return intToString(value);
}

int ValueBoolParser::parse(const simple_string& text) const
{
    for (const auto& row : BOOL_KEYWORDS) {
        if (stringMatch(row.keyword, text)) {
            return row.value;
        }
    }
    int value = 0;
    return strToInteger(text, value) ? value : YES;
}

simple_string ValueBoolParser::toString(int value) const
{
    for (const auto& row : BOOL_KEYWORDS) {
        if (row.value == value) {
            return row.keyword;
        }
    }
    // A value without a keyword, such as 7, is written as "Yes". The recursion ends at once
    // because the table has a row for YES.
    return toString(YES);
}

int ValueEnumParser::parse(const simple_string& text) const
{
    const std::optional<int> index = findName(names, text);
    if (!index) {
        refuseValue();
    }
    return *index;
}

simple_string ValueEnumParser::toString(int value) const
{
    const char* cursor = names;
    simple_string name;
    for (int index = 0; nextNameListItem(cursor, name); ++index) {
        if (index == value) {
            return name;
        }
    }
    return intToString(value);
}

int ValueBitsetParser::parse(const simple_string& text) const
{
    SmallBitSet<int> bits;
    const char* cursor = text.c_str();
    for (simple_string item; nextNameListItem(cursor, item);) {
        item = strTrim(item);
        // An empty item leaves the number at 0 and so adds no bits. Numbers are tried before
        // names: with the names "A,B,C", the text "B,4" sets bits 1 and 2, which makes 6.
        if (int number = 0; item.empty() || strToInteger(item, number)) {
            bits |= SmallBitSet<int>::fromInteger(static_cast<uint32_t>(number));
        } else if (const std::optional<int> index = findName(names, item)) {
            bits += *index;
        }
    }
    return static_cast<int>(bits.toInteger());
}

simple_string ValueBitsetParser::toString(int value) const
{
    const auto bits = SmallBitSet<int>::fromInteger(static_cast<uint32_t>(value));
    simple_string result;
    const char* cursor = names;
    simple_string name;
    for (int index = 0; nextNameListItem(cursor, name); ++index) {
        if (bits.contains(index)) {
            result += (result.empty() ? "" : ",") + name;
        }
    }
    return result;
}

bool nextNameListItem(const char*& cursor, simple_string& item)
{
    if (*cursor == '\0') {
        return false;
    }
    item.assign(cursor, std::strcspn(cursor, ","));
    cursor += item.length();
    // Only a comma is skipped, not the terminator, so the next call still finds the end. "A,,B"
    // has an empty item in the middle, but "A," has none at the end.
    if (*cursor == ',') {
        ++cursor;
    }
    return true;
}
