#pragma once

#include "io/stream.h"

#include <string>

/// One read of at most `size` bytes.
inline std::string readText(Stream& stream, std::size_t size = 4096)
{
    std::string text(size, '\0');
    text.resize(stream.read(text.data(), size));
    return text;
}

inline void writeText(Stream& stream, const std::string& text)
{
    stream.fullWrite(text.data(), text.size());
}
