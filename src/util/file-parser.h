#pragma once

#include "tolvek/string.h"

class Stream;
struct Charset;

/// Reads a text file and hands each line, as UTF-8 and with its number from 1, to one of two handlers.
class FileParser {
public:
    /// `comment_chars` may be null, and must outlive the parser.
    explicit FileParser(const char* comment_chars) : comment_chars(comment_chars != nullptr ? comment_chars : "") {}
    virtual ~FileParser() = default;

    void setCharset(const Charset* new_charset);
    void setUtf8() { utf8 = true; }

    /// An exception of a handler ends the parse.
    void parseFile(Stream& stream);

    /// The name of the stream being parsed, for messages.
    const simple_string& getFileName() const { return file_name; }

    /// Cuts the line at its first comment character, together with the white space before it.
    void stripComment(simple_string& line) const;

protected:
    /// A line with content, untrimmed.
    virtual void handleLine(int line_number, const simple_string& line);

    /// A blank line or a comment line.
    virtual void handleIgnoredLine(int line_number, const simple_string& line);

private:
    bool hasContent(const simple_string& line) const;

    const char* comment_chars;
    simple_string file_name = "<unnamed>";
    const Charset* charset = nullptr;
    bool utf8 = false;
};
