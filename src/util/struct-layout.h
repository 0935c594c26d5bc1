#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

class Stream;
template <typename T>
class GrowableBuffer;

// A binary file record is described once, and one engine converts between it and its packed form: little-endian,
// in the order of the table, without gaps.
//
//     struct BeamRecord {
//         char name[20];
//         int16_t cost[4];
//     };
//     template <>
//     struct RecordLayout<BeamRecord> {
//         static constexpr StructField fields[] = {STRUCT_FIELD(BeamRecord, name), STRUCT_FIELD(BeamRecord, cost)};
//     };
//     readRecord(stream, beam);
//
// A field is a 16-bit or 32-bit integer, a byte, a record with a layout, or an array of any of these. Integers and
// arrays also serve as records by themselves.

enum StructFieldType : uint16_t { sf_Int16 = 1, sf_Int32, sf_Uint16, sf_Uint32, sf_Bytes, sf_Nested };

struct StructField {
    StructFieldType type;
    uint16_t count;
    uint16_t offset;                     ///< In memory.
    uint16_t stride = 0;                 ///< Distance in memory between nested records.
    const StructField* nested = nullptr; ///< The fields of one nested record.
    uint16_t num_nested = 0;
};

using StructLayout = std::span<const StructField>;

template <typename Record>
struct RecordLayout;

template <typename T>
inline constexpr bool IS_STD_ARRAY = false;
template <typename T, size_t N>
inline constexpr bool IS_STD_ARRAY<std::array<T, N>> = true;

/// The table entry for `count` values of type T at that place in memory.
template <typename T>
constexpr StructField makeStructField(size_t offset, size_t count = 1)
{
    if constexpr (std::is_array_v<T>) {
        return makeStructField<std::remove_extent_t<T>>(offset, count * std::extent_v<T>);
    } else if constexpr (IS_STD_ARRAY<T>) {
        return makeStructField<typename T::value_type>(offset, count * std::tuple_size_v<T>);
    } else {
        StructField field{sf_Bytes, static_cast<uint16_t>(count), static_cast<uint16_t>(offset)};
        if constexpr (std::is_class_v<T>) {
            field.type = sf_Nested;
            field.stride = sizeof(T);
            field.nested = RecordLayout<T>::fields;
            field.num_nested = std::size(RecordLayout<T>::fields);
        } else if constexpr (sizeof(T) == 2) {
            field.type = std::is_signed_v<T> ? sf_Int16 : sf_Uint16;
        } else if constexpr (sizeof(T) == 4) {
            field.type = std::is_signed_v<T> ? sf_Int32 : sf_Uint32;
        } else {
            static_assert(sizeof(T) == 1 && !std::is_same_v<T, bool>, "this type has no file form");
        }
        return field;
    }
}

#define STRUCT_FIELD(Record, member) makeStructField<decltype(Record::member)>(offsetof(Record, member))

template <typename Record>
struct RecordLayout {
    static_assert(!std::is_class_v<Record> || IS_STD_ARRAY<Record>, "this record has no RecordLayout");
    static constexpr StructField fields[] = {makeStructField<Record>(0)};
};

/// The size of the packed form.
constexpr int getStructureSize(StructLayout layout)
{
    int size = 0;
    for (const StructField& field : layout) {
        switch (field.type) {
        case sf_Int16:
        case sf_Uint16:
            size += 2 * field.count;
            break;
        case sf_Int32:
        case sf_Uint32:
            size += 4 * field.count;
            break;
        case sf_Bytes:
            size += field.count;
            break;
        case sf_Nested:
            size += field.count * getStructureSize({field.nested, field.num_nested});
            break;
        }
    }
    return size;
}

template <typename Record>
constexpr int PACKED_SIZE = getStructureSize(RecordLayout<Record>::fields);

// The engine. Pointers come back moved behind the packed form; `work` is exactly as large as that form.

const uint8_t* unpackStructure(const uint8_t* in, void* record, StructLayout layout);
uint8_t* packStructure(uint8_t* out, const void* record, StructLayout layout);

/// Unpacks a stored form that lacks its first `skip` bytes and holds at most `limit`. A number or a byte field that is
/// not wholly there keeps its value.
const uint8_t* unpackStructureLimited(const uint8_t* in, void* record, StructLayout layout, int skip, int limit);

void appendStructure(GrowableBuffer<uint8_t>& buffer, const void* record, int packed_size, StructLayout layout);
void writeStructure(Stream& stream, const void* record, StructLayout layout, std::span<uint8_t> work);
bool tryReadStructure(Stream& stream, void* record, StructLayout layout, std::span<uint8_t> work);
void readStructure(Stream& stream, void* record, StructLayout layout, std::span<uint8_t> work);

// The typed forms, which everybody else uses.

template <typename Record>
const uint8_t* unpackRecord(const uint8_t* in, Record& record)
{
    return unpackStructure(in, &record, RecordLayout<Record>::fields);
}

template <typename Record>
uint8_t* packRecord(uint8_t* out, const Record& record)
{
    return packStructure(out, &record, RecordLayout<Record>::fields);
}

template <typename Record>
void appendRecord(GrowableBuffer<uint8_t>& buffer, const Record& record)
{
    appendStructure(buffer, &record, PACKED_SIZE<Record>, RecordLayout<Record>::fields);
}

/// Throws FileWriteException when the stream takes less.
template <typename Record>
void writeRecord(Stream& stream, const Record& record)
{
    uint8_t work[PACKED_SIZE<Record>];
    writeStructure(stream, &record, RecordLayout<Record>::fields, work);
}

/// False, with the record untouched, when the stream ends too early.
template <typename Record>
bool tryReadRecord(Stream& stream, Record& record)
{
    uint8_t work[PACKED_SIZE<Record>];
    return tryReadStructure(stream, &record, RecordLayout<Record>::fields, work);
}

/// Throws FileTooShortException when the stream ends too early.
template <typename Record>
void readRecord(Stream& stream, Record& record)
{
    uint8_t work[PACKED_SIZE<Record>];
    readStructure(stream, &record, RecordLayout<Record>::fields, work);
}
