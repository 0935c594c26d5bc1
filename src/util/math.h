#pragma once

/// The nearest integer, halves away from zero. Values beyond the range of int give its ends, not-a-number gives 0.
int roundToInt(double x);

/// The direction of (dx, dy), from 0 to 2 pi.
double getAngle(double dy, double dx);
