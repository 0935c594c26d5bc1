#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class Stream;

/// Reads a stream ahead, a buffer at a time, for readers that take a byte or a run of bytes at once. The stream must
/// outlive it, and nobody else may move it meanwhile.
///
/// Once a read of the stream gave nothing, the reader stays at the end until `discard`.
class BufferedReader {
public:
    static constexpr int END_OF_DATA = -1;

    explicit BufferedReader(Stream& stream) : stream(stream) {}

    /// The next byte, or END_OF_DATA.
    int peekByte();
    int readByte();

    /// The bytes read ahead, reading more when there are none; empty at the end of the data.
    std::span<const std::uint8_t> peekRun();

    /// Takes `n` bytes of the run that `peekRun` gave.
    void skip(std::size_t n);

    /// The number of bytes read from the stream but not taken.
    int getReadAhead() const { return static_cast<int>(buf_fill - buf_ptr); }

    /// Forgets what was read ahead and that the end was reached, so that the stream may be moved.
    void discard();

private:
    void fillBuffer();

    Stream& stream;
    std::array<std::uint8_t, 1024> buffer{};
    std::size_t buf_ptr = 0;
    std::size_t buf_fill = 0;
    bool at_end = false;
};
