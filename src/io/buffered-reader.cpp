/*
 * Hands out bytes from a buffer that is refilled only once buf_ptr has caught up with buf_fill, so
 * no unread byte is overwritten.
 */
#include "io/buffered-reader.h"

#include "io/stream.h"
#include "tolvek/assert.h"

int BufferedReader::peekByte()
{
    const std::span<const std::uint8_t> run = peekRun();
    return run.empty() ? END_OF_DATA : run.front();
}

int BufferedReader::readByte()
{
    const int c = peekByte();
    if (c != END_OF_DATA) {
        ++buf_ptr;
    }
    return c;
}

std::span<const std::uint8_t> BufferedReader::peekRun()
{
    if (buf_ptr >= buf_fill) {
        fillBuffer();
    }
    // The run points into the buffer, so the next refill overwrites it.
    return std::span(buffer).first(buf_fill).subspan(buf_ptr);
}

void BufferedReader::skip(std::size_t n)
{
    // Never refills, so peekRun() has to come first.
    ASSERT(buf_fill - buf_ptr >= n);
    buf_ptr += n;
}

void BufferedReader::discard()
{
    buf_ptr = buf_fill = 0;
    at_end = false;
}

void BufferedReader::fillBuffer()
{
    ASSERT(buf_ptr >= buf_fill);
    if (!at_end) {
        buf_fill = stream.read(buffer.data(), buffer.size());
        buf_ptr = 0;
        at_end = buf_fill == 0;
    }
}
