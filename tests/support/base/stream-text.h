#pragma once

#include "io/memory-stream.h"

#include <algorithm>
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

/// A stream that gives at most `piece` bytes a read, as a pipe may.
class TrickleStream : public MemoryStream {
public:
    TrickleStream(const simple_string& content, std::size_t piece) : MemoryStream(content), piece(piece) {}

    std::size_t read(void* buffer, std::size_t size) override
    {
        return MemoryStream::read(buffer, std::min(size, piece));
    }

private:
    std::size_t piece;
};
