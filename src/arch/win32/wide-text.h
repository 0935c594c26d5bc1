#pragma once

#include "tolvek/string.h"

#include <vector>

/// Appends one 16-bit unit for each character of the text, and a 0 if `terminate` is set.
void utf8ToWide(std::vector<char16_t>& units, const simple_string& text, bool terminate);

/// Converts up to the first 0. The halves of a surrogate pair stay two characters.
simple_string wideToUtf8(const char16_t* text);

/// The words of a command line, which blanks and tabs separate. A word that begins with a double quote runs to the
/// closing one, and within it two double quotes stand for one.
std::vector<simple_string> splitCommandLine(const char16_t* command_line);
