#pragma once

#include "tolvek/string.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Our UTF-8 ends at U+FFFF. A byte that belongs to no valid sequence is a character of its own, in U+E000..U+E07F.

inline constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Takes the first character off a text that is not empty:
/// `for (std::string_view rest = text; !rest.empty();) { draw(utf8GetChar(rest)); }`
uint32_t utf8GetChar(std::string_view& cursor);

/// Appends nothing for a code point above U+FFFF.
void utf8AppendChar(simple_string& str, uint32_t code_point);

/// The number of characters.
size_t utf8CountChars(const char* bytes, size_t length);
size_t utf8Length(std::string_view text);

/// The n characters from number `first`, or as many of them as there are.
simple_string utf8Substr(std::string_view text, size_t first, size_t n = simple_string::npos);

/// Character number `index`, or 0 if there is none.
uint32_t utf8CharAt(std::string_view text, size_t index);

/// Each unit is one character; surrogates are not combined.
simple_string utf8FromUcs2(const uint16_t* units, size_t count);
simple_string utf8FromUcs2(const char16_t* units, size_t count);
