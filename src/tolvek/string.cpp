/*
 * Implements a byte string that keeps its text in one heap block, and chains of pieces that are
 * copied out together when a string is made from them. `allocate` makes the blocks, with room for
 * a terminator that is written only when `c_str` asks for it. Methods that need a larger block
 * fill the new one before they let go of the old, so a failed allocation leaves the text as it was
 * and a source inside the old block can still be read.
 */
#include "tolvek/string.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <istream>
#include <new>
#include <ostream>
#include <utility>

namespace {

constexpr size_t MIN_CAPACITY = 15;

/// Far enough from the end of size_t that no sum of lengths wraps round.
constexpr size_t MAX_LENGTH = PTRDIFF_MAX / 2;

constexpr size_t MAX_LINE_LENGTH = INT32_MAX;

size_t checkLength(size_t length)
{
    if (length > MAX_LENGTH) {
        throw std::bad_alloc();
    }
    return length;
}

/// Doubling at every size keeps text that arrives a byte at a time linear in its length, however long a line is.
size_t getGrownCapacity(size_t current, size_t needed)
{
    // The lower bound also makes the loop end, since doubling a capacity of 0 would get nowhere. A
    // string without a block that needs 40 bytes goes through 15 and 30 to 60.
    size_t capacity = std::max(current, MIN_CAPACITY);
    while (capacity < needed) {
        capacity *= 2;
    }
    return capacity;
}

std::string_view getPart(const simple_string& str, size_t pos, size_t n)
{
    // A position equal to the length is valid and gives an empty part. A count that reaches past
    // the end is cut off there.
    ASSERT(pos <= str.length());
    return str.view().substr(pos, n);
}

bool beginsWithin(std::string_view text, const simple_string& str)
{
    // The text may belong to an unrelated array, and for such pointers `std::less_equal`
    // guarantees a consistent order where the plain operator does not.
    const std::less_equal<const char*> notAfter;
    return !text.empty() && notAfter(str.begin(), text.data()) && notAfter(text.data(), str.end());
}

} // namespace

char* simple_string_concat::Piece::copyTo(char* out) const
{
    // Walks the tree of pieces from left to right: the left part returns the address just past its
    // last byte, and the right part starts writing there.
    return chain ? chain->right.copyTo(chain->left.copyTo(out)) : std::copy(text.begin(), text.end(), out);
}

simple_string simple_string_concat::toString() const
{
    // The constructor of the string takes a chain only as an rvalue, so this const method makes a
    // temporary one from the same two pieces.
    return simple_string_concat(left, right);
}

bool simple_string_concat::operator==(const simple_string_concat& other) const
{
    return equals(other.toString());
}

bool simple_string_concat::equals(std::string_view text) const
{
    return toString() == text;
}

simple_string::simple_string(const simple_string& other) : simple_string(other.view()) {}

simple_string::simple_string(const char* text) : simple_string(std::string_view(text)) {}

simple_string::simple_string(std::string_view text)
{
    store(text);
}

simple_string::simple_string(simple_string_concat&& chain)
{
    store(std::move(chain));
}

simple_string::simple_string(const simple_string& str, size_type pos, size_type n) : simple_string(getPart(str, pos, n))
{}

simple_string::simple_string(const char* bytes, size_type n)
{
    allocate(n);
    std::copy_n(bytes, n, block);
}

simple_string::simple_string(size_type count, char c)
{
    allocate(count);
    std::fill_n(block, count, c);
}

simple_string::~simple_string()
{
    delete[] block;
}

simple_string& simple_string::operator=(const simple_string& other)
{
    // The copy is complete before this string changes, so assigning a string to itself works and a
    // failed allocation changes nothing.
    return *this = simple_string(other);
}

simple_string& simple_string::operator=(simple_string&& other) noexcept
{
    simple_string(std::move(other)).swap(*this);
    return *this;
}

simple_string& simple_string::operator=(simple_string_concat&& chain)
{
    return *this = simple_string(std::move(chain));
}

simple_string& simple_string::assign(std::string_view text)
{
    return *this = simple_string(text);
}

simple_string& simple_string::assign(const simple_string& str, size_type pos, size_type n)
{
    return assign(getPart(str, pos, n));
}

simple_string& simple_string::assign(size_type count, char c)
{
    reserve(count);
    std::fill_n(block, count, c);
    len = count;
    return *this;
}

const char* simple_string::c_str() const
{
    // An empty string may have no block to write a terminator into.
    if (len == 0) {
        return "";
    }
    // The block has one byte more than `cap`, so this stays inside even when the string is full.
    // An append writes over the terminator, so the pointer must be fetched anew after a change.
    block[len] = '\0';
    return block;
}

simple_string_concat simple_string::substr(size_type pos, size_type n) const
{
    ASSERT(pos <= length());
    return {view().substr(pos, n), {}};
}

simple_string::size_type simple_string::copy(char* out, size_type n, size_type pos) const
{
    ASSERT(pos <= length());
    return view().copy(out, n, pos);
}

void simple_string::clear()
{
    simple_string().swap(*this);
}

void simple_string::reserve(size_type n)
{
    const simple_string old = grow(n);
}

void simple_string::resize(size_type n, char c)
{
    // Growing may leave spare capacity, but shrinking builds a new string with a block of exactly
    // n bytes, or none for 0.
    if (n > len) {
        append(n - len, c);
    } else if (n < len) {
        *this = substr(0, n);
    }
}

void simple_string::swap(simple_string& other) noexcept
{
    std::swap(block, other.block);
    std::swap(len, other.len);
    std::swap(cap, other.cap);
}

simple_string& simple_string::append(std::string_view text)
{
    // `old` must live until the copy is done. When "abc" with capacity 3 is appended to itself,
    // the text moves to a block of capacity 15 while `text` still points into the old one.
    const simple_string old = grow(len + text.size());
    std::copy(text.begin(), text.end(), end());
    len += text.size();
    return *this;
}

simple_string& simple_string::append(const simple_string& str, size_type pos, size_type n)
{
    return append(getPart(str, pos, n));
}

simple_string& simple_string::append(size_type count, char c)
{
    // The count is checked before the addition. A huge one could otherwise wrap the sum to a small
    // number, no growth would happen and the fill would run past the block.
    reserve(len + checkLength(count));
    std::fill_n(end(), count, c);
    len += count;
    return *this;
}

simple_string& simple_string::replace(size_type pos, size_type n, std::string_view text)
{
    ASSERT(pos <= length());
    // The count is limited to what follows `pos`. Replacing 2 bytes at 1 in "abcdef" by "XYZ"
    // leaves the tail "def" and gives the length 1 + 3 + 3 = 7.
    const std::string_view tail = view().substr(pos + std::min(n, len - pos));
    const size_type new_length = pos + text.size() + tail.size();
    // A text from this very string also takes the way through a new block, because moving the tail
    // in place could overwrite it before it is copied.
    if (new_length > cap || beginsWithin(text, *this)) {
        return *this = substr(0, pos) + text + tail;
    }
    // The tail goes first, since a longer text would overwrite its start. Its old and new places
    // may overlap, which `move` allows.
    std::char_traits<char>::move(begin() + pos + text.size(), tail.data(), tail.size());
    std::copy(text.begin(), text.end(), begin() + pos);
    len = new_length;
    return *this;
}

simple_string& simple_string::replace(size_type pos, size_type n, simple_string_concat&& chain)
{
    return replace(pos, n, chain.toString());
}

simple_string& simple_string::replace(size_type pos, size_type n, const char* bytes, size_type count)
{
    return replace(pos, n, std::string_view(bytes, count));
}

simple_string& simple_string::replace(size_type pos, size_type n, const simple_string& str, size_type spos,
                                      size_type scount)
{
    return replace(pos, n, getPart(str, spos, scount));
}

simple_string& simple_string::replace(size_type pos, size_type n, size_type count, char c)
{
    return replace(pos, n, simple_string(count, c));
}

int simple_string::compare(size_type pos, size_type n, std::string_view text) const
{
    return compareBytes(getPart(*this, pos, n), text);
}

int simple_string::compare(size_type pos, size_type n, const char* bytes, size_type count) const
{
    return compare(pos, n, {bytes, count});
}

int simple_string::compare(size_type pos, size_type n, const simple_string& str, size_type spos, size_type scount) const
{
    return compare(pos, n, getPart(str, spos, scount));
}

simple_string::size_type simple_string::find_first_not_of(std::string_view set, size_type pos) const
{
    return findFirstNotOf(view(), pos, set);
}

simple_string::size_type simple_string::find_first_not_of(const char* set, size_type pos, size_type n) const
{
    return find_first_not_of({set, n}, pos);
}

simple_string::size_type simple_string::find_last_not_of(std::string_view set, size_type pos) const
{
    return findLastNotOf(view(), pos, set);
}

simple_string::size_type simple_string::find_last_not_of(const char* set, size_type pos, size_type n) const
{
    return find_last_not_of({set, n}, pos);
}

/// Gives a string without a block one of exactly n bytes, all in use.
void simple_string::allocate(size_type n)
{
    // The length and capacity are set only after `new` has succeeded, so a failure leaves the
    // string without a block and consistent.
    block = new char[checkLength(n) + 1];
    len = n;
    cap = n;
}

/// Fills a string without a block.
void simple_string::store(simple_string_concat::Piece piece)
{
    if (const size_type n = piece.length(); n != 0) {
        allocate(n);
        piece.copyTo(block);
    }
}

/// Hands back the owner of the old block, since the caller's source may lie in it.
simple_string simple_string::grow(size_type needed)
{
    simple_string other;
    if (needed > cap) {
        // Checking the needed length first keeps the doubling from wrapping round.
        other.allocate(getGrownCapacity(cap, checkLength(needed)));
        // `allocate` counts the whole block as used, so the length is set back to the number of
        // bytes copied.
        other.len = copy(other.block, len);
        swap(other);
    }
    return other;
}

std::ostream& operator<<(std::ostream& out, const simple_string& str)
{
    // Writes by length, so zero bytes in the text are printed too, and a field width set on the
    // stream has no effect.
    return out.write(str.data(), static_cast<std::streamsize>(str.length()));
}

std::ostream& operator<<(std::ostream& out, const simple_string_concat& chain)
{
    return out << chain.toString();
}

std::istream& getline(std::istream& in, simple_string& str, char delimiter)
{
    // A stream that has already failed leaves the string untouched.
    if (!in) {
        return in;
    }
    str.erase();
    // The delimiter is taken from the stream but not stored.
    for (char c = 0; in.get(c) && c != delimiter;) {
        if (str.length() >= MAX_LINE_LENGTH) {
            in.setstate(std::ios::failbit);
            break;
        }
        str += c;
    }
    return in;
}

void PrintTo(const simple_string& str, std::ostream* out)
{
    *out << '"' << str << '"';
}
