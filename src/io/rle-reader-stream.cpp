/*
 * Expands run-length data from memory, one byte at a time. The constructor takes in all the
 * compressed bytes and the stored size. After that, startBlock sets left_in_block, startRun sets
 * left_in_run within it, and decodeByte takes one from both. These counters outlive a call to
 * read, so a read may stop in the middle of a run and the next one goes on from there.
 */
#include "io/rle-reader-stream.h"

#include "io/exceptions.h"
#include "util/little-endian.h"
#include "util/translate.h"

namespace {

constexpr std::size_t FILE_HEADER_SIZE = 4;
constexpr std::size_t BLOCK_HEADER_SIZE = 3;

} // namespace

RleReaderStream::RleReaderStream(Stream& parent) : name(parent.getName())
{
    parent.readAll(input);
    if (inputLeft() < FILE_HEADER_SIZE) {
        reportDamage();
    }
    stored_size = getUint32LE(input.getData(), 0);
    input_index = FILE_HEADER_SIZE;
}

std::size_t RleReaderStream::read(void* buffer, std::size_t size)
{
    std::size_t count = 0;
    while (count < size && !is_finished) {
        if (left_in_block == 0 && !startBlock()) {
            finish();
        } else {
            static_cast<std::uint8_t*>(buffer)[count++] = decodeByte();
        }
    }
    return count;
}

std::size_t RleReaderStream::write(const void*, std::size_t)
{
    refuseWriting();
}

int RleReaderStream::getCapabilities()
{
    return cap_Read;
}

void RleReaderStream::setPos(std::int32_t position)
{
    // Moving to the current position is no move, so it is let through.
    if (position != getPos()) {
        refuseSeeking();
    }
}

std::int32_t RleReaderStream::getPos()
{
    return static_cast<std::int32_t>(pos);
}

std::int32_t RleReaderStream::getSize()
{
    return static_cast<std::int32_t>(stored_size);
}

simple_string RleReaderStream::getName()
{
    return name;
}

bool RleReaderStream::startBlock()
{
    // Too few bytes for a header end the data just as a length of 0 does. Whether the data was cut
    // short shows in finish, which compares the sizes.
    if (inputLeft() < BLOCK_HEADER_SIZE) {
        return false;
    }
    left_in_block = getUint16LE(input.getData(), input_index);
    input_index += sizeof(std::uint16_t);
    escape = takeByte();
    return left_in_block != 0;
}

std::uint8_t RleReaderStream::decodeByte()
{
    if (left_in_run == 0) {
        startRun();
    }
    --left_in_run;
    --left_in_block;
    ++pos;
    return run_value;
}

// A plain byte is a run of one.
void RleReaderStream::startRun()
{
    std::uint8_t count = 1;
    run_value = takeByte();
    // With the escape byte FF, the bytes FF 03 41 give 41 three times, and a plain FF has to be
    // stored as FF 01 FF.
    if (run_value == escape) {
        count = takeByte();
        run_value = takeByte();
    }
    // A count of 0 would wrap left_in_run to 255 in decodeByte, and a run longer than its block
    // would wrap left_in_block.
    if (count == 0 || count > left_in_block) {
        reportDamage();
    }
    left_in_run = count;
}

void RleReaderStream::finish()
{
    // Set before the check, so that a read after the exception gives 0 and does not throw again.
    is_finished = true;
    if (pos != stored_size) {
        reportDamage();
    }
}

std::uint8_t RleReaderStream::takeByte()
{
    if (inputLeft() == 0) {
        reportDamage();
    }
    return input.getData()[input_index++];
}

void RleReaderStream::reportDamage()
{
    throw FileIOException(name, translate("Damaged compression"));
}
