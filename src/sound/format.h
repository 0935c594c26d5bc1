#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

/// The formats that we can mix, with SDL's codes. The wide ones are little-endian.
enum SfxEncoding : uint16_t {
    enc_Unsigned8 = 0x0008,
    enc_Signed8 = 0x8008,
    enc_Unsigned16 = 0x0010,
    enc_Signed16 = 0x8010,
};

constexpr int DEFAULT_SOUND_FREQUENCY = 22050;

/// Whether SDL can be trusted with this rate, for an output as for a file.
constexpr bool isValidSoundFrequency(int frequency)
{
    return frequency >= 4000 && frequency <= 192000;
}

constexpr bool isMonoOrStereo(int channels)
{
    return channels == 1 || channels == 2;
}

/// What the output's buffers hold.
struct SoundFormat {
    int frequency = DEFAULT_SOUND_FREQUENCY;
    SfxEncoding encoding = enc_Signed16;
    int channels = 2; ///< 1 or 2; the left one comes first.
};

/// The value of no sound: the middle of the type's range.
template <typename Value>
constexpr Value SILENCE = std::is_signed_v<Value> ? 0 : std::numeric_limits<Value>::max() / 2 + 1;

/// Calls `body` with a value of the encoding's type, so that a loop over sound is written once for all of them.
template <typename Body>
auto withValueType(SfxEncoding encoding, Body body)
{
    // Each branch calls the body with another type.
    // NOLINTBEGIN(bugprone-branch-clone)
    switch (encoding) {
    case enc_Unsigned8:
        return body(uint8_t());
    case enc_Signed8:
        return body(int8_t());
    case enc_Unsigned16:
        return body(uint16_t());
    default:
        return body(int16_t());
    }
    // NOLINTEND(bugprone-branch-clone)
}
