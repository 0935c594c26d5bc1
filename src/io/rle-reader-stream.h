#pragma once

#include "io/stream.h"
#include "tolvek/growable-buffer.h"

/// Decodes the run-length compression of the game client's pictures. It can only be read, and only forwards.
///
/// The format is the decoded size (32 bits), then blocks: the block's decoded length (16 bits, 0 ends the data), its
/// escape byte, and its bytes, among which "escape, count, value" stands for a run. Data that breaks these rules
/// gives a FileIOException.
class RleReaderStream : public Stream {
public:
    /// Reads the rest of the parent, which is not needed afterwards.
    explicit RleReaderStream(Stream& parent);

    std::size_t read(void* buffer, std::size_t size) override;
    std::size_t write(const void* buffer, std::size_t size) override;
    int getCapabilities() override;
    void setPos(std::int32_t position) override;
    std::int32_t getPos() override;

    /// The size that the data claims. It is checked only when reading reaches the end.
    std::int32_t getSize() override;
    simple_string getName() override;

private:
    bool startBlock();
    std::uint8_t decodeByte();
    void startRun();
    void finish();
    std::uint8_t takeByte();
    std::size_t inputLeft() const { return input.getSize() - input_index; }
    [[noreturn]] void reportDamage();

    simple_string name;
    GrowableBuffer<std::uint8_t> input;
    std::size_t input_index = 0;
    std::uint32_t stored_size = 0;
    std::uint32_t pos = 0;
    std::uint32_t left_in_block = 0;
    std::uint8_t escape = 0;
    std::uint8_t left_in_run = 0;
    std::uint8_t run_value = 0;
    bool is_finished = false;
};
