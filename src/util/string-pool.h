#pragma once

#include "tolvek/array-holder.h"
#include "tolvek/owning-ptr-vector.h"

#include <cstddef>

/// Hands out small blocks from large chunks. They are only freed all together.
class StringPool {
public:
    static constexpr size_t CHUNK_SIZE = 8192;

    char* allocate(size_t size);

    /// A terminated copy of the text.
    const char* copy(const char* text);

    void clear();

private:
    char* addChunk(size_t size);

    char* current_chunk = nullptr;
    size_t current_free = 0;
    OwningPtrVector<ArrayHolder<char>> chunks;
};
