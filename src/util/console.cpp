#include "util/console.h"

#include <algorithm>
#include <utility>

Console::Console() : std::ostream(nullptr), lines(DEFAULT_SIZE)
{
    rdbuf(&buffer);
}

void Console::addMessage(int level, const simple_string& text, int flags)
{
    // The text may be a line of the ring, which storing overwrites.
    const simple_string message = text; // NOLINT(performance-unnecessary-copy-initialization)
    size_t start = 0;
    for (size_t end = message.find('\n'); end != simple_string::npos; end = message.find('\n', start)) {
        addLine(level, message.substr(start, end - start), flags);
        start = end + 1;
    }
    addLine(level, message.substr(start), flags);
}

void Console::addLine(int level, const simple_string& text, int flags)
{
    if (level < min_level) {
        return;
    }
    const int slot = (current + 1) % getSize();
    lines[slot] = {level, text, flags};
    current = slot;
    count = std::min(count + 1, getSize());
    sig_change.raise(*this, 1);
}

const Console::Entry& Console::getLine(int n) const
{
    ASSERT(n >= 0 && n < count);
    return lines[(current + getSize() - n) % getSize()];
}

void Console::setSize(int n)
{
    // clang-format off
    ASSERT(n>0);
    // clang-format on
    lines = std::vector<Entry>(n);
    current = 0;
    clear();
}

void Console::clear()
{
    count = 0;
    sig_change.raise(*this, 0);
}

Console::Streambuf::int_type Console::Streambuf::overflow(int_type c)
{
    if (c == '\n') {
        storePending();
    } else if (c != traits_type::eof()) {
        pending += traits_type::to_char_type(c);
    }
    return 0;
}

int Console::Streambuf::sync()
{
    if (!pending.empty()) {
        storePending();
    }
    return 0;
}

void Console::Streambuf::storePending()
{
    owner.addLine(lvl_Info, std::exchange(pending, {}));
}

Console& getConsole()
{
    // Never destroyed: an assertion may fail in any static's destructor.
    static Console& instance = *new Console;
    return instance;
}
