#include "util/string-utils.h"

#include "tolvek/format.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

constexpr int MAX_ROMAN = 4999;

size_t skipSpace(std::string_view text, size_t pos)
{
    while (pos < text.size() && isAsciiSpace(text[pos])) {
        ++pos;
    }
    return pos;
}

bool parsePlayers(std::string_view text, bool complement, PlayerSet& players)
{
    constexpr std::string_view PLAYER_DIGITS = "123456789AB";
    players = PlayerSet();
    for (const char c : text) {
        const size_t index = PLAYER_DIGITS.find(toAsciiUpper(c));
        if (index == PLAYER_DIGITS.npos) {
            return false;
        }
        players += static_cast<int>(index) + 1;
    }
    if (complement) {
        players = PlayerSet::fromInteger(~players.toInteger());
    }
    return true;
}

} // namespace

int strCaseCompareBytes(const char* a, size_t a_length, const char* b, size_t b_length)
{
    for (size_t i = 0; i < a_length && i < b_length; ++i) {
        const int difference = static_cast<uint8_t>(toAsciiUpper(a[i])) - static_cast<uint8_t>(toAsciiUpper(b[i]));
        if (difference != 0) {
            return difference;
        }
    }
    return (a_length > b_length) - (a_length < b_length);
}

int strCaseCompare(std::string_view a, std::string_view b)
{
    return strCaseCompareBytes(a.data(), a.size(), b.data(), b.size());
}

int strCaseCompare(simple_string_concat&& a, std::string_view b)
{
    return strCaseCompare(a.toString(), b);
}

simple_string strLTrim(simple_string str)
{
    str.erase(0, skipSpace(str, 0));
    return str;
}

simple_string strRTrim(simple_string str)
{
    size_t length = str.length();
    while (length > 0 && isAsciiSpace(str[length - 1])) {
        --length;
    }
    str.erase(length);
    return str;
}

simple_string strTrim(simple_string str)
{
    return strLTrim(strRTrim(std::move(str)));
}

simple_string strLCase(simple_string str)
{
    std::transform(str.begin(), str.end(), str.begin(), toAsciiLower);
    return str;
}

simple_string strUCase(simple_string str)
{
    std::transform(str.begin(), str.end(), str.begin(), toAsciiUpper);
    return str;
}

size_t strWordStart(const simple_string& str, int n)
{
    size_t pos = str.find_first_not_of(' ');
    for (; n > 0 && pos != simple_string::npos; --n) {
        pos = str.find_first_not_of(' ', str.find(' ', pos));
    }
    return std::min(pos, str.length());
}

simple_string strFirst(const simple_string& str, std::string_view separator)
{
    return str.substr(0, str.find(separator));
}

bool strRemove(simple_string& str, std::string_view separator)
{
    const size_t pos = str.find(separator);
    if (pos == simple_string::npos) {
        return false;
    }
    str.erase(0, pos + separator.size());
    return true;
}

bool strSplit(const simple_string& str, simple_string& left, simple_string& right, std::string_view separator)
{
    simple_string rest = str;
    if (!strRemove(rest, separator)) {
        return false;
    }
    left = strFirst(str, separator);
    right = std::move(rest);
    return true;
}

simple_string strIndent(const simple_string& prefix, simple_string text)
{
    for (size_t pos = text.length(); pos > 0; --pos) {
        if (text[pos - 1] == '\n') {
            text.insert(pos, prefix);
        }
    }
    return text;
}

simple_string intToString(long n)
{
    return strFormat("%d", n);
}

simple_string formatNumber(int n)
{
    return intToString(n);
}

simple_string formatRoman(int n)
{
    static constexpr struct {
        int value;
        const char* letters;
    } NUMERALS[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    if (n < 1 || n > MAX_ROMAN) {
        return formatNumber(n);
    }
    simple_string text;
    for (const auto& [value, letters] : NUMERALS) {
        for (; n >= value; n -= value) {
            text += letters;
        }
    }
    return text;
}

bool strToInteger(const simple_string& str, int& value)
{
    size_t error_pos = 0;
    return strToInteger(str, value, error_pos);
}

bool strToInteger(const simple_string& str, int& value, size_t& error_pos)
{
    const char* text = str.c_str();
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    error_pos = 0;
    if (str.empty() || number < INT_MIN || number > INT_MAX) {
        return false;
    }
    const size_t rest = skipSpace(str, end - text);
    if (text[rest] != '\0') {
        error_pos = rest;
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

bool parseRange(const simple_string& text, int& from, int& to, size_t& error_pos)
{
    const size_t dash = text.find('-');
    int first = 0;
    if (!strToInteger(text.substr(0, dash), first, error_pos)) {
        return false;
    }
    if (dash == simple_string::npos) {
        to = first;
    } else if (const size_t rest = skipSpace(text, dash + 1);
               rest < text.length() && !strToInteger(text.substr(rest), to, error_pos)) {
        error_pos += rest;
        return false;
    }
    from = first;
    return true;
}

bool parseFlagString(const simple_string& text, std::string_view letters, uint32_t& flags, PlayerSet* players,
                     bool lenient)
{
    flags = 0;
    for (size_t i = 0; i < text.length(); ++i) {
        const char c = text[i];
        if (players && (c == '+' || c == '-')) {
            return parsePlayers(text.view().substr(i + 1), c == '-', *players);
        }
        if (const size_t index = letters.find(toAsciiUpper(c)); index != letters.npos) {
            flags |= SmallBitSet<size_t>(index).toInteger();
        } else if (!lenient && !isAsciiSpace(c)) {
            return false;
        }
    }
    return true;
}

bool stringMatch(std::string_view pattern, const simple_string& text)
{
    const size_t length = text.length();
    return strCaseCompare(pattern.substr(0, length), text) == 0
           && (length == pattern.size() || isAsciiLower(pattern[length]));
}
