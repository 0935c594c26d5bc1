// The reader of FN files. All their offsets count from the signature.

#include "gfx/bitmap-font.h"

#include "io/exceptions.h"
#include "io/stream.h"
#include "util/struct-layout.h"
#include "util/translate.h"

#include <limits>

namespace {

/// The only type of font that means anything: each bitmap is followed by a list of hint pixels.
constexpr uint16_t TYPE_HINTED = 3;

// These structs hold the records of the file. The RecordLayout specialisations below name their
// fields for readRecord.
struct FileHeader {
    char signature[2];
    int16_t num_fonts;
};

struct FontEntry {
    uint32_t offset;
    uint32_t reserved;
};

// The height applies to all characters of the font, while each CharacterEntry has its own width.
struct FontHeader {
    uint16_t type;
    uint16_t height;
    uint16_t num_characters;
};

struct CharacterEntry {
    uint32_t offset;
    uint16_t code;
    uint16_t width;
};

} // namespace

// The specialisations stand outside the unnamed namespace, which does not enclose the primary
// template, and before the reader, whose read() needs them.
template <>
struct RecordLayout<FileHeader> {
    static constexpr StructField fields[] = {STRUCT_FIELD(FileHeader, signature), STRUCT_FIELD(FileHeader, num_fonts)};
};

template <>
struct RecordLayout<FontEntry> {
    static constexpr StructField fields[] = {STRUCT_FIELD(FontEntry, offset), STRUCT_FIELD(FontEntry, reserved)};
};

template <>
struct RecordLayout<FontHeader> {
    static constexpr StructField fields[] = {STRUCT_FIELD(FontHeader, type), STRUCT_FIELD(FontHeader, height),
                                             STRUCT_FIELD(FontHeader, num_characters)};
};

template <>
struct RecordLayout<CharacterEntry> {
    static constexpr StructField fields[] = {STRUCT_FIELD(CharacterEntry, offset), STRUCT_FIELD(CharacterEntry, code),
                                             STRUCT_FIELD(CharacterEntry, width)};
};

namespace {

// Reads through one shared stream position, so the order of calls matters: findFont, then
// readTable at once, then readGlyph for any character, as that seeks for itself.
class FontFileReader {
public:
    explicit FontFileReader(Stream& stream) : stream(stream), start(stream.getPos()), end(stream.getSize())
    {
        // A negative size means that the end is unknown. The largest 32-bit value then still keeps
        // positions within what the cast in seek() can hold.
        if (end < 0) {
            end = std::numeric_limits<int32_t>::max();
        }
    }

    /// Leaves the stream at the font's table of characters.
    FontHeader findFont(int index)
    {
        const auto header = read<FileHeader>();
        if (header.signature[0] != 'F' || header.signature[1] != 'N') {
            throw FileFormatException(stream, translate("Invalid font file"));
        }
        // The count is signed, so zero or a negative count rejects every index.
        if (index < 0 || index >= header.num_fonts) {
            throw FileFormatException(stream, translate("Not enough fonts"));
        }
        // The font is reached in two hops: to its entry in the table after the file header, then
        // to the offset stored there. With packed sizes of 4 and 8 bytes, the entry for index 2 is
        // at 20.
        seek(PACKED_SIZE<FileHeader> + index * PACKED_SIZE<FontEntry>);
        seek(read<FontEntry>().offset);
        return read<FontHeader>();
    }

    std::vector<CharacterEntry> readTable(const FontHeader& font)
    {
        std::vector<CharacterEntry> table;
        // The count has 16 bits, so at most 65535 entries are reserved before the reads show
        // whether the file has them.
        table.reserve(font.num_characters);
        for (int i = 0; i < font.num_characters; ++i) {
            table.push_back(read<CharacterEntry>());
        }
        return table;
    }

    std::unique_ptr<GfxGlyph> readGlyph(const FontHeader& font, const CharacterEntry& character)
    {
        const int size = GfxGlyph::bytesFor(character.width, font.height);
        // This must come before the vector is created, because it checks the size against the end
        // of the file.
        seek(character.offset, size);
        std::vector<uint8_t> bitmap(size);
        // A font of height zero has no bitmap bytes to read.
        if (!bitmap.empty()) {
            stream.fullRead(bitmap.data(), bitmap.size());
        }

        auto glyph = std::make_unique<GfxGlyph>(character.width, font.height, bitmap.data());
        // The hint count directly follows the bitmap, so this relies on the position where the
        // bitmap read stopped. Other types of font get no hints.
        const int num_hints = font.type == TYPE_HINTED ? read<uint16_t>() : 0;
        for (int i = 0; i < num_hints; ++i) {
            const auto [x, y] = read<std::array<uint16_t, 2>>();
            glyph->addHint(x, y);
        }
        return glyph;
    }

private:
    template <typename Record>
    Record read()
    {
        Record record{};
        readRecord(stream, record);
        return record;
    }

    /// Makes sure that `size` bytes follow, so that a damaged file cannot make us allocate half a gigabyte.
    void seek(uint32_t offset, int size = 0)
    {
        // The sum has 64 bits, so a huge offset cannot wrap round to a position that looks valid.
        const int64_t position = start + offset;
        if (position + size > end) {
            throw FileTooShortException(stream);
        }
        stream.setPos(static_cast<int32_t>(position));
    }

    Stream& stream;
    int64_t start;
    int64_t end;
};

} // namespace

void GfxBitmapFont::load(Stream& stream, int index)
{
    FontFileReader reader(stream);
    const FontHeader font = reader.findFont(index);
    // The whole table is in memory before the first glyph is read, since readGlyph moves the
    // stream away from it.
    for (const CharacterEntry& character : reader.readTable(font)) {
        // A character of width zero is registered with a null glyph, and its offset is never used.
        addGlyph(character.code, character.width != 0 ? reader.readGlyph(font, character) : nullptr);
    }
}
