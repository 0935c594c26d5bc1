#pragma once

#include "util/string-dictionary.h"
#include "util/string-utils.h"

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

/// `base`, or `base` followed by a number, such that no dictionary of that name is registered: they live for the whole
/// run, and a test may run more than once in one (GTEST_REPEAT).
inline simple_string unusedDictionaryName(const simple_string& base)
{
    simple_string name = base;
    for (int number = 2; findDictionary(name) != nullptr; ++number) {
        name = base + formatNumber(number);
    }
    return name;
}
