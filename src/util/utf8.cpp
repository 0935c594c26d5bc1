/*
 * Converts between UTF-8 bytes and code points up to U+FFFF. All reading goes through utf8GetChar,
 * which takes one character off the front of a view; counting, indexing and substrings step
 * through the text with it, so their cost grows with the length of the text. Writing goes through
 * utf8AppendChar, which picks the shortest form that holds the code point.
 */
#include "util/utf8.h"

namespace {

// The most that three bytes can carry: 4 + 6 + 6 bits.
constexpr uint32_t MAX_CODE_POINT = 0xFFFF;

/// Added to a byte that belongs to no valid sequence.
constexpr uint32_t STRAY_BYTE_OFFSET = 0xE000 - 0x80;

constexpr uint32_t FIRST_NON_ASCII = 0x80;
constexpr uint32_t CONTINUATION = 0x80;
constexpr uint32_t CONTINUATION_MASK = 0x3F;
constexpr int CONTINUATION_BITS = 6;

/// A sequence of several bytes.
struct Form {
    size_t length;
    uint32_t lead;
    uint32_t lead_mask; ///< The bits of the lead byte that belong to the code point.
    // The least code point that needs this length; anything smaller is overlong.
    uint32_t first_code_point;
};

constexpr Form TWO_BYTES{2, 0xC0, 0x1F, FIRST_NON_ASCII};
constexpr Form THREE_BYTES{3, 0xE0, 0x0F, 0x800};

/// Gives 0 unless the text begins with a complete sequence of this form that is not overlong.
uint32_t decode(std::string_view text, const Form& form)
{
    // The text must not be empty, since its first byte is read before the size is tested.
    const uint32_t lead = static_cast<uint8_t>(text.front());
    if (text.size() < form.length || (lead & ~form.lead_mask) != form.lead) {
        return 0;
    }
    uint32_t code_point = lead & form.lead_mask;
    for (const uint8_t byte : text.substr(1, form.length - 1)) {
        if ((byte & ~CONTINUATION_MASK) != CONTINUATION) {
            return 0;
        }
        // E2 82 AC: the lead leaves 0x2, the next byte makes it 0x82, the last one 0x20AC.
        code_point = code_point << CONTINUATION_BITS | (byte & CONTINUATION_MASK);
    }
    // 0 is free to mean failure, as the least code point of either form is 0x80. C0 80 would give
    // 0 and is refused.
    return code_point >= form.first_code_point ? code_point : 0;
}

void encode(simple_string& str, uint32_t code_point, const Form& form)
{
    size_t shift = (form.length - 1) * CONTINUATION_BITS;
    str += static_cast<char>(form.lead | code_point >> shift);
    while (shift > 0) {
        shift -= CONTINUATION_BITS;
        str += static_cast<char>(CONTINUATION | (code_point >> shift & CONTINUATION_MASK));
    }
}

std::string_view skipChars(std::string_view text, size_t n)
{
    for (; n > 0 && !text.empty(); --n) {
        utf8GetChar(text);
    }
    return text;
}

template <class Unit>
simple_string encodeUnits(const Unit* units, size_t count)
{
    simple_string text;
    for (size_t i = 0; i < count; ++i) {
        utf8AppendChar(text, units[i]);
    }
    return text;
}

} // namespace

uint32_t utf8GetChar(std::string_view& cursor)
{
    ASSERT(!cursor.empty());
    const uint32_t byte = static_cast<uint8_t>(cursor.front());
    if (byte < FIRST_NON_ASCII) {
        cursor.remove_prefix(1);
        return byte;
    }
    // Continuation bytes (0x80 to 0xBF) and leads from 0xF0 up also land here; decode refuses them
    // by their lead bits.
    const Form& form = byte < THREE_BYTES.lead ? TWO_BYTES : THREE_BYTES;
    const uint32_t code_point = decode(cursor, form);
    // After a failure just one byte goes, so the bytes behind it get their own chance to begin a
    // sequence.
    cursor.remove_prefix(code_point != 0 ? form.length : 1);
    return code_point != 0 ? code_point : byte + STRAY_BYTE_OFFSET;
}

void utf8AppendChar(simple_string& str, uint32_t code_point)
{
    if (code_point < FIRST_NON_ASCII) {
        str += static_cast<char>(code_point);
    } else if (code_point <= MAX_CODE_POINT) {
        encode(str, code_point, code_point < THREE_BYTES.first_code_point ? TWO_BYTES : THREE_BYTES);
    }
}

size_t utf8CountChars(const char* bytes, size_t length)
{
    size_t count = 0;
    for (std::string_view rest(bytes, length); !rest.empty(); ++count) {
        utf8GetChar(rest);
    }
    return count;
}

size_t utf8Length(std::string_view text)
{
    return utf8CountChars(text.data(), text.size());
}

simple_string utf8Substr(std::string_view text, size_t first, size_t n)
{
    const std::string_view rest = skipChars(text, first);
    // Both views end where the text ends, so the difference of their sizes is the length of the n
    // characters in bytes. With npos the second skip runs to the end.
    return {rest.data(), rest.size() - skipChars(rest, n).size()};
}

uint32_t utf8CharAt(std::string_view text, size_t index)
{
    std::string_view rest = skipChars(text, index);
    return rest.empty() ? 0 : utf8GetChar(rest);
}

simple_string utf8FromUcs2(const uint16_t* units, size_t count)
{
    return encodeUnits(units, count);
}

simple_string utf8FromUcs2(const char16_t* units, size_t count)
{
    return encodeUnits(units, count);
}
