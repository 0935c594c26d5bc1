/*
 * Forwards to the searches of std::string_view, but answers an empty needle or an empty set
 * beforehand where the result is to differ from the standard one.
 */
#include "tolvek/byte-search.h"

namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;

} // namespace

int compareBytes(std::string_view a, std::string_view b)
{
    const int order = a.compare(b);
    // The standard compare promises only a sign, so 7 becomes 1 and -7 becomes -1.
    return (order > 0) - (order < 0);
}

size_t findByte(std::string_view text, size_t pos, char byte)
{
    return text.find(byte, pos);
}

size_t rfindByte(std::string_view text, size_t pos, char byte)
{
    return text.rfind(byte, pos);
}

size_t findBytes(std::string_view text, size_t pos, std::string_view needle)
{
    // The standard search would find an empty needle at once: from 1 in "abc" it gives 1.
    return needle.empty() ? NOT_FOUND : text.find(needle, pos);
}

size_t rfindBytes(std::string_view text, size_t pos, std::string_view needle)
{
    return needle.empty() ? NOT_FOUND : text.rfind(needle, pos);
}

size_t findFirstOf(std::string_view text, size_t pos, std::string_view set)
{
    return text.find_first_of(set, pos);
}

size_t findLastOf(std::string_view text, size_t pos, std::string_view set)
{
    return text.find_last_of(set, pos);
}

size_t findFirstNotOf(std::string_view text, size_t pos, std::string_view set)
{
    return set.empty() ? pos : text.find_first_not_of(set, pos);
}

size_t findLastNotOf(std::string_view text, size_t pos, std::string_view set)
{
    if (set.empty()) {
        // From beyond the text, the standard search would give the last byte instead.
        return pos < text.size() ? pos : NOT_FOUND;
    }
    return text.find_last_not_of(set, pos);
}
