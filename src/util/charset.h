#pragma once

#include "tolvek/string.h"

#include <cstdint>

/// A single-byte character set. It is passed by pointer; null stands for "every byte is the code point of its value".
struct Charset {
    static constexpr unsigned FIRST_MAPPED_BYTE = 0x80;

    const char* key;
    const char* description;
    uint16_t code_points[128]; ///< Of the bytes from FIRST_MAPPED_BYTE; 0 where a byte has no character.
};

unsigned getNumCharsets();
const Charset* getCharset(unsigned n);

/// Looks up a key or an alias, ignoring case and hyphens. Null when there is none.
const Charset* findCharset(const simple_string& name);
bool isUtf8CharsetName(const simple_string& name);

const char* getCharsetKey(const Charset* charset);
const char* getCharsetDescription(const Charset* charset);

/// Gives 0 for a byte without a character.
uint16_t charsetToUnicode(const Charset* charset, uint8_t byte);

/// Gives 0 for a character that the charset lacks.
uint8_t unicodeToCharset(const Charset* charset, uint16_t code_point);

simple_string recodeToUtf8(const Charset* charset, const simple_string& text);

/// Drops the characters that the charset lacks.
simple_string recodeFromUtf8(const Charset* charset, const simple_string& text);

// The charset of the game's files. It is null until the command line chooses one.

void setGameCharset(const Charset* charset);
const Charset* getGameCharset();
simple_string recodeGameToUtf8(const simple_string& text);
simple_string recodeUtf8ToGame(const simple_string& text);
bool isGameCharsetEncodable(uint16_t code_point);
