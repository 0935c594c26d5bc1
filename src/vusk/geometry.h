#pragma once

#include <cstdint>
#include <cstdlib>

/// A place in a fleet battle, in map units. The height `z` is for the eye: no distance includes it.
struct VuskPoint {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    bool operator==(const VuskPoint&) const = default;
};

long double computeDistance(const VuskPoint& a, const VuskPoint& b);

/// Whether the distance is at most `range`. Nothing is within a negative range.
inline bool isInRange(const VuskPoint& a, const VuskPoint& b, int32_t range)
{
    // Inline, because fighter duels ask it for every pair of rival fighters in every tick.
    const int64_t dx = std::abs(int64_t{a.x} - b.x);
    const int64_t dy = std::abs(int64_t{a.y} - b.y);
    return dx <= range && dy <= range && dx * dx + dy * dy <= int64_t{range} * range;
}

/// The place on the line from `target` to `from`, which are `distance` apart, that is `remaining` away from `target`.
VuskPoint approachPoint(const VuskPoint& from, const VuskPoint& target, long double distance, long double remaining);

/// The nearest coordinate, with halves away from zero.
int32_t roundCoordinate(long double value);
