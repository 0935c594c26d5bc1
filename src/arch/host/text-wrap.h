#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// One row of a wrapped text: a piece of one of its lines, which must outlive it.
struct HostTextRow {
    std::size_t line = 0;
    std::size_t first = 0; ///< The index of its first character in the line.
    std::u16string_view text;
};

/// Breaks the lines into rows no wider than `width`, as `measure` gives the width of each character. A line too long
/// for a row is broken after its last space that fits, and the spaces there are dropped; without such a space it is
/// broken after the last character that fits. A row holds at least one character, so one that is wider than the
/// window stands alone. Every line, the empty ones too, gives at least one row.
std::vector<HostTextRow> hostWrapLines(const std::vector<std::u16string>& lines, int width,
                                       const std::function<int(char16_t)>& measure);

/// The number of the row that holds character `index` of line `line` (or that comes nearest before it).
std::size_t hostFindRow(const std::vector<HostTextRow>& rows, std::size_t line, std::size_t index);
