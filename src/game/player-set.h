#pragma once

#include "game/limits.h"
#include "tolvek/assert.h"
#include "tolvek/small-bit-set.h"
#include "tolvek/string.h"

#include <array>
#include <cstddef>

/// Whether the number is that of a player, and neither nobody nor the Alien Marauders.
constexpr bool isPlayer(int slot)
{
    return slot >= 1 && slot <= NUM_PLAYERS;
}

/// Whether the number is that of a player or of the Alien Marauders.
constexpr bool isOwner(int slot)
{
    return slot >= 1 && slot <= NUM_OWNERS;
}

/// One value for each of the slots 0..NUM_OWNERS, value-initialised. Any other index is an internal error.
template <typename T>
class PerPlayerArray {
public:
    static constexpr bool isValidIndex(int pl) { return pl >= 0 && pl <= NUM_OWNERS; }

    constexpr T& at(int pl)
    {
        ASSERT(isValidIndex(pl));
        return values[static_cast<size_t>(pl)];
    }

    constexpr const T& at(int pl) const
    {
        ASSERT(isValidIndex(pl));
        return values[static_cast<size_t>(pl)];
    }

    void setAll(const T& value) { values.fill(value); }

private:
    std::array<T, NUM_OWNERS + 1> values{};
};

/// A relation between owners, such as "is allied with". Numbers outside 1..NUM_OWNERS are related to nothing.
class PlayerBitMatrix {
public:
    bool get(int a, int b) const;
    void set(int a, int b, bool flag);

    /// Those to whom `a` has the relation.
    PlayerSet getRow(int a) const;

    void clear();

private:
    PerPlayerArray<PlayerSet> rows;
};

/// The slot of a one-character code, '0'..'9', 'A' or 'B' in either case; -1 for anything else, even 'X'.
int parsePlayerCharacter(char ch);

/// '0'..'9', 'A', 'B' and 'X' for the slots 0..12, '?' for any other number.
char formatPlayerCharacter(int slot);

/// Reads one-character codes from `position` on, and leaves it on the next comma or at the end of the text.
PlayerSet parsePlayerCharacterList(const simple_string& text, size_t& position);

/// The owners whose numbers stand in the text. Every character but a digit separates; there are no ranges.
PlayerSet parsePlayerNumberList(const simple_string& text);

/// The owners of the set, such as "1 3 5".
simple_string formatPlayerNumberList(PlayerSet set);

/// The players of the set for display, such as "all but player 3". It is empty when all of them are in it.
simple_string formatPlayerSet(PlayerSet set);
