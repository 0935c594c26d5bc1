/*
 * Breaks lines into rows by measured width and finds the row of a given character again after a
 * new wrap. The rows come in text order and only point into the lines, which hostFindRow and the
 * caller rely on.
 */
#include "arch/host/text-wrap.h"

#include <algorithm>

namespace {

constexpr char16_t SPACE = u' ';
constexpr std::size_t NOT_FOUND = std::u16string_view::npos;

/// The length of the longest start of the text that fits in the width.
std::size_t fitting(std::u16string_view text, int width, const std::function<int(char16_t)>& measure)
{
    std::size_t length = 0;
    for (int used = 0; length < text.size() && (used += measure(text[length])) <= width;) {
        ++length;
    }
    return length;
}

void wrapLine(std::vector<HostTextRow>& rows, std::size_t line, const std::u16string& whole, int width,
              const std::function<int(char16_t)>& measure)
{
    for (std::u16string_view text = whole;;) {
        // `text` is always the rest of `whole`, so the lengths give its start.
        const std::size_t first = whole.size() - text.size();
        // At least one character is taken even if none fits, or the loop would never end.
        const std::size_t fit = std::max<std::size_t>(fitting(text, width, measure), 1);
        if (fit >= text.size()) {
            rows.push_back({line, first, text});
            return;
        }
        std::size_t end = fit;
        std::size_t next = fit;
        // A row of nothing but spaces keeps them: they are the indentation of what follows.
        const std::size_t space = text.find_last_of(SPACE, fit);
        const std::size_t word_end = space == NOT_FOUND ? NOT_FOUND : text.find_last_not_of(SPACE, space);
        // The search includes the character just past the fit, so a word that fills the row
        // exactly stays whole: "ab cd" at a width of two characters gives "ab" and "cd".
        if (word_end != NOT_FOUND) {
            end = word_end + 1;
            next = text.find_first_not_of(SPACE, space);
        }
        rows.push_back({line, first, text.substr(0, end)});
        // Only spaces were left, and they give no row of their own.
        if (next == NOT_FOUND) {
            return;
        }
        text.remove_prefix(next);
    }
}

} // namespace

std::vector<HostTextRow> hostWrapLines(const std::vector<std::u16string>& lines, int width,
                                       const std::function<int(char16_t)>& measure)
{
    std::vector<HostTextRow> rows;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        wrapLine(rows, line, lines[line], width, measure);
    }
    return rows;
}

std::size_t hostFindRow(const std::vector<HostTextRow>& rows, std::size_t line, std::size_t index)
{
    const auto starts_after = [&](const HostTextRow& row) {
        return row.line > line || (row.line == line && row.first > index);
    };
    // The row wanted is the one before the first that starts later: with starts at 0, 10 and 20,
    // index 15 gives row 1. Without rows the answer is 0.
    const auto after = std::find_if(rows.begin(), rows.end(), starts_after);
    return after == rows.begin() ? 0 : static_cast<std::size_t>(after - rows.begin()) - 1;
}
