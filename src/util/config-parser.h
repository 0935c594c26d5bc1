#pragma once

#include "util/file-parser.h"

/// Reads `name = value` lines. A line `% name` begins a section; only the assignments of one section are reported.
/// Section lines and the lines of other sections go to handleIgnoredLine, so that an updater can copy them.
class ConfigParser : public FileParser {
public:
    ConfigParser() : FileParser("#") {}

    /// `in_section_at_start` says whether the lines before the first section line count.
    void setSection(const simple_string& name, bool in_section_at_start);
    const simple_string& getSection() const { return section; }
    bool isInSection() const { return in_section; }

protected:
    void handleLine(int line_number, const simple_string& line) override;

    /// Name and value are trimmed; a comment behind the value is still part of it. `line` is as it was read.
    virtual void handleAssignment(int line_number, const simple_string& name, const simple_string& value,
                                  const simple_string& line) = 0;

    /// Throws FileFormatException. When an override returns, parsing goes on with the next line.
    virtual void handleError(int line_number, const simple_string& message);

private:
    simple_string section;
    bool in_section = true;
};
