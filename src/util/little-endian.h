#pragma once

#include <cstddef>
#include <cstdint>

// Numbers in their file form, least significant byte first. The caller provides enough bytes.

inline uint16_t getUint16LE(const uint8_t* bytes, size_t offset)
{
    return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline int16_t getInt16LE(const uint8_t* bytes, size_t offset)
{
    return static_cast<int16_t>(getUint16LE(bytes, offset));
}

inline uint32_t getUint32LE(const uint8_t* bytes, size_t offset)
{
    return getUint16LE(bytes, offset) | uint32_t{getUint16LE(bytes, offset + 2)} << 16;
}

inline int32_t getInt32LE(const uint8_t* bytes, size_t offset)
{
    return static_cast<int32_t>(getUint32LE(bytes, offset));
}

// Each of these converts `count` values and gives the position behind their file form.

uint8_t* packInt16Values(uint8_t* out, const int16_t* values, size_t count);
uint8_t* packUint16Values(uint8_t* out, const uint16_t* values, size_t count);
uint8_t* packInt32Values(uint8_t* out, const int32_t* values, size_t count);
uint8_t* packUint32Values(uint8_t* out, const uint32_t* values, size_t count);

const uint8_t* unpackInt16Values(const uint8_t* in, int16_t* values, size_t count);
const uint8_t* unpackUint16Values(const uint8_t* in, uint16_t* values, size_t count);
const uint8_t* unpackInt32Values(const uint8_t* in, int32_t* values, size_t count);
const uint8_t* unpackUint32Values(const uint8_t* in, uint32_t* values, size_t count);
