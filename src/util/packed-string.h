#pragma once

#include "tolvek/string.h"

#include <cstddef>

class Stream;

// The two ways in which binary files hold texts. The bytes pass as they are; recoding is the caller's business.

/// The text of a fixed-width field: up to its first NUL, without trailing blanks.
simple_string fromFixedString(const char* field, size_t width);

/// Fills a fixed-width field: the text is cut or padded with blanks, and never terminated.
void toFixedString(char* field, size_t width, const simple_string& text);

template <size_t Width>
simple_string getFixedString(const char (&field)[Width])
{
    return fromFixedString(field, Width);
}

template <size_t Width>
void setFixedString(char (&field)[Width], const simple_string& text)
{
    toFixedString(field, Width, text);
}

constexpr size_t MAX_PREFIXED_STRING_LENGTH = 255;

/// Writes a length byte and the text, which is silently cut to MAX_PREFIXED_STRING_LENGTH.
void storeLengthPrefixedString(Stream& stream, const simple_string& text);

/// False, with an empty text, when the stream ends too early.
bool tryLoadLengthPrefixedString(Stream& stream, simple_string& text);

/// Throws FileTooShortException when the stream ends too early.
void loadLengthPrefixedString(Stream& stream, simple_string& text);

/// Appends `count` bytes of the stream to the text. Throws FileTooShortException.
void readStringBytes(Stream& stream, simple_string& text, size_t count);
