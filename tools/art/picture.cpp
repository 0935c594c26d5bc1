/*
 * Keeps pictures as floating-point pixels and turns them into bytes only when saving. Colours stay
 * multiplied by their cover throughout, so averaging samples and laying one picture over another
 * need only sums and no division. Both kinds of PNG go through packPng, which builds the file in
 * memory from chunks; saveSprite first replaces soft edges by a hard cut. Cover itself is not
 * written to a file.
 */
#include "art/picture.h"

#include "common/file-image.h"

#include <stdexcept>

#include <zlib.h>

namespace {

// Below this cover a pixel turns into the key; from here on it becomes opaque. Raising it makes
// sprites thinner.
constexpr float LEAST_SPRITE_COVER = 0.3F;

/// Anything darker would equal the colour key on a 16-bit screen.
constexpr float DARKEST_SPRITE_LEVEL = 12.0F / 255;

uint8_t toByte(float level)
{
    // The level is never negative here, so adding a half rounds it.
    return static_cast<uint8_t>(std::clamp(level, 0.0F, 1.0F) * 255 + 0.5F); // NOLINT(bugprone-incorrect-roundings)
}

const Bytef* toZlib(const FileImage& data)
{
    return reinterpret_cast<const Bytef*>(data.getBytes().data());
}

std::string deflateAll(const FileImage& data)
{
    // zlib takes `size` as the room available and returns the length used, so the string starts at
    // the worst case and is trimmed afterwards.
    uLongf size = compressBound(data.getSize());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, toZlib(data), data.getSize()) != Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    packed.resize(size);
    return packed;
}

void addChunk(FileImage& file, const char* type, const std::string& content)
{
    // The checksum covers the type and the content, but the length counts the content alone.
    FileImage chunk;
    chunk.append(type).append(content);
    file.bigEndianDword(static_cast<uint32_t>(content.size())).append(chunk.getBytes());
    file.bigEndianDword(static_cast<uint32_t>(crc32(0, toZlib(chunk), chunk.getSize())));
}

FileImage packPng(const Picture& picture, bool black_is_key)
{
    constexpr uint8_t BITS_PER_CHANNEL = 8;
    constexpr uint8_t TRUE_COLOR = 2;
    constexpr uint8_t NO_FILTER = 0;

    FileImage header;
    header.bigEndianDword(picture.getWidth()).bigEndianDword(picture.getHeight());
    header.byte(BITS_PER_CHANNEL).byte(TRUE_COLOR).byte(0).byte(0).byte(0);

    FileImage rows;
    for (int y = 0; y < picture.getHeight(); ++y) {
        // In a PNG each row starts with a byte that names its filter.
        rows.byte(NO_FILTER);
        for (int x = 0; x < picture.getWidth(); ++x) {
            const Color color = picture.at(x, y).color;
            rows.byte(toByte(color.x)).byte(toByte(color.y)).byte(toByte(color.z));
        }
    }

    FileImage file;
    file.append("\x89PNG\r\n\x1A\n");
    addChunk(file, "IHDR", header.getBytes());
    if (black_is_key) {
        // Names black as the transparent colour, with 16 bits per channel. This chunk has to come
        // before IDAT.
        addChunk(file, "tRNS", FileImage().word(0).word(0).word(0).getBytes());
    }
    addChunk(file, "IDAT", deflateAll(rows));
    addChunk(file, "IEND", "");
    return file;
}

} // namespace

// The cast comes before the multiplication, which could overflow an int for a large picture.
Picture::Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

Picture Picture::paint(int width, int height, int samples, const std::function<Pixel(float, float)>& painter)
{
    Picture large(width * samples, height * samples);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            // Samples the centres of the small squares, in units of final pixels: with 6 samples
            // the first lies at 0.083, with 1 at 0.5.
            large.at(x, y) = painter((x + 0.5F) / samples, (y + 0.5F) / samples);
        }
    }
    return samples > 1 ? large.shrunk(samples) : large;
}

void Picture::draw(const Picture& other, int left, int top)
{
    for (int y = 0; y < other.height; ++y) {
        for (int x = 0; x < other.width; ++x) {
            if (contains(left + x, top + y)) {
                const Pixel& above = other.at(x, y);
                Pixel& below = at(left + x, top + y);
                // The colour above already includes its cover, so only the one below is scaled.
                // Cover 0.25 over 0.5 gives 0.625.
                below = {above.color + below.color * (1 - above.cover), mix(below.cover, 1.0F, above.cover)};
            }
        }
    }
}

Picture Picture::shrunk(int factor) const
{
    Picture result(width / factor, height / factor);
    const float weight = 1.0F / (factor * factor);
    // Stops at whole blocks, so a remainder is dropped: a width of 10 shrunk by 3 gives 3 pixels
    // and ignores the last column.
    for (int y = 0; y < result.height * factor; ++y) {
        for (int x = 0; x < result.width * factor; ++x) {
            Pixel& sum = result.at(x / factor, y / factor);
            sum = {sum.color + at(x, y).color * weight, sum.cover + at(x, y).cover * weight};
        }
    }
    return result;
}

Picture Picture::mirrored() const
{
    Picture result = *this;
    for (auto row = result.pixels.begin(); row != result.pixels.end(); row += width) {
        std::reverse(row, row + width);
    }
    return result;
}

void Picture::savePng(const std::string& path) const
{
    packPng(*this, false).save(path);
}

void Picture::saveBmp(const std::string& path) const
{
    constexpr uint32_t INFO_SIZE = 40;
    constexpr uint32_t PIXELS_OFFSET = 14 + INFO_SIZE;
    constexpr uint16_t BITS_PER_PIXEL = 24;

    FileImage rows;
    // BMP stores the bottom row first and each pixel as blue, green, red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Color color = at(x, y).color;
            rows.byte(toByte(color.z)).byte(toByte(color.y)).byte(toByte(color.x));
        }
        // Rows are padded to a multiple of 4 bytes: 33 pixels take 99 bytes and one zero. Testing
        // the total size works because the rows before are padded too.
        while (rows.getSize() % 4 != 0) {
            rows.byte(0);
        }
    }

    FileImage file;
    file.append("BM").dword(PIXELS_OFFSET + rows.getSize()).dword(0).dword(PIXELS_OFFSET);
    file.dword(INFO_SIZE).dword(width).dword(height).word(1).word(BITS_PER_PIXEL).dword(0).dword(rows.getSize());
    file.dword(0).dword(0).dword(0).dword(0);
    file.append(rows.getBytes()).save(path);
}

void Picture::saveSprite(const std::string& path, Color ground) const
{
    Picture keyed = *this;
    for (Pixel& pixel : keyed.pixels) {
        if (pixel.cover < LEAST_SPRITE_COVER) {
            pixel = {};
        } else {
            // The ground fills what the pixel leaves open, 0.4 of it at cover 0.6.
            pixel.color = pixel.color + ground * (1 - pixel.cover);
            // Blue is lifted just enough: level 12 still leaves 1 in the upper five bits, where 7
            // would leave 0.
            pixel.color.z = std::max(pixel.color.z, DARKEST_SPRITE_LEVEL);
        }
    }
    packPng(keyed, true).save(path);
}
