/*
 * Formats a point as text, negative coordinates included: "(3, -4)".
 */
#include "game/univ/point.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, GPoint point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}
