#pragma once

#include "game/univ/point.h"
#include "tolvek/string.h"

#include <cstddef>
#include <vector>

/// Something seen at a place on the map, with what is known of its id, name and value (0 and empty are unknown). A
/// value belongs to the name: a report with a name fixes the value too.
class GPositionRecord {
public:
    GPositionRecord(int id, int x, int y);

    int getId() const { return id; }
    GPoint getPos() const { return pos; }
    void setPos(int x, int y) { pos = {x, y}; }
    const simple_string& getName() const { return name; }
    void setName(const simple_string& new_name) { name = new_name; }
    int getValue() const { return value; }
    void setValue(int new_value) { value = new_value; }

    /// Completes this record from a report of the same thing; false, with nothing changed, when they contradict.
    bool merge(const GPositionRecord& other);

private:
    int id;
    GPoint pos;
    simple_string name;
    int value = 0;
};

/// Records in the order of their first report, each report merged into the first record that takes it.
class GPositionRecordList {
public:
    /// The position of the record that took the report, or of the new one.
    size_t add(const GPositionRecord& record);

    size_t size() const { return records.size(); }
    const GPositionRecord& operator[](size_t position) const { return records[position]; }

private:
    std::vector<GPositionRecord> records;
};
