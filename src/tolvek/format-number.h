#pragma once

#include "tolvek/string.h"

#include <cstddef>
#include <cstdint>

// How FormatArgs prints numbers. Padding with blanks is left to the caller.

/// What a directive asks of its argument.
struct FormatDirective {
    struct Flags {
        bool alternate = false; ///< #
        bool zero = false;      ///< 0
        bool left = false;      ///< -
        bool blank = false;
        bool plus = false;     ///< +
        bool grouping = false; ///< '
    };

    Flags flags;
    bool show = true;   ///< False after "!".
    size_t width = 0;   ///< For a section, the number to test for.
    int precision = -1; ///< Negative when there is none.
    char conversion = '\0';
};

simple_string formatInteger(uint64_t magnitude, bool negative, const FormatDirective& directive);

/// Rounds halves up, where printf would round them to even.
simple_string formatFloat(double value, const FormatDirective& directive);
