/*
 * Maps marker tags to the 16-bit numbers that stand for them in a chart file, and stores this
 * table in a stream. Before saving, add() gives each new tag a free number, and the drawings then
 * fetch theirs with getFileTag(). The stream holds a count, the numbers, and then the tags' texts
 * in the same order; read() turns the texts into atoms again. file_tags and used_file_tags must
 * agree, so changes to single entries go through setFileTag().
 */
#include "game/univ/marker-tag-table.h"

#include "io/exceptions.h"
#include "io/stream.h"
#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "util/atom.h"
#include "util/charset.h"
#include "util/little-endian.h"
#include "util/log.h"
#include "util/packed-string.h"
#include "util/struct-layout.h"
#include "util/translate.h"

#include <vector>

void GMarkerTagTable::clear()
{
    file_tags.clear();
    used_file_tags.clear();
    next_file_tag = FIRST_FILE_TAG;
}

void GMarkerTagTable::add(uint32_t tag)
{
    // A tag keeps its first number, however many drawings share it.
    if (file_tags.contains(tag)) {
        return;
    }
    // After a table was read, its numbers are taken.
    while (used_file_tags.contains(next_file_tag)) {
        ++next_file_tag;
    }
    setFileTag(tag, next_file_tag++);
}

int16_t GMarkerTagTable::getFileTag(uint32_t tag) const
{
    const auto it = file_tags.find(tag);
    // A tag that is not in the table is written as its own low 16 bits, so a small plain number
    // such as 5 stays 5.
    return static_cast<int16_t>(it != file_tags.end() ? it->second : tag & 0xFFFF);
}

int GMarkerTagTable::getTagFromFile(int16_t value) const
{
    for (const auto& [tag, file_tag] : file_tags) {
        // Numbers are stored unsigned but come from the file signed. Without the cast, 65535 would
        // not match -1.
        if (static_cast<int16_t>(file_tag) == value) {
            return static_cast<int>(tag);
        }
    }
    // No entry has this number, so it is taken as a plain number.
    return value;
}

void GMarkerTagTable::write(Stream& stream) const
{
    std::vector<uint32_t> tags;
    std::vector<uint16_t> values;
    for (const auto& [tag, file_tag] : file_tags) {
        if (tags.size() == MAX_FILE_ENTRIES) {
            logWarning(translate("Too many different marker tags. Some were ignored."));
            break;
        }
        tags.push_back(tag);
        values.push_back(file_tag);
    }

    const auto count = static_cast<int16_t>(tags.size());
    std::vector<uint8_t> value_buffer(values.size() * 2);
    packUint16Values(value_buffer.data(), values.data(), values.size());
    // Makes sure that the count survived the narrowing to 16 bits, since a reader relies on it to
    // find where the texts start.
    if (static_cast<uint16_t>(count) * 2UL != value_buffer.size()) {
        assertionFailed("uint16(count.value) * 2UL == value_buffer.getSize()", __FILE__, __LINE__);
    }
    writeRecord(stream, count);
    stream.fullWrite(value_buffer.data(), value_buffer.size());

    int num_truncated = 0;
    for (uint32_t tag : tags) {
        const simple_string text = recodeUtf8ToGame(atomToString(static_cast<int>(tag)));
        // Counted here so that one warning covers all the long texts.
        if (text.size() > MAX_PREFIXED_STRING_LENGTH) {
            ++num_truncated;
        }
        storeLengthPrefixedString(stream, text);
    }
    if (num_truncated != 0) {
        logWarning(strFormat(translate("%d marker tag%!1{s%} were too long to be stored in the chart file, and were "
                                       "truncated to 255 characters."),
                             num_truncated));
    }
}

void GMarkerTagTable::read(Stream& stream)
{
    // The stream's table replaces the old one. Numbering starts over too, and add() steps past the
    // numbers read here.
    clear();

    int16_t count;
    readRecord(stream, count);
    // Must precede the casts to size_t, which would turn a negative count into a huge size.
    if (count < 0) {
        throw FileFormatException(stream, translate("Invalid value"));
    }
    std::vector<uint8_t> value_buffer(static_cast<size_t>(count) * 2);
    stream.fullRead(value_buffer.data(), value_buffer.size());
    std::vector<uint16_t> values(static_cast<size_t>(count));
    unpackUint16Values(value_buffer.data(), values.data(), values.size());

    for (uint16_t value : values) {
        simple_string text;
        loadLengthPrefixedString(stream, text);
        const simple_string utf8 = recodeGameToUtf8(text);
        setFileTag(static_cast<uint32_t>(atomFromString(utf8.view())), value);
    }
}

void GMarkerTagTable::setFileTag(uint32_t tag, uint16_t file_tag)
{
    const auto [it, inserted] = file_tags.try_emplace(tag, file_tag);
    if (!inserted) {
        // Has to happen before the assignment, while the entry still holds the old number. This is
        // reached when two texts in a file give the same tag; the later number stays.
        used_file_tags.erase(used_file_tags.find(it->second));
        it->second = file_tag;
    }
    used_file_tags.insert(file_tag);
}
