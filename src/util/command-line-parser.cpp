#include "util/command-line-parser.h"

#include "io/exceptions.h"
#include "tolvek/format.h"
#include "util/translate.h"
#include "util/utf8.h"

#include <cstring>
#include <ostream>

namespace {

simple_string describeAmbiguity(const simple_string& name, std::span<const CommandLineOption* const> matches)
{
    simple_string message = strFormat(translate("Option `%s' is ambiguous, could be `%s'"), name, matches[0]->name);
    for (const CommandLineOption* option : matches.subspan(1)) {
        message += strFormat(", `%s'", option->name);
    }
    return message;
}

} // namespace

void CommandLineParser::parse(const char* const* argv)
{
    words = argv;
    nextWord();
    beginParse();

    bool options_ended = false;
    while (const char* word = nextWord()) {
        pending_argument = nullptr;
        const std::string_view text = word;
        if (options_ended || !text.starts_with('-') || text == "-") {
            handleNonOption(word);
        } else if (text == "--") {
            options_ended = true;
        } else if (text.starts_with("--")) {
            parseLongOption(word + 2);
        } else if (bundles) {
            parseBundle(word + 1);
        } else {
            parseLongOption(word + 1);
        }
    }
    endParse();
}

const char* CommandLineParser::nextWord()
{
    return *words != nullptr ? *words++ : nullptr;
}

const char* CommandLineParser::getArgument()
{
    if (pending_argument == nullptr) {
        pending_argument = nextWord();
    }
    return pending_argument;
}

void CommandLineParser::parseBundle(const simple_string& letters)
{
    for (std::string_view rest = letters; !rest.empty();) {
        simple_string name;
        utf8AppendChar(name, utf8GetChar(rest));
        handleOption(name, false);
    }
}

void CommandLineParser::parseLongOption(const char* text)
{
    if (const char* equals = std::strchr(text, '=')) {
        pending_argument = equals + 1;
        handleOption(simple_string(text, equals - text), true);
    } else {
        handleOption(text, false);
    }
}

void StandardCommandLineParser::addOptions(std::span<const CommandLineOption> table)
{
    options.insert(options.end(), table.begin(), table.end());
}

void StandardCommandLineParser::printHelp(std::ostream& out) const
{
    for (const CommandLineOption& option : options) {
        if (option.help != nullptr) {
            out << translate(option.help) << '\n';
        }
    }
}

void StandardCommandLineParser::handleError(const simple_string& message)
{
    throw CommandLineException(message);
}

void StandardCommandLineParser::handleOption(const simple_string& name, bool has_value)
{
    std::vector<const CommandLineOption*> matches;
    for (const CommandLineOption& option : options) {
        if (std::string_view(option.name).starts_with(name)) {
            matches.push_back(&option);
        }
    }

    if (matches.empty()) {
        handleError(strFormat(translate("Unknown option `%s'"), name));
    } else if (matches.size() > 1) {
        handleError(describeAmbiguity(name, matches));
    } else if (has_value && !matches[0]->takes_argument) {
        handleError(strFormat(translate("Option `%s' does not take an argument"), name));
    } else if (matches[0]->takes_argument && getArgument() == nullptr) {
        handleError(strFormat(translate("Option `%s' requires an argument"), name));
    } else {
        matches[0]->handler(*this, *matches[0]);
    }
}
