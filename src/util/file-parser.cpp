#include "util/file-parser.h"

#include "io/stream.h"
#include "io/text-file.h"
#include "util/string-utils.h"

#include <algorithm>

void FileParser::setCharset(const Charset* new_charset)
{
    charset = new_charset;
    utf8 = false;
}

void FileParser::parseFile(Stream& stream)
{
    TextFile file(stream);
    file.setCharset(charset);
    if (utf8) {
        file.setUtf8();
    }
    file_name = stream.getName();

    for (simple_string line; file.readLine(line);) {
        if (hasContent(line)) {
            handleLine(file.getLineNumber(), line);
        } else {
            handleIgnoredLine(file.getLineNumber(), line);
        }
    }
}

void FileParser::stripComment(simple_string& line) const
{
    const size_t comment = line.find_first_of(comment_chars);
    if (comment != simple_string::npos) {
        line = strRTrim(line.substr(0, comment));
    }
}

void FileParser::handleLine(int, const simple_string&) {}

void FileParser::handleIgnoredLine(int, const simple_string&) {}

bool FileParser::hasContent(const simple_string& line) const
{
    const char* first = std::find_if_not(line.begin(), line.end(), isAsciiSpace);
    return first != line.end() && std::string_view(comment_chars).find(*first) == std::string_view::npos;
}
