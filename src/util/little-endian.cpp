#include "util/little-endian.h"

namespace {

template <typename T>
uint8_t* packValues(uint8_t* out, const T* values, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        for (size_t byte = 0; byte < sizeof(T); ++byte) {
            *out++ = static_cast<uint8_t>(values[i] >> (8 * byte));
        }
    }
    return out;
}

template <typename T>
const uint8_t* unpackValues(const uint8_t* in, T* values, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        uint32_t value = 0;
        for (size_t byte = 0; byte < sizeof(T); ++byte) {
            value |= uint32_t{*in++} << (8 * byte);
        }
        values[i] = static_cast<T>(value);
    }
    return in;
}

} // namespace

uint8_t* packInt16Values(uint8_t* out, const int16_t* values, size_t count)
{
    return packValues(out, values, count);
}

uint8_t* packUint16Values(uint8_t* out, const uint16_t* values, size_t count)
{
    return packValues(out, values, count);
}

uint8_t* packInt32Values(uint8_t* out, const int32_t* values, size_t count)
{
    return packValues(out, values, count);
}

uint8_t* packUint32Values(uint8_t* out, const uint32_t* values, size_t count)
{
    return packValues(out, values, count);
}

const uint8_t* unpackInt16Values(const uint8_t* in, int16_t* values, size_t count)
{
    return unpackValues(in, values, count);
}

const uint8_t* unpackUint16Values(const uint8_t* in, uint16_t* values, size_t count)
{
    return unpackValues(in, values, count);
}

const uint8_t* unpackInt32Values(const uint8_t* in, int32_t* values, size_t count)
{
    return unpackValues(in, values, count);
}

const uint8_t* unpackUint32Values(const uint8_t* in, uint32_t* values, size_t count)
{
    return unpackValues(in, values, count);
}
