/*
 * Merges sightings at one place into records: merge checks position, id, name and value for
 * contradictions before it changes anything, and the list offers a report to its records in turn.
 */
#include "game/univ/position-record.h"

GPositionRecord::GPositionRecord(int id, int x, int y) : id(id), pos{x, y} {}

bool GPositionRecord::merge(const GPositionRecord& other)
{
    if (pos != other.pos) {
        return false;
    }
    if (id != 0 && other.id != 0 && id != other.id) {
        return false;
    }
    if (!name.empty() && !other.name.empty() && name != other.name) {
        return false;
    }
    // A value of ours counts only when we know something of it: a name, or a number.
    const bool value_known = !name.empty() || value != 0;
    // A named report fixes the value, even to 0: our unnamed value 5 contradicts a named report
    // with 0, but not a nameless one with 0.
    if (!other.name.empty() ? value_known && value != other.value
                            : value != 0 && other.value != 0 && value != other.value) {
        return false;
    }

    if (other.id != 0) {
        id = other.id;
    }
    if (!other.name.empty()) {
        name = other.name;
        value = other.value;
    } else if (other.value != 0) {
        value = other.value;
    }
    return true;
}

size_t GPositionRecordList::add(const GPositionRecord& record)
{
    for (size_t position = 0; position < records.size(); ++position) {
        if (records[position].merge(record)) {
            return position;
        }
    }
    records.push_back(record);
    return records.size() - 1;
}
