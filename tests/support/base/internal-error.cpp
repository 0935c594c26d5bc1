/*
 * Builds a pattern that matches the condition literally by escaping special characters: a+b
 * becomes a\+b.
 */
#include "support/base/internal-error.h"

std::string internalErrorPattern(std::string_view condition)
{
    std::string pattern = ": INTERNAL ERROR: ";
    for (const char c : condition) {
        if (std::string_view("\\^$.|?*+()[{").find(c) != std::string_view::npos) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "\n";
}
