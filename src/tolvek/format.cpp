/*
 * Renders a format in one pass, eating it from the front. Renderer::render copies plain text up to
 * each percent sign, readDirective parses what follows, and execute either opens, flips or closes
 * a section or prints the next argument. Integers leave a condition behind that a later section
 * tests, so a number must come before the section that depends on it. While any enclosing section
 * is switched off, text is skipped and arguments are not used up.
 */
#include "tolvek/format.h"

#include "tolvek/format-number.h"

#include <algorithm>
#include <ostream>
#include <span>

namespace {

/// Formats come from language files, so a number in one may be anything.
constexpr int MAX_DIRECTIVE_NUMBER = 9999;

// The number of bits in `condition`. Section numbers are reduced by it, since a shift by the full
// width or more is undefined.
constexpr size_t CONDITION_BITS = 32;

/// One pass over a format.
class Renderer {
public:
    // Only views are kept, so the format and the arguments must outlive the renderer.
    Renderer(std::string_view format, std::span<const FormatArgs::Argument> arguments)
        : rest(format), arguments(arguments)
    {}

    simple_string render();

private:
    bool accept(char c);
    int readNumber();
    bool readFlag(FormatDirective& directive);
    bool readDirective(FormatDirective& directive);

    void execute(const FormatDirective& directive);
    void openSection(const FormatDirective& directive);
    void appendPadded(const simple_string& text, const FormatDirective& directive);

    simple_string formatNext(const FormatDirective& directive);
    simple_string formatArgument(const FormatArgs::Argument& argument, const FormatDirective& directive);
    simple_string formatWhole(const FormatArgs::Argument& argument, const FormatDirective& directive);

    std::string_view rest;
    std::span<const FormatArgs::Argument> arguments;
    simple_string result;
    // Counted from 0. `N$` sets it, and later directives go on from there.
    size_t next_argument = 0;
    uint32_t condition = 0;  ///< Bit n is set if the last integer was n, for 0 and 1.
    uint32_t suppressed = 0; ///< A bit for each open section; bit 0 is the innermost.
    size_t depth = 0;
};

simple_string formatText(std::string_view text, const FormatDirective& directive)
{
    return simple_string(directive.precision < 0 ? text : text.substr(0, directive.precision));
}

simple_string formatPointer(const void* pointer, FormatDirective directive)
{
    // The directive is a copy, so these changes do not reach the caller, which still pads by the
    // original.
    directive.conversion = 'x';
    directive.flags.alternate = true;
    return formatInteger(reinterpret_cast<uintptr_t>(pointer), false, directive);
}

simple_string formatTerminatedText(const char* text, const FormatDirective& directive)
{
    if (!text) {
        return "(nil)";
    }
    // Under p a C string prints its address, not its characters.
    if (directive.conversion == 'p') {
        return formatPointer(text, directive);
    }
    // With a precision the text may be a fixed field without a terminator, so nothing beyond it is looked at.
    const size_t limit = directive.precision < 0 ? simple_string::npos : directive.precision;
    size_t length = 0;
    while (length < limit && text[length] != '\0') {
        ++length;
    }
    return {text, length};
}

simple_string Renderer::render()
{
    for (size_t percent = rest.find('%'); percent != rest.npos; percent = rest.find('%')) {
        if (suppressed == 0) {
            result += rest.substr(0, percent);
        }
        rest.remove_prefix(percent + 1);
        if (FormatDirective directive; readDirective(directive)) {
            execute(directive);
        }
    }
    return result + rest;
}

bool Renderer::accept(char c)
{
    const bool found = rest.starts_with(c);
    if (found) {
        rest.remove_prefix(1);
    }
    return found;
}

int Renderer::readNumber()
{
    int number = 0;
    for (; !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; rest.remove_prefix(1)) {
        // Capping at every digit keeps the product far from overflow, while the remaining digits
        // are still consumed.
        number = std::min(number * 10 + (rest.front() - '0'), MAX_DIRECTIVE_NUMBER);
    }
    return number;
}

bool Renderer::readFlag(FormatDirective& directive)
{
    using Flags = FormatDirective::Flags;
    static constexpr struct {
        char symbol;
        bool Flags::*flag;
    } FLAGS[] = {
        {'#', &Flags::alternate}, {'0', &Flags::zero}, {'-', &Flags::left},
        {' ', &Flags::blank},     {'+', &Flags::plus}, {'\'', &Flags::grouping},
    };
    for (const auto& [symbol, flag] : FLAGS) {
        if (accept(symbol)) {
            directive.flags.*flag = true;
            return true;
        }
    }
    if (accept('!')) {
        directive.show = false;
        return true;
    }
    return false;
}

/// False when the format ends in the middle of it.
bool Renderer::readDirective(FormatDirective& directive)
{
    for (;;) {
        // A leading 0 is taken as a flag here, not as part of the number: "%05d" gives the zero
        // flag and width 5.
        while (readFlag(directive)) {
        }
        directive.width = readNumber();
        if (!accept('$')) {
            break;
        }
        next_argument = directive.width;
        // In "%0$d" the 0 was read as a flag before the dollar sign showed it to be an index, so
        // the flags start afresh.
        directive.flags = {};
    }
    if (accept('.')) {
        directive.precision = readNumber();
    }
    if (rest.empty()) {
        return false;
    }
    directive.conversion = rest.front();
    rest.remove_prefix(1);
    return true;
}

void Renderer::execute(const FormatDirective& directive)
{
    switch (directive.conversion) {
    case '{':
        openSection(directive);
        break;
    case '|':
        if (depth > 0) {
            // Flips the innermost section only; a section that is off further out keeps its own
            // bit and still hides both branches.
            suppressed ^= 1;
        }
        break;
    case '}':
        if (depth > 0) {
            suppressed >>= 1;
            --depth;
        }
        break;
    default:
        if (suppressed == 0) {
            // Formatted even if it is not shown, because this uses up the argument and sets the
            // condition: "%!d%1{a%|b%}" chooses by a number that it does not print.
            const simple_string text = formatNext(directive);
            if (directive.show) {
                appendPadded(text, directive);
            }
        }
    }
}

void Renderer::openSection(const FormatDirective& directive)
{
    // For "ship%!1{s%}" after a 1, bit 1 is set but `show` is false, so the "s" is suppressed.
    // After a 3 no bit is set, the two agree, and it is printed.
    const bool matches = (condition >> directive.width % CONDITION_BITS & 1) != 0;
    suppressed = suppressed << 1 | (matches == directive.show ? 0 : 1);
    ++depth;
}

void Renderer::appendPadded(const simple_string& text, const FormatDirective& directive)
{
    // Taking the minimum first keeps the unsigned difference from wrapping when the text is wider
    // than the field.
    const size_t padding = directive.width - std::min(directive.width, text.length());
    if (directive.flags.left) {
        result.append(text).append(padding, ' ');
    } else {
        result.append(padding, ' ').append(text);
    }
}

simple_string Renderer::formatNext(const FormatDirective& directive)
{
    // Comes before the argument check, since "%%" uses none.
    if (directive.conversion == '%') {
        return "%";
    }
    if (next_argument >= arguments.size()) {
        return "<invalid>";
    }
    return formatArgument(arguments[next_argument++], directive);
}

simple_string Renderer::formatArgument(const FormatArgs::Argument& argument, const FormatDirective& directive)
{
    switch (argument.kind) {
    case FormatArgs::Argument::Float:
        return formatFloat(argument.real, directive);
    case FormatArgs::Argument::Text:
        return formatTerminatedText(argument.text, directive);
    case FormatArgs::Argument::String:
        return formatText(argument.string, directive);
    case FormatArgs::Argument::Chain:
        return formatText(argument.chain->toString(), directive);
    default:
        return formatWhole(argument, directive);
    }
}

simple_string Renderer::formatWhole(const FormatArgs::Argument& argument, const FormatDirective& directive)
{
    // Only d shows a minus; with x, for instance, a negative value prints its bits.
    const bool negative = argument.kind == FormatArgs::Argument::Signed && directive.conversion == 'd'
                          && static_cast<int64_t>(argument.integer) < 0;
    // Negating as unsigned also works for the lowest 64-bit value, whose magnitude no int64_t can
    // hold.
    uint64_t magnitude = negative ? 0 - argument.integer : argument.integer;
    if (!argument.is_wide) {
        // Narrow negative values were sign-extended to 64 bits. Cutting them back makes an int of
        // -1 print as ffffffff under x.
        magnitude = static_cast<uint32_t>(magnitude);
    }
    // Tests the magnitude, so -1 under d counts as 1. Any number above 1 clears both bits.
    condition = magnitude <= 1 ? 1U << magnitude : 0;
    return formatInteger(magnitude, negative, directive);
}

} // namespace

FormatArgs& FormatArgs::operator<<(const Argument& argument)
{
    ASSERT(count < MAX_ARGUMENTS);
    arguments[count++] = argument;
    return *this;
}

simple_string FormatArgs::toString() const
{
    // Passes on only the arguments that were filled in, so that a directive beyond them is
    // noticed.
    return Renderer(format, {arguments, count}).render();
}

std::ostream& operator<<(std::ostream& out, const FormatArgs& args)
{
    return out << args.toString();
}
