/*
 * Composes picture files in memory as byte strings, with numbers stored low byte first. The raw
 * and dot pictures and the compressed form are put together from the small byte helpers, while SDL
 * writes the BMP into a memory stream. compressPicture accepts any such string, so its input can
 * be one of the other pictures.
 */
#include "support/gfx/picture-files.h"

#include "gfx/stream-rwops.h"
#include "io/memory-stream.h"

#include <SDL.h>

std::string bytesOf(std::initializer_list<int> values)
{
    return {values.begin(), values.end()};
}

std::string le16(uint32_t value)
{
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::string le32(uint32_t value)
{
    return le16(value) + le16(value >> 16);
}

std::string makeRawPicture(int width, int height, const std::string& pixels)
{
    return bytesOf({0, 8}) + le16(width) + le16(height) + pixels;
}

std::string makeDotPicture(int value)
{
    return makeRawPicture(1, 1, bytesOf({value}));
}

std::string makeBmpPicture(const GfxSurface& surface)
{
    MemoryStream stream;
    StreamRWops ops(stream);
    // The 0 tells SDL not to close `ops`, which is a local object.
    SDL_SaveBMP_RW(surface.getSurface(), &ops, 0);
    return std::string(stream.getContent().view());
}

std::string compressPicture(const std::string& file)
{
    constexpr char ESCAPE = '~';
    constexpr size_t MAX_RUN = 255;
    std::string result = le32(file.size()) + le16(file.size()) + ESCAPE;
    for (size_t i = 0, run = 0; i < file.size(); i += run) {
        // A run ends at the next different byte, at the end of the file or after 255 bytes,
        // because its length is stored in one byte. 300 equal bytes become runs of 255 and 45.
        run = std::min(std::min(file.find_first_not_of(file[i], i), file.size()) - i, MAX_RUN);
        // A lone escape character is also written as a run, of length 1, since it would otherwise
        // be read as the start of one. "aaab~" becomes ~ 3 a, b, ~ 1 ~.
        if (run > 1 || file[i] == ESCAPE) {
            result += {ESCAPE, static_cast<char>(run)};
        }
        result += file[i];
    }
    return result + le16(0);
}
