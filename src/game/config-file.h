#pragma once

#include "game/config-option.h"
#include "util/config-parser.h"

#include <set>

/// Assigns the lines of a file to the options of a store. A bad line is a console warning and changes nothing.
class ConfigFileParser : public ConfigParser {
public:
    /// Every option that it assigns is marked with `source`.
    ConfigFileParser(ConfigStore& store, bool ignore_foreign_names, ConfigSource source);

protected:
    void handleAssignment(int line_number, const simple_string& name, const simple_string& value,
                          const simple_string& line) override;
    void handleError(int line_number, const simple_string& message) override;

private:
    ConfigStore& store;
    bool ignore_foreign_names;
    ConfigSource source;
};

/// Copies a file with the current values of a store's options in place of the old ones. Comments, foreign keys and
/// other sections survive; a line that is no assignment does not. The output is UTF-8, and reading it gives back every
/// kept line byte for byte.
///
/// Parse the old file, if there is one, then call writeMissing.
class ConfigFileUpdater : public ConfigParser {
public:
    ConfigFileUpdater(const ConfigStore& store, Stream& output);

    /// Appends the options that the old file did not name.
    void writeMissing();

protected:
    void handleIgnoredLine(int line_number, const simple_string& line) override;
    void handleAssignment(int line_number, const simple_string& name, const simple_string& value,
                          const simple_string& line) override;
    void handleError(int line_number, const simple_string& message) override;

private:
    void writeOption(const ConfigOption& option);
    void writeLine(const simple_string& line);

    const ConfigStore& store;
    Stream& output;
    std::set<const ConfigOption*> written;
    bool is_first_line = true;
};
