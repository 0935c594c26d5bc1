#pragma once

#include "tolvek/string.h"

#include <cstdint>
#include <iosfwd>
#include <type_traits>

/// A printf-like format with typed arguments. It points at its texts, so render it in the expression that builds it;
/// `strFormat` does both.
///
/// A directive is `%[N$][flags][width][.precision]letter`. The argument's type decides how it prints, so there are no
/// size letters: any integer or enumeration takes d (the only signed one), c, o, x or X; a floating value f, e or g;
/// a text s. `N$` goes on with argument N, counted from 0. The flags are printf's, with `'` to group thousands and
/// `!` to use the argument up silently. A missing argument prints as "<invalid>".
///
/// `%1{a%|b%}` gives a if the last integer was 1 or -1, else b. `%0{` tests for 0, `%!1{` turns the test round, and
/// `%|b` may be left out: "%d ship%!1{s%}".
class FormatArgs {
public:
    static constexpr size_t MAX_ARGUMENTS = 10;

    /// One argument, as its type says it is to be printed.
    struct Argument {
        enum Kind { Signed, Unsigned, Float, Text, String, Chain };

        Argument() : Argument(0) {}
        Argument(const char* value) : kind(Text), text(value) {}
        Argument(const simple_string_concat& value) : kind(Chain), chain(&value) {}

        template <StringLike T>
        requires std::is_class_v<T> Argument(const T& value) : kind(String), string(value) {}

        template <std::floating_point T>
        Argument(T value) : kind(Float), real(value)
        {}

        template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T> Argument(T value)
            : kind(std::is_unsigned_v<T> ? Unsigned : Signed),
              integer(static_cast<uint64_t>(value)),
              is_wide(sizeof(T) > sizeof(uint32_t))
        {}

        Argument(char value) : Argument(static_cast<unsigned char>(value)) {}

        Kind kind;
        union {
            uint64_t integer;
            double real;
            const char* text;
            std::string_view string;
            const simple_string_concat* chain;
        };
        bool is_wide = false;
    };

    template <class... Args>
    explicit FormatArgs(std::string_view format, const Args&... args)
        : format(format), arguments{Argument(args)...}, count(sizeof...(args))
    {
        static_assert(sizeof...(args) <= MAX_ARGUMENTS);
    }

    /// Adds one more argument.
    FormatArgs& operator<<(const Argument& argument);

    simple_string toString() const;

private:
    std::string_view format;
    Argument arguments[MAX_ARGUMENTS];
    size_t count;
};

std::ostream& operator<<(std::ostream& out, const FormatArgs& args);

/// `strFormat(translate("%d ship%!1{s%} of %s"), count, name)`; FormatArgs describes the format.
template <class... Args>
simple_string strFormat(std::string_view format, const Args&... args)
{
    return FormatArgs(format, args...).toString();
}
