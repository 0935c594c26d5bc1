#include "util/config-parser.h"

#include "io/exceptions.h"
#include "tolvek/format.h"
#include "util/string-utils.h"
#include "util/translate.h"

void ConfigParser::setSection(const simple_string& name, bool in_section_at_start)
{
    section = name;
    in_section = in_section_at_start;
}

void ConfigParser::handleLine(int line_number, const simple_string& line)
{
    const simple_string text = strTrim(line);
    const bool is_section_line = text.starts_with('%');
    if (is_section_line) {
        in_section = strCaseCompare(strLTrim(text.substr(1)), section) == 0;
    }

    simple_string name;
    simple_string value;
    if (text.empty() || is_section_line || !in_section) {
        handleIgnoredLine(line_number, line);
    } else if (strSplit(text, name, value, "=") && !name.empty()) {
        handleAssignment(line_number, strRTrim(name), strLTrim(value), line);
    } else {
        handleError(line_number, translate("Syntax error"));
    }
}

void ConfigParser::handleError(int line_number, const simple_string& message)
{
    throw FileFormatException(getFileName(), strFormat("%d: %s", line_number, message));
}
