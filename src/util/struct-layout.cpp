#include "util/struct-layout.h"

#include "io/stream.h"
#include "tolvek/growable-buffer.h"
#include "util/little-endian.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

/// Calls `visit(memory offset, size, is_number)` for every number and every byte field, in the order of the file.
template <typename Visitor>
void forEachPiece(StructLayout layout, size_t base, const Visitor& visit)
{
    for (const StructField& field : layout) {
        const size_t start = base + field.offset;
        if (field.type == sf_Bytes) {
            visit(start, field.count, false);
            continue;
        }
        const int width = field.type == sf_Int16 || field.type == sf_Uint16 ? 2 : 4;
        for (size_t i = 0; i < field.count; ++i) {
            if (field.type == sf_Nested) {
                forEachPiece({field.nested, field.num_nested}, start + i * field.stride, visit);
            } else {
                visit(start + i * width, width, true);
            }
        }
    }
}

void unpackPiece(const uint8_t* in, void* memory, int size, bool is_number)
{
    if (!is_number) {
        std::memcpy(memory, in, size);
    } else if (size == 2) {
        unpackUint16Values(in, static_cast<uint16_t*>(memory), 1);
    } else {
        unpackUint32Values(in, static_cast<uint32_t*>(memory), 1);
    }
}

void packPiece(uint8_t* out, const void* memory, int size, bool is_number)
{
    if (!is_number) {
        std::memcpy(out, memory, size);
    } else if (size == 2) {
        packUint16Values(out, static_cast<const uint16_t*>(memory), 1);
    } else {
        packUint32Values(out, static_cast<const uint32_t*>(memory), 1);
    }
}

} // namespace

const uint8_t* unpackStructure(const uint8_t* in, void* record, StructLayout layout)
{
    return unpackStructureLimited(in, record, layout, 0, INT_MAX);
}

uint8_t* packStructure(uint8_t* out, const void* record, StructLayout layout)
{
    forEachPiece(layout, 0, [&](size_t offset, int size, bool is_number) {
        packPiece(out, static_cast<const uint8_t*>(record) + offset, size, is_number);
        out += size;
    });
    return out;
}

const uint8_t* unpackStructureLimited(const uint8_t* in, void* record, StructLayout layout, int skip, int limit)
{
    forEachPiece(layout, 0, [&](size_t offset, int size, bool is_number) {
        const int absent = std::min(skip, size);
        const int present = std::min(size - absent, limit);
        if (present == size) {
            unpackPiece(in, static_cast<uint8_t*>(record) + offset, size, is_number);
        }
        skip -= absent;
        limit -= present;
        in += present;
    });
    return in;
}

void appendStructure(GrowableBuffer<uint8_t>& buffer, const void* record, int packed_size, StructLayout layout)
{
    const size_t end = buffer.getSize();
    buffer.ensureSize(end + packed_size);
    packStructure(buffer.at(end), record, layout);
}

void writeStructure(Stream& stream, const void* record, StructLayout layout, std::span<uint8_t> work)
{
    packStructure(work.data(), record, layout);
    stream.fullWrite(work.data(), work.size());
}

bool tryReadStructure(Stream& stream, void* record, StructLayout layout, std::span<uint8_t> work)
{
    if (stream.read(work.data(), work.size()) != work.size()) {
        return false;
    }
    unpackStructure(work.data(), record, layout);
    return true;
}

void readStructure(Stream& stream, void* record, StructLayout layout, std::span<uint8_t> work)
{
    stream.fullRead(work.data(), work.size());
    unpackStructure(work.data(), record, layout);
}
