/*
 * Checks that records are packed field by field as their RecordLayout tables say, by reading and
 * writing one fixed byte string, PACKED. Further tests cut that input short, in the middle of
 * fields too. The rest covers text of fixed width, text with a length in front, and reading raw
 * bytes into a string.
 */
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "util/little-endian.h"
#include "util/packed-string.h"
#include "util/struct-layout.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace {

struct Pair {
    int16_t first = 0;
    int32_t padding = 0;
    uint16_t second = 0;
};

struct Sample {
    int16_t small = 0;
    int32_t large = 0;
    char name[3] = {'.', '.', '.'};
    std::array<Pair, 2> pairs;
};

} // namespace

// `padding` is not listed and so takes no room: a Pair packs into 2 + 2 = 4 bytes. The
// specializations must stand before the first use of PACKED_SIZE and outside the unnamed
// namespace, as the template itself does.
template <>
struct RecordLayout<Pair> {
    static constexpr StructField fields[] = {STRUCT_FIELD(Pair, first), STRUCT_FIELD(Pair, second)};
};

template <>
struct RecordLayout<Sample> {
    static constexpr StructField fields[] = {STRUCT_FIELD(Sample, small), STRUCT_FIELD(Sample, large),
                                             STRUCT_FIELD(Sample, name), STRUCT_FIELD(Sample, pairs)};
};

namespace {

// 2 bytes for small, 4 for large, 3 for name and 2 * 4 for pairs make 17. The suffix sv keeps the
// zero bytes in the view.
constexpr std::string_view PACKED = "\xFE\xFF\x04\x03\x02\x81xyz\x01\x00\xFE\xFF\x03\x00\x04\x00"sv;
static_assert(PACKED_SIZE<Sample> == PACKED.size());
// Arrays of arrays count in full: 11 * 20 * 2 = 440.
static_assert(PACKED_SIZE<int16_t[11][20]> == 440);

const uint8_t* packedBytes()
{
    return reinterpret_cast<const uint8_t*>(PACKED.data());
}

} // namespace

TEST(RecordPacking, FieldsAreLittleEndianAndWithoutGaps)
{
    MemoryStream in{simple_string(PACKED)};
    Sample sample;
    readRecord(in, sample);
    EXPECT_EQ(sample.small, -2);
    EXPECT_EQ(sample.large, static_cast<int32_t>(0x81020304));
    EXPECT_EQ(getFixedString(sample.name), "xyz");
    // `second` is unsigned, so the bytes FE FF, which made -2 in `small`, are 0xFFFE here.
    EXPECT_EQ(sample.pairs[0].second, 0xFFFE);
    EXPECT_EQ(sample.pairs[1].first, 3);
    EXPECT_EQ(getInt16LE(packedBytes(), 0), sample.small);
    EXPECT_EQ(getInt32LE(packedBytes(), 2), sample.large);

    MemoryStream out;
    writeRecord(out, sample);
    EXPECT_EQ(out.getContent(), PACKED);

    GrowableBuffer<uint8_t> buffer;
    appendRecord(buffer, int16_t{0x4142});
    appendRecord(buffer, sample);
    // The low byte of 0x4142 comes first, which gives "BA", and the second record goes behind the
    // first.
    EXPECT_EQ(MemoryStream(buffer).getContent(), simple_string("BA" + simple_string(PACKED)));
}

TEST(RecordPacking, ShortInputLeavesTheRecordAlone)
{
    // One byte is missing at the very end, yet `small`, whose bytes are there, must not be set
    // either.
    MemoryStream in{simple_string(PACKED.substr(0, PACKED.size() - 1))};
    Sample sample;
    EXPECT_FALSE(tryReadRecord(in, sample));
    EXPECT_EQ(sample.small, 0);
    in.setPos(0);
    EXPECT_THROW(readRecord(in, sample), FileTooShortException);
}

TEST(RecordPacking, LimitedFormStoresOnlyWholeFields)
{
    // `skip` tells how many packed bytes lie before the input and `limit` how many may be read.
    // With 0 and 5, `small` is stored and the 3 bytes of `large` are passed over. With 3 and 6,
    // the last 3 bytes of `large` are passed over and the next 3 fill `name`. With 2 and 99, the
    // layout ends after 17 - 2 = 15 bytes.
    const struct {
        int skip, limit, consumed, small;
        bool has_large;
        const char* name;
        int first;
    } cases[] = {
        {0, 5, 5, -2, false, "...", 0}, {0, 8, 8, -2, true, "...", 0}, {0, 11, 11, -2, true, "xyz", 1},
        {2, 99, 15, 0, true, "xyz", 1}, {3, 6, 6, 0, false, "xyz", 0}, {3, 2, 2, 0, false, "...", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skip << ' ' << c.limit);
        Sample sample;
        const uint8_t* in = packedBytes() + c.skip;
        EXPECT_EQ(unpackStructureLimited(in, &sample, RecordLayout<Sample>::fields, c.skip, c.limit) - in, c.consumed);
        EXPECT_EQ(sample.small, c.small);
        EXPECT_EQ(sample.large != 0, c.has_large);
        EXPECT_EQ(getFixedString(sample.name), c.name);
        EXPECT_EQ(sample.pairs[0].first, c.first);
    }
}

TEST(PackedString, FixedWidthFields)
{
    // Only blanks at the end are removed, so the leading one and the tab stay. A zero byte ends
    // the text before its full width.
    EXPECT_EQ(fromFixedString(" A B\t  ", 7), " A B\t");
    EXPECT_EQ(fromFixedString("AB \0CD ", 7), "AB");
    EXPECT_EQ(fromFixedString("ABCD", 3), "ABC");

    char field[5];
    setFixedString(field, "abc");
    // Short text is filled up with blanks and long text is cut, with no terminating zero in either
    // case, so the field has to be read by its width.
    EXPECT_EQ(std::string_view(field, 5), "abc  ");
    setFixedString(field, "abcdefg");
    EXPECT_EQ(std::string_view(field, 5), "abcde");
}

TEST(PackedString, LengthPrefix)
{
    MemoryStream stream;
    // The length takes one byte, so 300 characters are cut to 255.
    storeLengthPrefixedString(stream, simple_string(300, 'x'));
    storeLengthPrefixedString(stream, "");
    // Promises 5 characters, but 3 follow.
    stream.fullWrite("\5abc", 4);
    stream.setPos(0);

    simple_string text;
    loadLengthPrefixedString(stream, text);
    EXPECT_EQ(text, simple_string(255, 'x'));
    EXPECT_TRUE(tryLoadLengthPrefixedString(stream, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(tryLoadLengthPrefixedString(stream, text));
    EXPECT_THROW(loadLengthPrefixedString(stream, text), FileTooShortException);
}

TEST(PackedString, ReadBytesAppends)
{
    MemoryStream stream(simple_string(3000, 'b'));
    simple_string text = "a";
    readStringBytes(stream, text, 2500);
    EXPECT_EQ(text, simple_string("a" + simple_string(2500, 'b')));
    // Added to the 2501 characters already held, SIZE_MAX would wrap round to 2500, and the
    // request must still end in the exception.
    EXPECT_THROW(readStringBytes(stream, text, SIZE_MAX), FileTooShortException);
}
