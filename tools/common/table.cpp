/*
 * Splits text files into rows of fields, which are then taken from left to right. Each row
 * remembers its file and line, so that a complaint about a field can name the place. Sections are
 * built on top, by grouping the rows below each line that starts with a keyword.
 */
#include "common/table.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace {

// The number must use up the whole text, so "12x" is refused. `format` is the base for whole
// numbers and the notation for others.
template <typename Number, typename Format>
bool parse(const std::string& text, Number& value, Format format)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, format);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

Row::Row(const std::string& text, std::string place) : place(std::move(place))
{
    // A '#' starts a comment even within quotes, as it is cut off before the fields are split.
    // Quotes allow spaces in a field.
    std::istringstream line(text.substr(0, text.find('#')));
    for (std::string field; line >> std::quoted(field);) {
        fields.push_back(field);
    }
}

// Moves on only if the word matches, so after a refusal the caller can still read the same field.
bool Row::accept(const std::string& word)
{
    if (isDone() || fields[next] != word) {
        return false;
    }
    ++next;
    return true;
}

std::string Row::takeText()
{
    if (isDone()) {
        fail("too few fields");
    }
    return fields[next++];
}

float Row::takeNumber()
{
    const std::string text = takeText();
    float value = 0;
    if (!parse(text, value, std::chars_format::fixed)) {
        fail("'" + text + "' is not a number");
    }
    return value;
}

int Row::takeInteger(int min, int max, int base)
{
    const std::string text = takeText();
    int value = 0;
    // A number too large for an int fails to parse and gets the same message as one out of range.
    if (!parse(text, value, base) || value < min || value > max) {
        fail("'" + text + "' is not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return value;
}

void Row::expectEnd() const
{
    if (!isDone()) {
        fail("too many fields");
    }
}

void Row::fail(const std::string& message) const
{
    throw std::runtime_error(place + ": " + message);
}

std::vector<Row> readTable(const std::string& path)
{
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(path + ": cannot read this file");
    }
    std::vector<Row> rows;
    int line_number = 0;
    for (std::string line; std::getline(file, line);) {
        // Lines that are blank or hold only a comment are counted before they are dropped, so the
        // numbers match the file.
        Row row(line, path + ":" + std::to_string(++line_number));
        if (!row.isDone()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<Section> readSections(const std::string& path, const std::string& keyword)
{
    std::vector<Section> sections;
    for (Row& row : readTable(path)) {
        // This uses up the keyword, so the head continues with the field after it.
        if (row.accept(keyword)) {
            sections.push_back({std::move(row), {}});
        } else if (sections.empty()) {
            row.fail("expected '" + keyword + "'");
        } else {
            sections.back().rows.push_back(std::move(row));
        }
    }
    // Callers can rely on at least one row in each section.
    for (const Section& section : sections) {
        if (section.rows.empty()) {
            section.head.fail("nothing follows this line");
        }
    }
    return sections;
}
