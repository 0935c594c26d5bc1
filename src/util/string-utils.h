#pragma once

#include "tolvek/small-bit-set.h"
#include "tolvek/string.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Only ASCII characters have a case or are white space, so UTF-8 passes through all of this unharmed.

constexpr bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool isAsciiLower(char c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool isAsciiUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr char toAsciiUpper(char c)
{
    return isAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char toAsciiLower(char c)
{
    return isAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Compares the upper-cased bytes; the result is below, at or above 0.
int strCaseCompareBytes(const char* a, size_t a_length, const char* b, size_t b_length);
int strCaseCompare(std::string_view a, std::string_view b);
int strCaseCompare(simple_string_concat&& a, std::string_view b);

simple_string strLTrim(simple_string str);
simple_string strRTrim(simple_string str);
simple_string strTrim(simple_string str);
simple_string strLCase(simple_string str);
simple_string strUCase(simple_string str);

/// Where word n, counted from 0, begins; the length if there are fewer. Only blanks separate words.
size_t strWordStart(const simple_string& str, int n);

/// The text before the first separator, or all of it.
simple_string strFirst(const simple_string& str, std::string_view separator);

/// Removes everything up to and including the first separator. Without one it gives false and changes nothing.
bool strRemove(simple_string& str, std::string_view separator);

/// Splits at the first separator. Without one it gives false and changes nothing. An output may be `str` itself.
bool strSplit(const simple_string& str, simple_string& left, simple_string& right, std::string_view separator);

/// Puts the prefix behind every line feed, so not before the first line.
simple_string strIndent(const simple_string& prefix, simple_string text);

simple_string intToString(long n);
simple_string formatNumber(int n);

/// Roman numerals for 1..4999, digits for the rest.
simple_string formatRoman(int n);

/// Reads a decimal number of 32 bits, with white space around it; white space alone reads as 0. A failure leaves
/// `value` unchanged. `error_pos` is then the index of the first character left over, or 0 for a number too large.
bool strToInteger(const simple_string& str, int& value);
bool strToInteger(const simple_string& str, int& value, size_t& error_pos);

/// Like strToInteger, but other text may follow the number: "12abc" is 12.
inline bool strToLeadingInteger(const simple_string& str, int& value)
{
    size_t error_pos = 0;
    return strToInteger(str, value, error_pos) || strToInteger(str.substr(0, error_pos), value);
}

/// Reads "5", "5-9" or "5-"; the last leaves `to` unchanged. A failure changes neither number.
bool parseRange(const simple_string& text, int& from, int& to, size_t& error_pos);

/// Reads flag letters in either case: letter n of the upper-case `letters` sets bit n of `flags`. Other characters
/// are skipped if `lenient`; else only white space is.
///
/// If `players` is given, the flags may be followed by "+" and the players (1..9, A, B) in the set, or by "-" and
/// those not in it. Without a sign the set is left alone.
bool parseFlagString(const simple_string& text, std::string_view letters, uint32_t& flags, PlayerSet* players,
                     bool lenient);

/// Whether the text is the keyword `pattern`, in any case. It may stop short wherever the pattern goes on with a
/// lower-case letter: "ENgine" accepts "en" and "engi", but not "e".
bool stringMatch(std::string_view pattern, const simple_string& text);
