#pragma once

#include <cstdint>
#include <map>
#include <set>

class Stream;

/// Gives the textual tags of chart drawings (atoms) the 16-bit numbers under which a chart file stores them, and
/// reads and writes that table with the texts.
class GMarkerTagTable {
public:
    /// Numbers handed out start here.
    static constexpr uint16_t FIRST_FILE_TAG = 20000;

    /// The most entries that a file holds.
    static constexpr int MAX_FILE_ENTRIES = 16000;

    void clear();

    /// Whether it has no entries.
    bool isEmpty() const { return file_tags.empty(); }

    /// Gives the tag the next free file tag, unless it has one.
    void add(uint32_t tag);

    /// A tag without an entry keeps its low 16 bits.
    int16_t getFileTag(uint32_t tag) const;

    /// The first tag that has this file tag, else the value itself.
    int getTagFromFile(int16_t value) const;

    /// Writes the entries with their texts. Entries beyond MAX_FILE_ENTRIES and text beyond 255 bytes are left out,
    /// with a console warning.
    void write(Stream& stream) const;

    /// Replaces the entries by those of the stream.
    void read(Stream& stream);

private:
    void setFileTag(uint32_t tag, uint16_t file_tag);

    std::map<uint32_t, uint16_t> file_tags;
    std::multiset<uint16_t> used_file_tags;
    uint16_t next_file_tag = FIRST_FILE_TAG;
};
