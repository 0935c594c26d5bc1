#pragma once

#include "io/stream.h"
#include "tolvek/growable-buffer.h"

/// A stream over bytes in memory. Writing at the end makes it grow; seeking does not.
class MemoryStream : public Stream {
public:
    /// An empty stream named "<memory>".
    MemoryStream();

    /// A stream without a name, at the start of a copy of the content.
    explicit MemoryStream(const simple_string& content);
    explicit MemoryStream(const GrowableBuffer<std::uint8_t>& content);

    simple_string getContent() const;

    /// Exchanges the content with the buffer's without copying, and moves to the start.
    void swapContent(GrowableBuffer<std::uint8_t>& buffer);

    void setName(const simple_string& new_name);

    std::size_t read(void* buffer, std::size_t size) override;
    std::size_t write(const void* buffer, std::size_t size) override;
    int getCapabilities() override;
    void setPos(std::int32_t position) override;
    std::int32_t getPos() override;
    std::int32_t getSize() override;
    simple_string getName() override;

private:
    GrowableBuffer<std::uint8_t> data;
    std::size_t pos = 0;
    simple_string name;
};

/// A copy of the file's content, under its name, read to the end before it is handed out: a file that fails on the
/// way fails here, before its reader has taken anything from it.
Ptr<Stream> readIntoMemory(Stream& file);
