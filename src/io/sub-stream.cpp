/*
 * Maps positions in a window to positions in the parent by adding `start`, and cuts transfers off
 * at the window's end. `pos` mirrors the parent's position relative to `start`; setPos sets both,
 * and each transfer moves it on by what the parent really handled. setWindow has to come before
 * any seeking.
 */
#include "io/sub-stream.h"

#include <algorithm>

SubStreamBase::SubStreamBase(Stream& parent) : parent(parent) {}

void SubStreamBase::setWindow(std::int32_t window_start, std::int32_t window_length)
{
    start = window_start;
    length = window_length;
    pos = 0;
    // The new window is already in place if this throws, for instance because disabled_caps
    // withholds seeking.
    setPos(0);
}

std::size_t SubStreamBase::read(void* buffer, std::size_t size)
{
    if ((disabled_caps & cap_Read) != 0) {
        refuseReading();
    }
    // At the window's end the clipped size is 0, which readers see as the end of the data.
    const std::size_t count = parent.read(buffer, clipToWindow(size));
    pos += static_cast<std::int32_t>(count);
    return count;
}

std::size_t SubStreamBase::write(const void* buffer, std::size_t size)
{
    if ((disabled_caps & cap_Write) != 0) {
        refuseWriting();
    }
    const std::size_t count = parent.write(buffer, clipToWindow(size));
    pos += static_cast<std::int32_t>(count);
    return count;
}

int SubStreamBase::getCapabilities()
{
    return parent.getCapabilities() & ~disabled_caps & ~(hasWindow() ? 0 : cap_Seek);
}

void SubStreamBase::setPos(std::int32_t position)
{
    if ((disabled_caps & cap_Seek) != 0 || !hasWindow()) {
        refuseSeeking();
    }
    // Both numbers may come from a file.
    const std::int64_t parent_position = std::int64_t{start} + position;
    // A position equal to `length` is allowed, as the end of the window. The sum has 64 bits, so a
    // start of 2147483000 and a position of 1000 are refused instead of overflowing.
    if (position < 0 || (hasLimit() && position > length) || parent_position > INT32_MAX) {
        refusePosition();
    }
    parent.setPos(static_cast<std::int32_t>(parent_position));
    // Changed only after the parent has moved, so a seek that throws leaves `pos` as it was.
    pos = position;
}

std::int32_t SubStreamBase::getPos()
{
    return pos;
}

std::int32_t SubStreamBase::getSize()
{
    const std::int32_t parent_size = parent.getSize();
    if (parent_size < 0) {
        return length;
    }
    if (!hasWindow() || parent_size < start) {
        return -1;
    }
    // With a parent of 100 bytes, a window from 80 with a length of 50 has 20 bytes.
    return hasLimit() ? std::min(parent_size - start, length) : parent_size - start;
}

simple_string SubStreamBase::getName()
{
    return parent.getName();
}

std::size_t SubStreamBase::clipToWindow(std::size_t size) const
{
    // setPos and the clipping keep `pos` within `length`; a negative difference would turn into a
    // huge size here.
    return hasLimit() ? std::min(size, static_cast<std::size_t>(length - pos)) : size;
}
