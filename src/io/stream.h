#pragma once

#include "tolvek/ptr.h"
#include "tolvek/string.h"

#include <cstddef>
#include <cstdint>

class ChildStream;
template <typename T>
class GrowableBuffer;

/// What a stream can do; combined into a bit set.
constexpr int cap_Read = 1;
constexpr int cap_Write = 2;
constexpr int cap_Seek = 4;

/// The bytes under every reader and writer. What a stream cannot do it refuses with a FileProblemException.
class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Children that are still alive stay behind as streams that can do nothing.
    virtual ~Stream();

    /// Reads at most `size` bytes and returns their number; 0 is the end of the data.
    virtual std::size_t read(void* buffer, std::size_t size) = 0;

    /// Writes at most `size` bytes and returns their number.
    virtual std::size_t write(const void* buffer, std::size_t size) = 0;

    /// A set of cap_Read, cap_Write and cap_Seek.
    virtual int getCapabilities() = 0;

    virtual void setPos(std::int32_t position) = 0;
    virtual std::int32_t getPos() = 0;

    /// The size in bytes, or -1 if it is not known.
    virtual std::int32_t getSize() = 0;

    /// The name for messages and exceptions, ready to be shown.
    virtual simple_string getName() = 0;

    /// A stream over the same data with a position of its own, which starts at the current one.
    /// It does not keep this stream alive.
    virtual Ptr<Stream> createChild();

    /// Whether the stream has all of these capabilities.
    bool hasCapabilities(int capabilities);

    /// Appends the rest of the stream to the buffer.
    void readAll(GrowableBuffer<std::uint8_t>& buffer);

    /// Reads exactly `size` bytes, or throws FileTooShortException.
    void fullRead(void* buffer, std::size_t size);

    /// Writes exactly `size` bytes, or throws FileWriteException.
    void fullWrite(const void* buffer, std::size_t size);

protected:
    /// The refusals that all streams share: each throws a FileProblemException that names this stream.
    [[noreturn]] void refuseReading();
    [[noreturn]] void refuseWriting();
    [[noreturn]] void refuseSeeking();
    [[noreturn]] void refusePosition();

private:
    friend class ChildStream;

    ChildStream* first_child = nullptr;
    ChildStream* active_child = nullptr;
};
