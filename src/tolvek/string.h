#pragma once

#include "tolvek/assert.h"
#include "tolvek/byte-search.h"

#include <compare>
#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <string_view>

class simple_string;

/// A literal, a `const char*`, a simple_string, a `std::string` or a `std::string_view`.
template <class T>
concept StringLike = std::convertible_to<const T&, std::string_view>;

/// What `+` and `substr` give: pieces of text that are copied once, when they are stored in a simple_string.
///
/// A chain points into its operands, so it is good only within the expression that builds it. One that was kept in
/// an `auto` variable can be neither stored nor extended. A lambda that returns a chain must say `-> simple_string`.
class [[nodiscard]] simple_string_concat {
public:
    /// An operand of `+`: a text or another chain.
    class Piece {
    public:
        Piece() = default;
        template <StringLike T>
        Piece(const T& text) : text(text)
        {}
        Piece(simple_string_concat&& chain) : chain(&chain) {}

        size_t length() const { return chain ? chain->length() : text.size(); }

        /// Gives the position behind the bytes it wrote.
        char* copyTo(char* out) const;

    private:
        std::string_view text;
        const simple_string_concat* chain = nullptr;
    };

    simple_string_concat(Piece left, Piece right) : left(left), right(right) {}
    simple_string_concat(const simple_string_concat&) = delete;
    simple_string_concat& operator=(const simple_string_concat&) = delete;

    size_t length() const { return left.length() + right.length(); }
    simple_string toString() const;

    template <StringLike T>
    bool operator==(const T& text) const
    {
        return equals(text);
    }
    bool operator==(const simple_string_concat& other) const;

private:
    bool equals(std::string_view text) const;

    Piece left;
    Piece right;
};

/// The string of the whole program. It holds bytes; by convention they are UTF-8.
///
/// It works like `std::string`, except that an empty needle is never found, and that a position beyond the end is an
/// internal error. A source may always lie in the string itself. If an allocation fails, the string is unchanged.
class simple_string {
public:
    using value_type = char;
    using size_type = size_t;
    using iterator = char*;
    using const_iterator = const char*;

    static constexpr size_type npos = std::string_view::npos;

    constexpr simple_string() = default;
    simple_string(const simple_string& other);
    simple_string(simple_string&& other) noexcept { swap(other); }
    simple_string(const char* text);
    simple_string(std::nullptr_t) = delete;
    simple_string(simple_string_concat&& chain);
    explicit simple_string(std::string_view text);
    simple_string(const simple_string& str, size_type pos, size_type n);
    simple_string(const char* bytes, size_type n);
    simple_string(size_type count, char c);
    ~simple_string();

    simple_string& operator=(const simple_string& other);
    simple_string& operator=(simple_string&& other) noexcept;
    simple_string& operator=(simple_string_concat&& chain);
    template <StringLike T>
    simple_string& operator=(const T& text)
    {
        return assign(text);
    }
    simple_string& assign(std::string_view text);
    simple_string& assign(const char* bytes, size_type n) { return assign({bytes, n}); }
    simple_string& assign(const simple_string& str, size_type pos, size_type n);
    simple_string& assign(size_type count, char c);

    size_type length() const { return len; }
    size_type size() const { return len; }
    size_type capacity() const { return cap; }
    bool empty() const { return len == 0; }

    /// Never null, but not terminated.
    const char* data() const { return block ? block : no_bytes; }
    char* data() { return block ? block : no_bytes; }

    /// The terminated text, valid until the string changes.
    const char* c_str() const;

    std::string_view view() const { return {data(), len}; }
    operator std::string_view() const { return view(); }

    iterator begin() { return data(); }
    iterator end() { return data() + len; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + len; }

    char& operator[](size_type pos)
    {
        ASSERT(pos < len);
        return block[pos];
    }
    const char& operator[](size_type pos) const
    {
        ASSERT(pos < len);
        return block[pos];
    }
    char front() const { return (*this)[0]; }
    char back() const { return (*this)[len - 1]; }

    simple_string_concat substr(size_type pos, size_type n = npos) const;

    /// Writes no terminator; gives the number of bytes copied.
    size_type copy(char* out, size_type n, size_type pos = 0) const;

    /// Also releases the memory.
    void clear();
    void reserve(size_type n);
    void resize(size_type n, char c = '\0');
    void swap(simple_string& other) noexcept;

    simple_string& append(std::string_view text);
    simple_string& append(simple_string_concat&& chain) { return append(chain.toString()); }
    simple_string& append(const char* bytes, size_type n) { return append(std::string_view(bytes, n)); }
    simple_string& append(const simple_string& str, size_type pos, size_type n);
    simple_string& append(size_type count, char c);
    simple_string& operator+=(std::string_view text) { return append(text); }
    simple_string& operator+=(simple_string_concat&& chain) { return append(chain.toString()); }
    simple_string& operator+=(char c) { return append(1, c); }
    void push_back(char c) { append(1, c); }

    // Editing happens in place when the result fits. The forms with pointers are templates only so that a literal 0
    // is taken for a position.

    simple_string& replace(size_type pos, size_type n, std::string_view text);
    simple_string& replace(size_type pos, size_type n, simple_string_concat&& chain);
    simple_string& replace(size_type pos, size_type n, const char* bytes, size_type count);
    simple_string& replace(size_type pos, size_type n, const simple_string& str, size_type spos, size_type scount);
    simple_string& replace(size_type pos, size_type n, size_type count, char c);

    /// Takes the new text in any of the forms of `replace`.
    template <std::same_as<char> Char, class... Text>
    simple_string& replace(Char* first, Char* last, Text&&... text)
    {
        return replace(first - begin(), last - first, static_cast<Text&&>(text)...);
    }

    /// Takes the text in any of the forms of `replace`.
    template <class... Text>
    simple_string& insert(size_type pos, Text&&... text)
    {
        return replace(pos, 0, static_cast<Text&&>(text)...);
    }
    template <std::same_as<char> Char>
    simple_string& insert(Char* where, size_type count, char c)
    {
        return replace(where - begin(), 0, count, c);
    }
    template <std::same_as<char> Char>
    iterator insert(Char* where, char c)
    {
        const size_type pos = where - begin();
        return replace(pos, 0, 1, c).begin() + pos;
    }

    simple_string& erase(size_type pos = 0, size_type n = npos) { return replace(pos, n, std::string_view()); }
    template <std::same_as<char> Char>
    iterator erase(Char* first, Char* last)
    {
        const size_type pos = first - begin();
        return erase(pos, last - first).begin() + pos;
    }
    template <std::same_as<char> Char>
    iterator erase(Char* where)
    {
        return erase(where, where + 1);
    }

    /// Compares as unsigned bytes and gives -1, 0 or 1.
    int compare(std::string_view text) const { return compareBytes(view(), text); }
    int compare(size_type pos, size_type n, std::string_view text) const;
    int compare(size_type pos, size_type n, const char* bytes, size_type count) const;
    int compare(size_type pos, size_type n, const simple_string& str, size_type spos, size_type scount) const;

    template <StringLike T>
    bool operator==(const T& text) const
    {
        return view() == static_cast<std::string_view>(text);
    }
    template <StringLike T>
    std::strong_ordering operator<=>(const T& text) const
    {
        return compare(text) <=> 0;
    }

    bool starts_with(std::string_view text) const { return view().starts_with(text); }
    bool starts_with(char c) const { return view().starts_with(c); }
    bool ends_with(std::string_view text) const { return view().ends_with(text); }
    bool ends_with(char c) const { return view().ends_with(c); }

    size_type find(std::string_view needle, size_type pos = 0) const { return findBytes(view(), pos, needle); }
    size_type find(const char* needle, size_type pos, size_type n) const { return find({needle, n}, pos); }
    size_type find(char c, size_type pos = 0) const { return findByte(view(), pos, c); }

    size_type rfind(std::string_view needle, size_type pos = npos) const { return rfindBytes(view(), pos, needle); }
    size_type rfind(const char* needle, size_type pos, size_type n) const { return rfind({needle, n}, pos); }
    size_type rfind(char c, size_type pos = npos) const { return rfindByte(view(), pos, c); }

    size_type find_first_of(std::string_view set, size_type pos = 0) const { return findFirstOf(view(), pos, set); }
    size_type find_first_of(const char* set, size_type pos, size_type n) const { return find_first_of({set, n}, pos); }
    size_type find_first_of(char c, size_type pos = 0) const { return find(c, pos); }

    size_type find_last_of(std::string_view set, size_type pos = npos) const { return findLastOf(view(), pos, set); }
    size_type find_last_of(const char* set, size_type pos, size_type n) const { return find_last_of({set, n}, pos); }
    size_type find_last_of(char c, size_type pos = npos) const { return rfind(c, pos); }

    size_type find_first_not_of(std::string_view set, size_type pos = 0) const;
    size_type find_first_not_of(const char* set, size_type pos, size_type n) const;
    size_type find_first_not_of(char c, size_type pos = 0) const { return find_first_not_of(&c, pos, 1); }

    size_type find_last_not_of(std::string_view set, size_type pos = npos) const;
    size_type find_last_not_of(const char* set, size_type pos, size_type n) const;
    size_type find_last_not_of(char c, size_type pos = npos) const { return find_last_not_of(&c, pos, 1); }

private:
    static inline char no_bytes[1] = {};

    void allocate(size_type n);
    void store(simple_string_concat::Piece piece);
    [[nodiscard]] simple_string grow(size_type needed);

    char* block = nullptr; ///< Null, or cap + 1 bytes, so that c_str always has room.
    size_type len = 0;
    size_type cap = 0;
};

inline simple_string_concat operator+(simple_string_concat::Piece left, simple_string_concat::Piece right)
{
    return {left, right};
}

// These are templates so that a number is not silently taken for a character.

template <std::same_as<char> Char>
simple_string operator+(const simple_string& left, Char right)
{
    return left + std::string_view(&right, 1);
}

template <std::same_as<char> Char>
simple_string operator+(Char left, const simple_string& right)
{
    return std::string_view(&left, 1) + right;
}

/// Writes the bytes as they are, whatever the field width.
std::ostream& operator<<(std::ostream& out, const simple_string& str);
std::ostream& operator<<(std::ostream& out, const simple_string_concat& chain);

/// Reads up to the delimiter and drops it. A last line without one is stored, but leaves the stream failed.
std::istream& getline(std::istream& in, simple_string& str, char delimiter = '\n');

/// Writes the string in quotes. Without it, GoogleTest would show a list of characters.
void PrintTo(const simple_string& str, std::ostream* out);
