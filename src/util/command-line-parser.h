#pragma once

#include "tolvek/string.h"

#include <iosfwd>
#include <span>
#include <vector>

/// Splits a program's arguments into options and other words. `--` ends the options.
class CommandLineParser {
public:
    /// With `bundles`, `-ab` is the options `a` and `b`; without, it is the same as `--ab`.
    explicit CommandLineParser(bool bundles) : bundles(bundles) {}
    virtual ~CommandLineParser() = default;

    /// `argv` ends with a null pointer. Its first word, the program's name, is skipped.
    void parse(const char* const* argv);

    /// Takes the next word; null at the end.
    const char* nextWord();

    /// The argument of the option being handled: the text behind its `=`, else the next word, else null.
    const char* getArgument();

protected:
    virtual void beginParse() {}
    virtual void endParse() {}
    virtual void handleNonOption(const simple_string& word) = 0;
    virtual void handleOption(const simple_string& name, bool has_value) = 0;

private:
    void parseBundle(const simple_string& letters);
    void parseLongOption(const char* text);

    bool bundles;
    const char* const* words = nullptr;
    const char* pending_argument = nullptr;
};

class StandardCommandLineParser;

struct CommandLineOption {
    const char* name;
    void (*handler)(StandardCommandLineParser& parser, const CommandLineOption& option);
    void* data; ///< For the handler, such as the flag that it sets.
    bool takes_argument;
    const char* help; ///< Untranslated; null for an option that the help does not list.
};

/// Looks options up in a table. Any prefix that fits only one option names it.
class StandardCommandLineParser : public CommandLineParser {
public:
    using CommandLineParser::CommandLineParser;

    void addOptions(std::span<const CommandLineOption> table);
    void printHelp(std::ostream& out) const;

    /// Throws CommandLineException. When an override returns, parsing goes on with the next word.
    virtual void handleError(const simple_string& message);

protected:
    void handleOption(const simple_string& name, bool has_value) override;

private:
    std::vector<CommandLineOption> options;
};
