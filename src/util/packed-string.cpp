#include "util/packed-string.h"

#include "io/exceptions.h"
#include "io/stream.h"

#include <algorithm>

simple_string fromFixedString(const char* field, size_t width)
{
    const char* end = std::find(field, field + width, '\0');
    while (end != field && end[-1] == ' ') {
        --end;
    }
    return simple_string(field, end - field);
}

void toFixedString(char* field, size_t width, const simple_string& text)
{
    std::fill(field + text.copy(field, width), field + width, ' ');
}

void storeLengthPrefixedString(Stream& stream, const simple_string& text)
{
    const auto length = static_cast<uint8_t>(std::min(text.length(), MAX_PREFIXED_STRING_LENGTH));
    stream.fullWrite(&length, 1);
    stream.fullWrite(text.data(), length);
}

bool tryLoadLengthPrefixedString(Stream& stream, simple_string& text)
{
    text.clear();
    uint8_t length = 0;
    char bytes[MAX_PREFIXED_STRING_LENGTH];
    if (stream.read(&length, 1) != 1 || stream.read(bytes, length) != length) {
        return false;
    }
    text.assign(bytes, length);
    return true;
}

void loadLengthPrefixedString(Stream& stream, simple_string& text)
{
    if (!tryLoadLengthPrefixedString(stream, text)) {
        throw FileTooShortException(stream);
    }
}

void readStringBytes(Stream& stream, simple_string& text, size_t count)
{
    // In pieces, so that a count from a damaged file cannot make us allocate more than the file holds.
    char piece[1024];
    while (count > 0) {
        const size_t size = std::min(count, sizeof(piece));
        stream.fullRead(piece, size);
        text.append(piece, size);
        count -= size;
    }
}
