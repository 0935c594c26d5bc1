#include "util/random.h"

#include <ctime>

namespace {

constexpr uint32_t MULTIPLIER = 134775813;

} // namespace

RandomNumberGenerator random_generator(static_cast<uint32_t>(std::time(nullptr)));

int RandomNumberGenerator::next()
{
    return static_cast<int>(advance() >> 16);
}

int RandomNumberGenerator::next(int range)
{
    return static_cast<int>(uint64_t{advance()} * static_cast<uint16_t>(range) >> 32);
}

uint32_t RandomNumberGenerator::advance()
{
    seed = seed * MULTIPLIER + 1;
    return seed;
}
