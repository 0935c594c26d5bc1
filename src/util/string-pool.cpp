#include "util/string-pool.h"

#include "tolvek/assert.h"

#include <cstring>

char* StringPool::allocate(size_t size)
{
    if (current_free < size) {
        if (size >= CHUNK_SIZE) {
            return addChunk(size);
        }
        current_chunk = addChunk(CHUNK_SIZE);
        current_free = CHUNK_SIZE;
    }
    ASSERT(current_free >= size);
    current_free -= size;
    return current_chunk + current_free;
}

const char* StringPool::copy(const char* text)
{
    return std::strcpy(allocate(std::strlen(text) + 1), text);
}

void StringPool::clear()
{
    chunks.clear();
    current_chunk = nullptr;
    current_free = 0;
}

char* StringPool::addChunk(size_t size)
{
    return chunks.pushBackNew(new ArrayHolder<char>)->allocate(size);
}
