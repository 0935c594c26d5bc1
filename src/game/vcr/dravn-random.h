#pragma once

#include <cstdint>

/// The numbers from 0 to below a rate, as DravnRandom draws them. A rate of 0 always gives 0.
struct RandomRange {
    static constexpr int MAX_RATE = 0xFFFF;

    constexpr RandomRange() = default;

    /// The rate is 1..MAX_RATE.
    constexpr explicit RandomRange(int rate) : divisor(MAX_RATE / rate), limit(rate * divisor) {}

    unsigned divisor = MAX_RATE + 1;
    unsigned limit = MAX_RATE + 1;
};

/// Dravn's 16-bit generator.
class DravnRandom {
public:
    constexpr explicit DravnRandom(uint16_t seed) : state(seed) {}

    /// States beyond the range's limit are thrown away, so that every number is equally likely.
    int draw(const RandomRange& range)
    {
        do {
            state = static_cast<uint16_t>(13489 - 259 * state);
        } while (state >= range.limit);
        return static_cast<int>(state / range.divisor);
    }

    /// 0..99.
    int drawPercent() { return draw(RandomRange(100)); }

private:
    uint16_t state;
};
