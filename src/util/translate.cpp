/*
 * Asks the current language for a translation, or returns the text itself when no language is set.
 */
#include "util/translate.h"

#include "util/string-dictionary.h"

const char* translate(const char* text)
{
    return current_language ? current_language->translate(text) : text;
}
