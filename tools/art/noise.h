#pragma once

#include "art/vector.h"

/// A value from 0 to below 1 that looks random, but depends only on the arguments.
float scatter(int a, int b, int c);

/// Smooth noise with a mean of 0.5 and features of size 1; every further octave adds features of half the size.
float clouds(Vector place, int octaves);
