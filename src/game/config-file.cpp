/*
 * Applies configuration text to a store of options, and writes the values of a store back into
 * such text. Both classes do their work in handlers that they override from ConfigParser; the
 * first changes options, the second only reads them. The updater writes its output while the old
 * file is parsed, and remembers which options it has written so that writeMissing can add the rest
 * at the end.
 */
#include "game/config-file.h"

#include "io/stream.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/translate.h"
#include "util/utf8.h"

#include <stdexcept>
#include <utility>

ConfigFileParser::ConfigFileParser(ConfigStore& store, bool ignore_foreign_names, ConfigSource source)
    : store(store), ignore_foreign_names(ignore_foreign_names), source(source)
{}

void ConfigFileParser::handleAssignment(int line_number, const simple_string& name, const simple_string& value,
                                        const simple_string&)
{
    ConfigOption* option = store.findOption(name);
    if (option == nullptr) {
        if (!ignore_foreign_names) {
            handleError(line_number, strFormat(translate("Unknown parameter '%s'"), name));
        }
        return;
    }

    try {
        // The source changes only after set has accepted the text, so a refused line leaves value
        // and source as they were.
        option->set(value);
        option->setSource(source);
    } catch (const std::runtime_error& error) {
        handleError(line_number, error.what());
    } catch (const std::domain_error& error) {
        // std::domain_error is a std::logic_error, so the handler above doesn't catch it.
        handleError(line_number, error.what());
    }
}

void ConfigFileParser::handleError(int line_number, const simple_string& message)
{
    logWarning(strFormat(translate("%s:%d: %s -- line has been ignored"), getFileName(), line_number, message));
}

ConfigFileUpdater::ConfigFileUpdater(const ConfigStore& store, Stream& output) : store(store), output(output) {}

void ConfigFileUpdater::writeMissing()
{
    // A header is needed only if the input didn't end inside the section, and it is held back
    // until an option turns out to be missing.
    bool needs_header = !isInSection();
    for (const ConfigOption* option : store.getOptions()) {
        if (written.contains(option)) {
            continue;
        }
        if (std::exchange(needs_header, false)) {
            writeLine("");
            writeLine("% " + getSection());
            writeLine("");
        }
        writeOption(*option);
    }
}

void ConfigFileUpdater::handleIgnoredLine(int, const simple_string& line)
{
    writeLine(line);
}

void ConfigFileUpdater::handleAssignment(int, const simple_string& name, const simple_string&,
                                         const simple_string& line)
{
    if (const ConfigOption* option = store.findOption(name)) {
        // Each line that names the option gets the current value, repeated ones too.
        writeOption(*option);
    } else {
        writeLine(line);
    }
}

void ConfigFileUpdater::handleError(int, const simple_string&) {}

void ConfigFileUpdater::writeOption(const ConfigOption& option)
{
    writeLine(simple_string(option.getName()) + " = " + option.toString());
    // Remembers the option object, not its name: an alias and its target count as two.
    written.insert(&option);
}

void ConfigFileUpdater::writeLine(const simple_string& line)
{
    // A reader takes a mark at the start for the file's own, so a first line that begins with one keeps it only
    // behind another.
    if (std::exchange(is_first_line, false) && line.starts_with(UTF8_BYTE_ORDER_MARK)) {
        output.fullWrite(UTF8_BYTE_ORDER_MARK.data(), UTF8_BYTE_ORDER_MARK.size());
    }
    const simple_string bytes = line + "\r\n";
    output.fullWrite(bytes.data(), bytes.size());
}
