#pragma once

#include "tolvek/assert.h"

/// A number that may be unknown. It takes no extra room: the value SENTINEL stands for "unknown".
template <class T, T SENTINEL>
class Maybe {
public:
    constexpr Maybe() = default;
    constexpr Maybe(T value) : value(value) {}

    constexpr bool isKnown() const { return value != SENTINEL; }

    constexpr T get() const
    {
        ASSERT(isKnown());
        return value;
    }

    /// The stored value, be it the sentinel.
    constexpr T getRaw() const { return value; }

    /// Two unknown values are equal.
    constexpr bool operator==(const Maybe&) const = default;

private:
    T value = SENTINEL;
};
