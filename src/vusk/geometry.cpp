#include "vusk/geometry.h"

#include "util/math.h"

#include <cmath>
#include <cstdlib>

namespace {

/// Rounds as roundToInt does, from a double, but wide enough for the way between any two points.
int64_t roundOffset(long double value)
{
    return std::llround(static_cast<double>(value));
}

int32_t approachCoordinate(int64_t from, int64_t target, long double distance, long double remaining)
{
    return saturate<int32_t>(target + roundOffset(remaining * (from - target) / distance));
}

} // namespace

long double computeDistance(const VuskPoint& a, const VuskPoint& b)
{
    const long double dx = int64_t{a.x} - b.x;
    const long double dy = int64_t{a.y} - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool isInRange(const VuskPoint& a, const VuskPoint& b, int32_t range)
{
    const int64_t dx = std::abs(int64_t{a.x} - b.x);
    const int64_t dy = std::abs(int64_t{a.y} - b.y);
    return dx <= range && dy <= range && dx * dx + dy * dy <= int64_t{range} * range;
}

VuskPoint approachPoint(const VuskPoint& from, const VuskPoint& target, long double distance, long double remaining)
{
    return {approachCoordinate(from.x, target.x, distance, remaining),
            approachCoordinate(from.y, target.y, distance, remaining),
            approachCoordinate(from.z, target.z, distance, remaining)};
}

int32_t roundCoordinate(long double value)
{
    return roundToInt(static_cast<double>(value));
}
