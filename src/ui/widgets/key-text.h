#pragma once

#include "tolvek/string.h"

/// A label and its hot key, which is its first character in lower case, so that the key follows a translation.
struct UIKeyText {
    UIKeyText(const simple_string& text);
    UIKeyText(const char* text) : UIKeyText(simple_string(text)) {}

    int key = 0; ///< 0 unless the text starts with a visible ASCII character.
    simple_string text;
};
