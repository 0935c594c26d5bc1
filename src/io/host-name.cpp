#include "io/host-name.h"

#include <string_view>

namespace {

/// What becomes of a piece of a host name inside the program.
struct Spelling {
    std::string_view host;
    std::string_view internal;
};

// The characters that would separate get private-use ones. A name that really holds one of those has it marked with
// a third, so that no two host names share an internal one. All other bytes pass, be they UTF-8 or not.
constexpr Spelling SPELLINGS[] = {
    {"/", "\\"},
    {":", "\uF03A"},
    {"\\", "\uF05C"},
    {"\uF03A", "\uF0FF\uF03A"},
    {"\uF05C", "\uF0FF\uF05C"},
    {"\uF0FF", "\uF0FF\uF0FF"},
};

using Side = std::string_view Spelling::*;

simple_string respell(std::string_view text, Side from, Side to)
{
    simple_string result;
    while (!text.empty()) {
        std::string_view replacement = text.substr(0, 1);
        std::size_t length = 1;
        for (const Spelling& spelling : SPELLINGS) {
            if (text.starts_with(spelling.*from)) {
                replacement = spelling.*to;
                length = (spelling.*from).size();
            }
        }
        result += replacement;
        text.remove_prefix(length);
    }
    return result;
}

} // namespace

simple_string fromHostName(const simple_string& host_name)
{
    return (host_name.starts_with('/') ? HOST_DRIVE : "") + respell(host_name, &Spelling::host, &Spelling::internal);
}

simple_string toHostName(const simple_string& internal_name)
{
    std::string_view text = internal_name;
    if (text.starts_with(HOST_DRIVE)) {
        text.remove_prefix(std::string_view(HOST_DRIVE).size());
    }
    return respell(text, &Spelling::internal, &Spelling::host);
}
