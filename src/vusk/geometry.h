#pragma once

#include <cstdint>

/// A place in a fleet battle, in map units. The height `z` is for the eye: no distance includes it.
struct VuskPoint {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    bool operator==(const VuskPoint&) const = default;
};

long double computeDistance(const VuskPoint& a, const VuskPoint& b);

/// Whether the distance is at most `range`. Nothing is within a negative range.
bool isInRange(const VuskPoint& a, const VuskPoint& b, int32_t range);

/// The place on the line from `target` to `from`, which are `distance` apart, that is `remaining` away from `target`.
VuskPoint approachPoint(const VuskPoint& from, const VuskPoint& target, long double distance, long double remaining);

/// The nearest coordinate, with halves away from zero.
int32_t roundCoordinate(long double value);
