/*
 * Keeps a stream's bytes in a growable buffer with one position shared by reading and writing.
 * That position must never exceed the buffer's size, because read subtracts the one from the other
 * without a check. setPos, write and swapContent each preserve this.
 */
#include "io/memory-stream.h"

#include <algorithm>

namespace {

/// Positions have 31 bits.
constexpr std::size_t MAX_SIZE = INT32_MAX;

} // namespace

MemoryStream::MemoryStream() : name("<memory>") {}

MemoryStream::MemoryStream(const simple_string& content) : data(content.length())
{
    data.append(reinterpret_cast<const std::uint8_t*>(content.data()), content.length());
}

MemoryStream::MemoryStream(const GrowableBuffer<std::uint8_t>& content) : data(content.getSize())
{
    data.append(content.getData(), content.getSize());
}

simple_string MemoryStream::getContent() const
{
    return simple_string(reinterpret_cast<const char*>(data.getData()), data.getSize());
}

void MemoryStream::swapContent(GrowableBuffer<std::uint8_t>& buffer)
{
    data.swap(buffer);
    // The new content may be shorter than the old position.
    pos = 0;
}

void MemoryStream::setName(const simple_string& new_name)
{
    name = new_name;
}

std::size_t MemoryStream::read(void* buffer, std::size_t size)
{
    // At the end this is 0, so read reports the end by a short count and does not throw.
    const std::size_t count = std::min(size, data.getSize() - pos);
    std::copy_n(data.getData() + pos, count, static_cast<std::uint8_t*>(buffer));
    pos += count;
    return count;
}

std::size_t MemoryStream::write(const void* buffer, std::size_t size)
{
    // Comparing with the room left avoids overflow in pos + size. A write that does not fit is
    // refused whole: with 10 bytes of room, asking for 11 stores none and returns 0.
    if (size > MAX_SIZE - pos) {
        return 0;
    }
    data.ensureSize(pos + size);
    std::copy_n(static_cast<const std::uint8_t*>(buffer), size, data.getData() + pos);
    pos += size;
    return size;
}

int MemoryStream::getCapabilities()
{
    return cap_Read | cap_Write | cap_Seek;
}

void MemoryStream::setPos(std::int32_t position)
{
    // The size itself is a valid position: it is where appending starts.
    if (position < 0 || position > getSize()) {
        refusePosition();
    }
    pos = static_cast<std::size_t>(position);
}

std::int32_t MemoryStream::getPos()
{
    return static_cast<std::int32_t>(pos);
}

std::int32_t MemoryStream::getSize()
{
    return static_cast<std::int32_t>(data.getSize());
}

simple_string MemoryStream::getName()
{
    return name;
}

Ptr<Stream> readIntoMemory(Stream& file)
{
    GrowableBuffer<std::uint8_t> bytes;
    file.readAll(bytes);
    const Ptr<MemoryStream> copy = new MemoryStream(bytes);
    // The constructor from bytes leaves the name empty, and exceptions made from a stream take
    // their file name from it.
    copy->setName(file.getName());
    return copy;
}
