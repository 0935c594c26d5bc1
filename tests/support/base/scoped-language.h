#pragma once

#include "util/string-dictionary.h"

/// Makes `language`, empty at first, the user's language until the end of the scope, even when a test throws.
class ScopedLanguage {
public:
    ScopedLanguage() : previous(current_language) { current_language = &language; }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
    ~ScopedLanguage() { current_language = previous; }

    StringDictionary language;

private:
    StringDictionary* previous;
};
