#pragma once

#include <cstdint>

/// A linear congruential generator. Each draw advances the seed once.
class RandomNumberGenerator {
public:
    constexpr explicit RandomNumberGenerator(uint32_t seed) : seed(seed) {}

    /// A number in 0..65535.
    int next();

    /// A number in 0..range - 1. Only the low 16 bits of the range count, and a range of 0 gives 0.
    int next(int range);

    uint32_t getSeed() const { return seed; }

private:
    uint32_t advance();

    uint32_t seed;
};

/// The program's generator, seeded from the clock. Assign it another one to get a known sequence.
extern RandomNumberGenerator random_generator;
