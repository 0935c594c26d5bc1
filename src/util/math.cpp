#include "util/math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

int roundToInt(double x)
{
    if (std::isnan(x)) {
        return 0;
    }
    return static_cast<int>(std::clamp<double>(x < 0 ? x - 0.5 : x + 0.5, INT_MIN, INT_MAX));
}

double getAngle(double dy, double dx)
{
    const double angle = std::atan2(dy, dx);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}
