#pragma once

#include "tolvek/string.h"

#include <array>
#include <cstddef>

/// The time at which the host computed a turn, exactly as the game's files keep it: "MM-DD-YYYYHH:MM:SS" in the game
/// character set, without a terminator.
class GTimestamp {
public:
    static constexpr size_t SIZE = 18;
    using Bytes = std::array<char, SIZE>;

    /// "00-00-000000:00:00".
    GTimestamp();

    /// The bytes of a file record, as they are.
    explicit GTimestamp(const char* bytes);

    void copy(const GTimestamp& other) { data = other.data; }

    bool operator==(const GTimestamp&) const = default;

    /// Chronological order. Separators take no part, so timestamps that differ only there are in no order.
    bool isBefore(const GTimestamp& other) const;

    const Bytes& getBytes() const { return data; }

    simple_string getTimestampAsString() const;
    simple_string getDateAsString() const;
    simple_string getTimeAsString() const;

private:
    simple_string getPart(size_t first, size_t length) const;

    Bytes data;
};
