#pragma once

#include "util/charset.h"
#include "util/packed-string.h"

// Names in the fixed-width fields of the game's files, which are in the game's charset.

template <size_t Width>
simple_string getGameText(const char (&field)[Width])
{
    return recodeGameToUtf8(getFixedString(field));
}

/// Drops the characters that the charset lacks, and cuts what does not fit.
template <size_t Width>
void setGameText(char (&field)[Width], const simple_string& text)
{
    setFixedString(field, recodeUtf8ToGame(text));
}
