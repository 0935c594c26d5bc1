#include "vusk/geometry.h"

#include "util/math.h"

#include <cmath>

namespace {

/// Rounds exactly as roundToInt does, from a double, but wide enough for the way between any two points. That is
/// not quite std::llround: a double just below a half can round up when 0.5 is added.
int64_t roundOffset(long double value)
{
    const double x = static_cast<double>(value);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the half added is the point, as said above
    return x < 0 ? -static_cast<int64_t>(0.5 - x) : static_cast<int64_t>(x + 0.5);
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
