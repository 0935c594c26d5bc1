#pragma once

#include <cstddef>
#include <string_view>

// The comparison and the searches behind simple_string, for any range of bytes. A search starts at `pos` and gives
// a position in `text`, or npos. Unlike in the standard library, an empty needle is never found.

/// Compares as unsigned bytes and gives -1, 0 or 1.
int compareBytes(std::string_view a, std::string_view b);

size_t findByte(std::string_view text, size_t pos, char byte);
size_t rfindByte(std::string_view text, size_t pos, char byte);
size_t findBytes(std::string_view text, size_t pos, std::string_view needle);
size_t rfindBytes(std::string_view text, size_t pos, std::string_view needle);
size_t findFirstOf(std::string_view text, size_t pos, std::string_view set);
size_t findLastOf(std::string_view text, size_t pos, std::string_view set);

/// With an empty set this gives `pos`, even beyond the text.
size_t findFirstNotOf(std::string_view text, size_t pos, std::string_view set);

/// With an empty set this gives `pos` if that lies in the text, else npos.
size_t findLastNotOf(std::string_view text, size_t pos, std::string_view set);
