#include "util/language.h"

#include "arch/win32/environment.h"
#include "io/exceptions.h"
#include "io/file.h"
#include "io/path-name.h"
#include "tolvek/growable-buffer.h"
#include "util/little-endian.h"
#include "util/log.h"
#include "util/string-dictionary.h"
#include "util/struct-layout.h"

#include <algorithm>

// A language file has two tables, the English texts and their translations. Each is an index of (offset, length)
// pairs into an area of terminated texts. Its errors are not translated: there is no language yet.

namespace {

constexpr std::string_view SIGNATURE = "ZVlang0\x1A";
constexpr size_t INDEX_ENTRY_SIZE = 8;

struct LanguageHeader {
    char signature[8];
    uint32_t count;
    uint32_t key_index;
    uint32_t value_index;
    uint32_t key_area;
    uint32_t key_area_size;
    uint32_t value_area;
    uint32_t value_area_size;
};

} // namespace

template <>
struct RecordLayout<LanguageHeader> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(LanguageHeader, signature),  STRUCT_FIELD(LanguageHeader, count),
        STRUCT_FIELD(LanguageHeader, key_index),  STRUCT_FIELD(LanguageHeader, value_index),
        STRUCT_FIELD(LanguageHeader, key_area),   STRUCT_FIELD(LanguageHeader, key_area_size),
        STRUCT_FIELD(LanguageHeader, value_area), STRUCT_FIELD(LanguageHeader, value_area_size),
    };
};

namespace {

class LanguageFile {
public:
    explicit LanguageFile(Stream& stream) : stream(stream)
    {
        stream.readAll(bytes);
        if (bytes.getSize() >= PACKED_SIZE<LanguageHeader>) {
            unpackRecord(bytes.getData(), header);
        }
        if (std::string_view(header.signature, sizeof(header.signature)) != SIGNATURE) {
            throw FileFormatException(stream, "File is not a language file");
        }
        requireInside(header.key_index, header.count * INDEX_ENTRY_SIZE);
        requireInside(header.value_index, header.count * INDEX_ENTRY_SIZE);
        requireInside(header.key_area, header.key_area_size);
        requireInside(header.value_area, header.value_area_size);
    }

    size_t getCount() const { return header.count; }
    const char* getKey(size_t n) const { return getText(n, header.key_index, header.key_area, header.key_area_size); }
    const char* getValue(size_t n) const
    {
        return getText(n, header.value_index, header.value_area, header.value_area_size);
    }

private:
    void require(bool condition) const
    {
        if (!condition) {
            throw FileFormatException(stream, "File has an invalid format");
        }
    }

    void requireInside(size_t offset, size_t size) const
    {
        require(offset < bytes.getSize() && offset + size <= bytes.getSize());
    }

    const char* getText(size_t n, size_t index, size_t area, size_t area_size) const
    {
        const uint8_t* entry = bytes.at(index + n * INDEX_ENTRY_SIZE);
        const size_t offset = getUint32LE(entry, 0);
        const size_t length = getUint32LE(entry, 4);
        require(offset + length <= area_size);

        const auto* text = reinterpret_cast<const char*>(bytes.at(area + offset));
        require(std::find(text, text + length, '\0') != text + length);
        return text;
    }

    Stream& stream;
    GrowableBuffer<uint8_t> bytes;
    LanguageHeader header{};
};

} // namespace

void StringDictionary::loadFile(Stream& stream)
{
    const LanguageFile file(stream);
    for (size_t i = 0; i < file.getCount(); ++i) {
        add(file.getKey(i), file.getValue(i));
    }
}

StringDictionary* loadLanguage(const char* prefix, const char* code)
{
    simple_string name = code;
    if (*prefix != '\0') {
        name = simple_string(prefix) + "_" + code;
    }

    StringDictionary* dictionary = nullptr;
    if (!getDictionary(name, dictionary)) {
        if (const Ptr<Stream> file = tryOpenFile(makePathName(getResourceDirectory(), name + ".lang"), om_Read)) {
            dictionary->loadFile(*file);
        }
    }
    return dictionary;
}

void initLanguage()
{
    const simple_string language = getUserLanguage();
    const simple_string code = language.substr(0, language.find_first_of("_:-/.\\"));
    try {
        current_language = loadLanguage("", code.empty() ? "en" : code.c_str());
    } catch (const std::runtime_error& error) {
        logError(simple_string("Unable to initialize language support: ") + describeException(error));
    }
}
