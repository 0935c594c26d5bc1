#pragma once

#include <algorithm>
#include <cstdint>

// What both fleet-combat views need to keep their arithmetic in range.

/// Screen coordinates stay within this either way, so that a rectangle can hold them.
inline constexpr int MAX_SCREEN_COORDINATE = 16000;

inline int clampToScreen(int64_t coordinate)
{
    return static_cast<int>(std::clamp<int64_t>(coordinate, -MAX_SCREEN_COORDINATE, MAX_SCREEN_COORDINATE));
}

inline int64_t getLargerMagnitude(int64_t a, int64_t b)
{
    return std::max(a < 0 ? -a : a, b < 0 ? -b : b);
}
