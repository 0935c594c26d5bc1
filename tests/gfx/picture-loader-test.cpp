/*
 * Feeds loadPicture with good, cut and damaged files built in memory, then tests StreamRWops, the
 * adapter that lets SDL work on a Stream. The table OWN_PICTURES serves both the format test and
 * the cut test, with its files used plain and compressed. Damaged input may give an empty result
 * or a FileProblemException, so those tests accept both. Two ill-behaved streams show that
 * failures reach SDL as return values and error texts.
 */
#include "gfx/picture-loader.h"

#include "gfx/stream-rwops.h"
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "io/rle-reader-stream.h"
#include "support/gfx/canvases.h"
#include "support/gfx/picture-files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>

namespace {

Ptr<GfxPixmap> loadBytes(const std::string& bytes)
{
    MemoryStream stream{simple_string(bytes)};
    // Leaves the stream at its end, so a picture comes out only if the loader goes back to the
    // start by itself.
    stream.setPos(stream.getSize());
    return loadPicture(stream);
}

std::vector<int> valuesOf(const GfxPixmap& picture)
{
    std::vector<int> values;
    // Goes row by row because a surface may pad its rows beyond the width. One value is read per
    // pixel step of the row pointer, which suits the 8-bit pictures compared here.
    for (int y = 0; y < picture.getSize().y; ++y) {
        values.insert(values.end(), picture.getRow(y), picture.getRow(y) + picture.getSize().x);
    }
    return values;
}

GfxRgb paletteEntry(const GfxPixmap& picture, int index)
{
    const SDL_Color color = picture.getSurface()->format->palette->colors[index];
    return {color.r, color.g, color.b};
}

/// The first colour is (63, 32, 0), the last (1, 2, 62).
std::string makeColors(int count)
{
    // The count must be at least 2, as count - 2 would otherwise turn into a huge string length.
    return bytesOf({63, 32, 0}) + std::string(3 * (count - 2), '\0') + bytesOf({1, 2, 62});
}

// Files with the values they must give. In the 4-bit one the low half of a byte comes first and a
// row starts on a new byte: 0x90, 0x7A give 0, 9, 10, and the spare 7 is dropped. Values 10 to 14
// move to 160 to 164, while 15 stays. In the 8-bit one 48 and more drop by 32, so 192 becomes 160,
// and the smaller 20 and 47 keep their low four bits, 4 and 15. Raw values stay as they are.
const struct {
    const char* name;
    std::string file;
    int num_colors;
    std::vector<int> values;
} OWN_PICTURES[] = {
    {"4 bits",
     "ZV" + le16(3) + le16(2) + makeColors(5) + bytesOf({0x90, 0x7A, 0xFE, 0x71}),
     5,
     {0, 9, 160, 164, 15, 1}},
    {"8 bits",
     "CD" + le16(3) + le16(2) + makeColors(64) + bytesOf({20, 47, 48, 191, 192, 255}),
     64,
     {4, 15, 16, 159, 160, 223}},
    {"raw", makeRawPicture(3, 2, bytesOf({0, 47, 126, 160, 254, 254})), 0, {0, 47, 126, 160, 254, 254}},
};

/// Every access throws, and nothing of the standard family.
class HostileStream : public MemoryStream {
public:
    std::size_t read(void*, std::size_t) override { throw 1; }
    // The message holds printf directives on purpose: SDL_SetError takes a format, so the text has
    // to be passed as an argument to arrive unchanged.
    std::size_t write(const void*, std::size_t) override { throw FileIOException(*this, "100%s %n full"); }
    void setPos(std::int32_t) override { throw std::bad_alloc(); }
};

/// Seeks anywhere, but cannot tell its size, as a file's of 2 GiB and more is unknown.
class SizelessStream : public Stream {
public:
    std::size_t read(void*, std::size_t) override { return 0; }
    std::size_t write(const void*, std::size_t) override { return 0; }
    int getCapabilities() override { return cap_Read | cap_Seek; }
    void setPos(std::int32_t position) override { pos = position; }
    std::int32_t getPos() override { return pos; }
    std::int32_t getSize() override { return -1; }
    simple_string getName() override { return "sizeless"; }

private:
    std::int32_t pos = 0;
};

} // namespace

TEST(PictureLoader, ReadsTheGamesFormatsPlainAndCompressed)
{
    for (const auto& c : OWN_PICTURES) {
        for (const std::string& file : {c.file, compressPicture(c.file)}) {
            SCOPED_TRACE(c.name);
            const Ptr<GfxPixmap> picture = loadBytes(file);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->getSize(), GfxPoint(3, 2));
            EXPECT_EQ(valuesOf(*picture), c.values);
            EXPECT_EQ(picture->getColorKey(), TRANSPARENT_COLOR);
            EXPECT_EQ(paletteEntry(*picture, color_Yellow), standard_palette[color_Yellow]);
            // The first entry after the picture's own colours, 165, 224 or 160 here, must still be
            // the default colour.
            EXPECT_EQ(paletteEntry(*picture, 160 + c.num_colors), GfxRgb());
            if (c.num_colors != 0) {
                // Components from 0 to 63 are stretched to 0 to 255 by v * 255 / 63, rounded down:
                // 32 becomes 129 and 62 becomes 250.
                EXPECT_EQ(paletteEntry(*picture, 160), (GfxRgb{255, 129, 0}));
                EXPECT_EQ(paletteEntry(*picture, 159 + c.num_colors), (GfxRgb{4, 8, 250}));
            }
        }
    }
    // A pixel of value 255 makes 255 the colour key, whereas the pictures above, which go up to
    // 254, get no key.
    EXPECT_EQ(loadBytes(makeRawPicture(1, 3, bytesOf({1, 255, 1})))->getColorKey(), 255u);
}

TEST(PictureLoader, RefusesAbsurdSizes)
{
    const auto loadSize = [](int w, int h) {
        // The data always has the full w * h bytes, so a refusal is due to the size and not to
        // missing pixels.
        return loadBytes(compressPicture(makeRawPicture(w, h, std::string(w * h, 'x'))));
    };
    EXPECT_TRUE(loadBytes(makeRawPicture(1000, 1000, std::string(1000 * 1000, 'x'))));
    EXPECT_FALSE(loadSize(1001, 1));
    EXPECT_FALSE(loadSize(1, 1001));
    EXPECT_FALSE(loadSize(0, 1));
    EXPECT_FALSE(loadSize(1, 0));
}

TEST(PictureLoader, ACutFileNeverGivesAWrongPicture)
{
    for (const auto& c : OWN_PICTURES) {
        for (const std::string& file : {c.file, compressPicture(c.file)}) {
            for (size_t length = 0; length < file.size(); ++length) {
                SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(length));
                try {
                    if (const Ptr<GfxPixmap> picture = loadBytes(file.substr(0, length))) {
                        // A cut may spare everything that the pixels need, so a picture is
                        // accepted, but then its values must be those of the whole file.
                        EXPECT_EQ(valuesOf(*picture), c.values);
                    }
                } catch (const FileProblemException& exception) {
                    const std::string message = exception.what();
                    EXPECT_TRUE(message == "File is too short" || message == "Damaged compression") << message;
                }
            }
        }
        EXPECT_THROW(loadBytes(c.file.substr(0, c.file.size() - 1)), FileTooShortException);
    }
}

TEST(PictureLoader, LeavesOtherFormatsToSdlImageUnlessCompressed)
{
    const Ptr<GfxPixmap> drawn = makePixmap({"1.2", ".3#"}, 24);
    const std::string file = makeBmpPicture(*drawn);
    const Ptr<GfxPixmap> picture = loadBytes(file);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(haveSamePixels(*picture, *drawn));
    // What comes out of the decompression is tried as one of the game's own formats and not handed
    // on to SDL_image.
    EXPECT_FALSE(loadBytes(compressPicture(file)));
}

/// A chunk of a PNG file with its checksum.
std::string makePngChunk(const std::string& type, const std::string& data, uint32_t claimed_length)
{
    // This is the usual CRC-32 of PNG: it starts with all ones, covers type and data but not the
    // length, and is inverted at the end. The length is a separate argument so that a chunk can
    // claim more than it holds.
    uint32_t crc = 0xFFFFFFFF;
    for (const char c : type + data) {
        // Without the cast a char of 0x80 or more could be negative and would flip the upper bits
        // of the checksum too.
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
        }
    }
    const auto be32 = [](uint32_t n) {
        return std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                           static_cast<char>(n)};
    };
    return be32(claimed_length) + type + data + be32(~crc);
}

TEST(PictureLoader, RefusesAPngFileThatEndsInsideAChunk)
{
    // SDL_image goes on after a short read, and the decoder then walks the same stale chunk for ever.
    const std::string header =
        "\x89PNG\r\n\x1a\n" + makePngChunk("IHDR", bytesOf({0, 0, 0, 2, 0, 0, 0, 2, 8, 2, 0, 0, 0}), 13);
    // The first tail claims 0x5B00 = 23296 bytes but has two plus the checksum. The second stops
    // after two of the four length bytes, and needs its explicit size because a literal alone
    // would end at the first zero.
    for (const std::string& tail : {makePngChunk("tRNS", "ab", 0x5B00), std::string("\0\0", 2)}) {
        try {
            EXPECT_FALSE(loadBytes(header + tail));
        } catch (const FileProblemException&) {
            // Not a picture, and then no run-length data either.
        }
    }
}

TEST(PictureLoader, RefusesPixelFormatsThatNothingCanDraw)
{
    // SDL reads these bit counts of a damaged BMP file into surfaces whose rows are shorter than their pixels, or into
    // 8-bit surfaces without a palette.
    constexpr size_t BIT_COUNT_OFFSET = 28;
    const struct {
        int depth, bits;
    } cases[] = {{24, 0}, {24, 7}, {24, 33}, {24, 255}, {8, 0xC808}};
    for (const auto& c : cases) {
        std::string damaged = makeBmpPicture(*makePixmap({"1.2", ".3#"}, c.depth));
        // The field lies 14 bytes into the info header, which follows a file header of 14 bytes.
        // Two bytes replace two, so the rest of the file keeps its place.
        damaged.replace(BIT_COUNT_OFFSET, 2, le16(c.bits));
        try {
            EXPECT_FALSE(loadBytes(damaged)) << c.bits;
        } catch (const FileProblemException&) {
            // Not a picture, and then no run-length data either.
        }
    }
}

TEST(StreamRWops, TransfersWholeObjectsAndSeeks)
{
    MemoryStream stream{simple_string(100, 'x')};
    StreamRWops ops(stream);
    char buffer[40] = {};

    EXPECT_EQ(SDL_RWseek(&ops, -4, RW_SEEK_END), 96);
    EXPECT_EQ(SDL_RWseek(&ops, -9, RW_SEEK_CUR), 87);
    // An unknown origin leaves the position alone and reports it.
    EXPECT_EQ(SDL_RWseek(&ops, 5, 77), 87);
    EXPECT_EQ(SDL_RWread(&ops, buffer, 0, 7), 7);
    // From 87 there are 13 bytes left, which make three whole objects of four. The odd byte is
    // used up as well, so the stream stands at 100 and the next read finds nothing.
    EXPECT_EQ(SDL_RWread(&ops, buffer, 4, 10), 3);
    EXPECT_EQ(stream.getPos(), 100);
    EXPECT_EQ(SDL_RWread(&ops, buffer, 4, 10), 0);
    EXPECT_STREQ(SDL_GetError(), "Read error (end of file)");

    EXPECT_EQ(SDL_RWseek(&ops, 1, RW_SEEK_SET), 1);
    EXPECT_EQ(SDL_RWwrite(&ops, "abcd", 2, 2), 2);
    // The adapter is a local object and the stream is still read afterwards, so closing must free
    // neither of them.
    EXPECT_EQ(SDL_RWclose(&ops), 0);
    EXPECT_TRUE(stream.getContent().starts_with("xabcdx"));
}

TEST(StreamRWops, FailuresBecomeErrorTexts)
{
    char buffer[4] = {};
    MemoryStream plain{simple_string(100, '\0')};
    StreamRWops plain_ops(plain);
    // The product is 4,295,032,832, which would wrap to 65,536 in 32 bits. The request has to fail
    // before a byte is moved, as the buffer holds four.
    EXPECT_EQ(SDL_RWread(&plain_ops, buffer, 0x10000, 0x10001), 0);
    EXPECT_STREQ(SDL_GetError(), "Transfer too large");
    // The end plus INT_MAX exceeds a 32-bit position, so the seek fails and the stream stays at 0.
    EXPECT_EQ(SDL_RWseek(&plain_ops, INT_MAX, RW_SEEK_END), -1);
    EXPECT_EQ(plain.getPos(), 0);

    RleReaderStream forward_only(plain);
    StreamRWops forward_ops(forward_only);
    // Clears the text of the failures above, so that the one checked next must come from this
    // seek. Moving by 0 merely asks for the position, and even that fails on a stream that cannot
    // seek.
    SDL_ClearError();
    EXPECT_EQ(SDL_RWseek(&forward_ops, 0, RW_SEEK_CUR), -1);
    EXPECT_STREQ(SDL_GetError(), "Seek error");

    HostileStream hostile;
    StreamRWops hostile_ops(hostile);
    // An exception must not travel through SDL's C code, so even a thrown int has to end as a
    // count of 0.
    EXPECT_EQ(SDL_RWread(&hostile_ops, buffer, 1, 4), 0);
    EXPECT_EQ(SDL_RWseek(&hostile_ops, 0, RW_SEEK_SET), -1);
    EXPECT_EQ(SDL_RWwrite(&hostile_ops, buffer, 1, 4), 0);
    EXPECT_STREQ(SDL_GetError(), "100%s %n full");
    // Only the stream's own file problem says why; the others are no reason to give.
    EXPECT_THROW(hostile_ops.rethrowFailure(), FileIOException);
    // This adapter failed twice above, over a size and a position, and still has nothing to
    // rethrow.
    EXPECT_NO_THROW(plain_ops.rethrowFailure());

    SizelessStream sizeless;
    StreamRWops sizeless_ops(sizeless);
    EXPECT_EQ(SDL_RWseek(&sizeless_ops, 10, RW_SEEK_SET), 10);
    // The size of -1 must not enter the sum, or the seek would quietly go to 4.
    EXPECT_EQ(SDL_RWseek(&sizeless_ops, 5, RW_SEEK_END), -1);
    EXPECT_EQ(sizeless.getPos(), 10);
}
