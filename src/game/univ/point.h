#pragma once

#include <iosfwd>

/// A position on the star map, in light years. A larger y is higher on the chart.
struct GPoint {
    int x = 0;
    int y = 0;

    bool operator==(const GPoint&) const = default;
};

/// Writes "(1234, 2345)".
std::ostream& operator<<(std::ostream& out, GPoint point);
