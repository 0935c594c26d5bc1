#pragma once

#include "util/string-dictionary.h"

#include <cstddef>

/// Makes `language`, empty at first, the user's language until the end of the scope, even when a test throws.
class ScopedLanguage {
public:
    ScopedLanguage() : ScopedLanguage(&language) {}

    /// No language at all until the end of the scope, as before one is loaded.
    explicit ScopedLanguage(std::nullptr_t) : ScopedLanguage(static_cast<StringDictionary*>(nullptr)) {}

    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
    ~ScopedLanguage() { current_language = previous; }

    StringDictionary language;

private:
    explicit ScopedLanguage(StringDictionary* current) : previous(current_language) { current_language = current; }

    StringDictionary* previous;
};
