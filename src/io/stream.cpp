/*
 * Builds the services that all streams share on the virtual functions of the derived class. Whole
 * transfers are made from read and write, whose counts may fall short, and the refusals give every
 * stream the same messages under its own name.
 */
#include "io/stream.h"

#include "io/child-stream.h"
#include "io/exceptions.h"
#include "tolvek/assert.h"
#include "tolvek/growable-buffer.h"
#include "util/translate.h"

Stream::~Stream()
{
    // Nothing here moves first_child on, so the loop ends only because detach takes the child off
    // the list.
    while (first_child != nullptr) {
        first_child->detach();
    }
    ASSERT(active_child == 0); // NOLINT(modernize-use-nullptr): the failure reports these words
}

Ptr<Stream> Stream::createChild()
{
    return new ChildStream(*this);
}

bool Stream::hasCapabilities(int capabilities)
{
    // Every bit asked for must be there: read and write together (3) fail on a stream that can
    // only read (1).
    return (getCapabilities() & capabilities) == capabilities;
}

void Stream::readAll(GrowableBuffer<std::uint8_t>& buffer)
{
    std::uint8_t block[4096];
    // A short block is not the end; only a count of 0 stops the loop.
    while (const std::size_t count = read(block, sizeof(block))) {
        buffer.append(block, count);
    }
}

void Stream::fullRead(void* buffer, std::size_t size)
{
    // There is no second try for the rest: a short count from the one call is already the failure.
    if (read(buffer, size) != size) {
        throw FileTooShortException(*this);
    }
}

void Stream::fullWrite(const void* buffer, std::size_t size)
{
    if (write(buffer, size) != size) {
        throw FileWriteException(*this);
    }
}

void Stream::refuseReading()
{
    throw FileProblemException(*this, translate("Reading not supported"));
}

void Stream::refuseWriting()
{
    throw FileProblemException(*this, translate("Writing not supported"));
}

void Stream::refuseSeeking()
{
    throw FileProblemException(*this, translate("Seeking not supported"));
}

void Stream::refusePosition()
{
    throw FileProblemException(*this, translate("Invalid file position"));
}
