/*
 * Keeps the host's time as raw characters and recodes them only when a text is asked for.
 * Comparison works on the characters themselves, without parsing numbers.
 */
#include "game/univ/timestamp.h"

#include "util/charset.h"

#include <cstring>

namespace {

constexpr GTimestamp::Bytes ZERO_TIMESTAMP = {'0', '0', '-', '0', '0', '-', '0', '0', '0',
                                              '0', '0', '0', ':', '0', '0', ':', '0', '0'};

/// Year, month, day, hours, minutes, seconds.
constexpr size_t ORDER_OF_DIGITS[] = {6, 7, 8, 9, 0, 1, 3, 4, 10, 11, 13, 14, 16, 17};

} // namespace

GTimestamp::GTimestamp() : data(ZERO_TIMESTAMP) {}

GTimestamp::GTimestamp(const char* bytes)
{
    // Copies exactly SIZE characters and looks for no terminator, so the source must have that
    // many.
    std::memcpy(data.data(), bytes, SIZE);
}

// The first differing digit decides, from the year down. 12-31-2001 is before 01-01-2002, because
// '1' < '2' at position 9 is met before the months.
bool GTimestamp::isBefore(const GTimestamp& other) const
{
    for (size_t position : ORDER_OF_DIGITS) {
        // Whether plain char is signed depends on the platform; the cast makes bytes above 127
        // compare alike everywhere.
        const auto mine = static_cast<signed char>(data[position]);
        const auto theirs = static_cast<signed char>(other.data[position]);
        if (mine != theirs) {
            return mine < theirs;
        }
    }
    return false;
}

simple_string GTimestamp::getTimestampAsString() const
{
    return getPart(0, SIZE);
}

simple_string GTimestamp::getDateAsString() const
{
    return getPart(0, 10);
}

simple_string GTimestamp::getTimeAsString() const
{
    // The time follows the date directly, with no separator between them.
    return getPart(10, 8);
}

simple_string GTimestamp::getPart(size_t first, size_t length) const
{
    return recodeGameToUtf8(simple_string(data.data() + first, length));
}
