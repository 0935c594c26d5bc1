// The game's picture formats all hold a signature, the width and the height, some colours, and then the rows from the
// top. Each becomes an 8-bit picture over the standard palette.

#include "gfx/picture-loader.h"

#include "gfx/stream-rwops.h"
#include "io/rle-reader-stream.h"
#include "tolvek/growable-buffer.h"
#include "util/struct-layout.h"

#include <SDL_image.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr int MAX_PICTURE_SIZE = 1000;

/// Red, green and blue of 0..63 each.
using FileColor = std::array<int8_t, 3>;

GfxRgb scaleColor(const FileColor& color)
{
    const auto scale = [](int component) { return static_cast<uint8_t>(component * 255 / 63); };
    return {scale(color[0]), scale(color[1]), scale(color[2])};
}

/// A blank picture with the size and the palette that the header gives; null if the header is short or absurd.
Ptr<GfxPixmap> readHeader(Stream& stream, int num_colors)
{
    std::array<uint16_t, 2> size{};
    const auto is_valid = [](int n) { return n > 0 && n <= MAX_PICTURE_SIZE; };
    if (!tryReadRecord(stream, size) || !std::all_of(size.begin(), size.end(), is_valid)) {
        return {};
    }

    std::array<GfxRgb, PALETTE_SIZE> palette = standard_palette;
    for (int i = 0; i < num_colors; ++i) {
        FileColor color{};
        if (!tryReadRecord(stream, color)) {
            return {};
        }
        palette[FIRST_IMAGE_COLOR + i] = scaleColor(color);
    }

    const Ptr<GfxPixmap> picture = new GfxPixmap(size[0], size[1], 8, 0, 0, 0, 0);
    const SDL_Surface* sfc = picture->getSurface();
    ASSERT(!SDL_MUSTLOCK(sfc));
    picture->setPalette(palette);
    return picture;
}

/// `decode` turns a pixel of the file into a palette index. Of two pixels in a byte, the left one is the low nibble.
template <typename Decode>
Ptr<GfxPixmap> readIndexedPicture(Stream& stream, int num_colors, int bits_per_pixel, Decode decode)
{
    const Ptr<GfxPixmap> picture = readHeader(stream, num_colors);
    if (!picture) {
        return {};
    }
    const GfxPoint size = picture->getSize();
    const int pixel_mask = (1 << bits_per_pixel) - 1;
    std::vector<uint8_t> bytes((size.x * bits_per_pixel + 7) / 8);
    for (int y = 0; y < size.y; ++y) {
        stream.fullRead(bytes.data(), bytes.size());
        uint8_t* const row = picture->getRow(y);
        for (int x = 0; x < size.x; ++x) {
            const int bit = x * bits_per_pixel;
            row[x] = static_cast<uint8_t>(decode((bytes[bit / 8] >> (bit % 8)) & pixel_mask));
        }
    }
    return picture;
}

Ptr<GfxPixmap> read4BitPicture(Stream& stream)
{
    constexpr int NUM_COLORS = 5;
    constexpr int FIRST_OWN_NIBBLE = 10;
    return readIndexedPicture(stream, NUM_COLORS, 4, [](int nibble) {
        const int own_color = nibble - FIRST_OWN_NIBBLE;
        return own_color >= 0 && own_color < NUM_COLORS ? FIRST_IMAGE_COLOR + own_color : nibble;
    });
}

Ptr<GfxPixmap> read8BitPicture(Stream& stream)
{
    // The file's palette begins with the 16 interface colours three times over; ours has them once.
    constexpr int NUM_COLORS = 64;
    constexpr int NUM_INTERFACE_COLORS = 16;
    return readIndexedPicture(stream, NUM_COLORS, 8, [](int byte) {
        return byte < 3 * NUM_INTERFACE_COLORS ? byte % NUM_INTERFACE_COLORS : byte - 2 * NUM_INTERFACE_COLORS;
    });
}

Ptr<GfxPixmap> readRaw8BitPicture(Stream& stream)
{
    constexpr int TRANSPARENT_BYTE = 255;
    bool has_transparency = false;
    const Ptr<GfxPixmap> picture = readIndexedPicture(stream, 0, 8, [&](int byte) {
        has_transparency |= byte == TRANSPARENT_BYTE;
        return byte;
    });
    if (has_transparency) {
        picture->setColorKey(TRANSPARENT_BYTE);
    }
    return picture;
}

using Signature = std::array<char, 2>;

constexpr struct {
    Signature signature;
    Ptr<GfxPixmap> (*read)(Stream&);
} OWN_FORMATS[] = {
    {{'Z', 'V'}, read4BitPicture},
    {{'C', 'D'}, read8BitPicture},
    {{0, 8}, readRaw8BitPicture},
};

/// SDL_image makes surfaces of some damaged files whose pixels are not whole bytes, whose rows are shorter than their
/// pixels, or whose 8-bit pixels have no palette. Nothing can draw those.
bool hasDrawableFormat(const SDL_Surface& sfc)
{
    const int bits = sfc.format->BitsPerPixel;
    const int bytes = sfc.format->BytesPerPixel;
    const bool has_palette = sfc.format->palette != nullptr;
    return (bits == 8 ? has_palette : bits == 15 || bits == 16 || bits == 24 || bits == 32) && bytes == (bits + 7) / 8
           && sfc.pitch >= sfc.w * bytes;
}

/// SDL_image ignores a short read, and libpng then takes what its buffer held before for the next chunk, again and
/// again. So a PNG file must hold every chunk whole, up to the one that ends it. Any other file passes.
bool hasWholeChunks(Stream& stream)
{
    constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
    constexpr size_t CHUNK_OVERHEAD = 12; ///< Length, type and checksum.

    GrowableBuffer<uint8_t> file;
    stream.setPos(0);
    stream.readAll(file);
    const auto* const bytes = reinterpret_cast<const char*>(file.getData());
    const size_t size = file.getSize();
    if (!std::string_view(bytes, size).starts_with(PNG_SIGNATURE)) {
        return true;
    }
    const auto getUint32BE = [&](size_t pos) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<uint8_t>(bytes[pos + i]);
        }
        return value;
    };
    for (size_t pos = PNG_SIGNATURE.size(); pos + CHUNK_OVERHEAD <= size;) {
        const uint32_t length = getUint32BE(pos);
        if (length > size - pos - CHUNK_OVERHEAD) {
            return false;
        }
        if (std::string_view(bytes + pos + 4, 4) == "IEND") {
            return true;
        }
        pos += CHUNK_OVERHEAD + length;
    }
    return false;
}

Ptr<GfxPixmap> readForeignPicture(Stream& stream)
{
    if (!hasWholeChunks(stream)) {
        return {};
    }
    stream.setPos(0);
    StreamRWops ops(stream);
    SDL_Surface* const sfc = IMG_Load_RW(&ops, 0);
    if (sfc != nullptr && !hasDrawableFormat(*sfc)) {
        SDL_FreeSurface(sfc);
        return {};
    }
    return sfc != nullptr ? new GfxPixmap(sfc, true) : nullptr;
}

Ptr<GfxPixmap> readPicture(Stream& stream, bool own_formats_only)
{
    stream.setPos(0);
    if (Signature signature{}; tryReadRecord(stream, signature)) {
        for (const auto& format : OWN_FORMATS) {
            if (signature == format.signature) {
                return format.read(stream);
            }
        }
    }
    return own_formats_only ? Ptr<GfxPixmap>() : readForeignPicture(stream);
}

} // namespace

Ptr<GfxPixmap> loadPicture(Stream& stream)
{
    if (const Ptr<GfxPixmap> picture = readPicture(stream, false)) {
        return picture;
    }
    stream.setPos(0);
    RleReaderStream decoder(stream);
    return readPicture(decoder, true);
}
