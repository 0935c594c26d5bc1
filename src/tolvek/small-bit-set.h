/*
 * Packs a set into one 32-bit word, so that set operations become single bitwise operations.
 * Elements enter through `bitOf`, which turns anything out of range into an empty mask, so the
 * other methods need no range checks of their own. The operators that change a set are built on
 * those that return a new one.
 */
#pragma once

#include <cstdint>

/// A set of the numbers or enumerators 0..31, in one word. Anything else is never contained and adds nothing.
template <class E>
class SmallBitSet {
public:
    constexpr SmallBitSet() = default;
    constexpr explicit SmallBitSet(E element) : word(bitOf(element)) {}

    /// Bit n of the word stands for element n.
    static constexpr SmallBitSet fromInteger(uint32_t word)
    {
        SmallBitSet set;
        set.word = word;
        return set;
    }

    /// The set {0, 1, ..., last}.
    static constexpr SmallBitSet allUpTo(E last)
    {
        // For 2 this is 4 * 2 - 1 = 7, the bits 0 to 2. For 31 the doubling wraps to 0, and
        // subtracting 1 gives all 32 bits. A larger number has the mask 0 and gives the full set
        // in the same way, while a negative one needs the separate test to give the empty set.
        return static_cast<int64_t>(last) < 0 ? SmallBitSet() : fromInteger(bitOf(last) * 2 - 1);
    }

    constexpr uint32_t toInteger() const { return word; }

    constexpr bool contains(E element) const { return (word & bitOf(element)) != 0; }
    // True if nothing of the other set is left once this one is taken away, so the empty set is
    // contained in every set.
    constexpr bool contains(SmallBitSet other) const { return (other - *this).empty(); }
    constexpr bool containsAnyOf(SmallBitSet other) const { return (other & *this).nonEmpty(); }
    constexpr bool empty() const { return word == 0; }
    constexpr bool nonEmpty() const { return word != 0; }

    /// True for at most one element, so also for none.
    constexpr bool isUnitSet() const { return (word & (word - 1)) == 0; }

    constexpr bool operator==(const SmallBitSet&) const = default;

    constexpr SmallBitSet operator|(SmallBitSet other) const { return fromInteger(word | other.word); }
    constexpr SmallBitSet operator+(SmallBitSet other) const { return *this | other; }
    constexpr SmallBitSet operator-(SmallBitSet other) const { return fromInteger(word & ~other.word); }
    constexpr SmallBitSet operator&(SmallBitSet other) const { return fromInteger(word & other.word); }
    constexpr SmallBitSet operator^(SmallBitSet other) const { return fromInteger(word ^ other.word); }
    // The constructor from an element is explicit, so `set + 3` needs this overload.
    constexpr SmallBitSet operator+(E element) const { return *this + SmallBitSet(element); }
    constexpr SmallBitSet operator-(E element) const { return *this - SmallBitSet(element); }

    constexpr SmallBitSet& operator|=(SmallBitSet other) { return *this = *this | other; }
    constexpr SmallBitSet& operator+=(SmallBitSet other) { return *this = *this + other; }
    constexpr SmallBitSet& operator-=(SmallBitSet other) { return *this = *this - other; }
    constexpr SmallBitSet& operator&=(SmallBitSet other) { return *this = *this & other; }
    constexpr SmallBitSet& operator^=(SmallBitSet other) { return *this = *this ^ other; }
    constexpr SmallBitSet& operator|=(E element) { return *this = *this + element; }
    constexpr SmallBitSet& operator+=(E element) { return *this = *this + element; }
    constexpr SmallBitSet& operator-=(E element) { return *this = *this - element; }

private:
    static constexpr uint64_t NUM_BITS = 32;

    static constexpr uint32_t bitOf(E element)
    {
        // A negative element becomes a huge unsigned number, so one comparison rejects both ends.
        // It also keeps the shift below the width of the word, beyond which a shift is undefined.
        const auto n = static_cast<uint64_t>(element);
        return n < NUM_BITS ? uint32_t{1} << n : 0;
    }

    uint32_t word = 0;
};

/// Element n is player n.
using PlayerSet = SmallBitSet<int>;
