/*
 * Converts between UTF-8 and 16-bit text and splits a command line into UTF-8 words. The splitter
 * skips blanks and hands its position by reference to one of two word readers, which leave it
 * behind the word they took.
 */
#include "arch/win32/wide-text.h"

#include "util/utf8.h"

namespace {

constexpr char16_t QUOTE = u'"';

bool isBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t';
}

simple_string takePlainWord(const char16_t*& next)
{
    simple_string word;
    for (; *next != 0 && !isBlank(*next); ++next) {
        utf8AppendChar(word, *next);
    }
    return word;
}

simple_string takeQuotedWord(const char16_t*& next)
{
    simple_string word;
    for (++next; *next != 0; ++next) {
        // A quote ends the word unless another follows, which is then appended once: "a""b" gives
        // a"b. If no closing quote comes, the word runs to the final 0.
        if (*next == QUOTE && *++next != QUOTE) {
            break;
        }
        utf8AppendChar(word, *next);
    }
    return word;
}

} // namespace

void utf8ToWide(std::vector<char16_t>& units, const simple_string& text, bool terminate)
{
    for (std::string_view rest = text; !rest.empty();) {
        units.push_back(static_cast<char16_t>(utf8GetChar(rest)));
    }
    if (terminate) {
        units.push_back(0);
    }
}

simple_string wideToUtf8(const char16_t* text)
{
    return utf8FromUcs2(text, std::u16string_view(text).length());
}

std::vector<simple_string> splitCommandLine(const char16_t* command_line)
{
    std::vector<simple_string> words;
    for (const char16_t* next = command_line; *next != 0;) {
        if (isBlank(*next)) {
            ++next;
        } else {
            // Only a quote at the start of a word counts; a plain word keeps those inside it.
            words.push_back(*next == QUOTE ? takeQuotedWord(next) : takePlainWord(next));
        }
    }
    return words;
}
