/*
 * Maps a component's id or long name to a short name, with one dictionary for each section. A load
 * empties the dictionaries and then feeds up to four files through one parser, the most specific
 * file first. Since define never replaces an entry, the order of the files is also their order of
 * precedence. A lookup tries the id, then the long name, and falls back to the long name itself.
 */
#include "game/short-names.h"

#include "arch/win32/environment.h"
#include "game/spec-file.h"
#include "tolvek/format.h"
#include "util/file-parser.h"
#include "util/log.h"
#include "util/string-dictionary.h"
#include "util/string-utils.h"
#include "util/translate.h"

namespace {

// In the order of GShortNameSection, whose values index both this table and short_names.
constexpr const char* SECTION_NAMES[sn_COUNT] = {"HULLS.SHORT", "ENGINES.SHORT", "BEAMS.SHORT", "TORPS.SHORT"};

/// Entries by id are numbered ones, entries by long name have that name in upper case for their key. The registry of
/// dictionaries owns them; they are null before the first load.
StringDictionary* short_names[sn_COUNT];

class NameFileParser : public FileParser {
public:
    NameFileParser() : FileParser(";#") {}

protected:
    void handleLine(int line_number, const simple_string& line) override;

private:
    void selectSection(const simple_string& name);
    void define(const simple_string& key, const simple_string& value);
    void error(int line_number) const;

    /// Null within a section that is not ours.
    StringDictionary* section = nullptr;
};

void NameFileParser::handleLine(int line_number, const simple_string& line)
{
    const simple_string text = line.substr(line.find_first_not_of(" \t"));
    simple_string left;
    simple_string right;
    if (text[0] == '[') {
        // "[Hulls.Short]" is split at the bracket and put in upper case, so the case of section
        // names in a file does not matter.
        if (strSplit(text.substr(1), left, right, "]")) {
            selectSection(strUCase(left));
        } else {
            error(line_number);
        }
    } else if (section != nullptr) {
        if (strSplit(text, left, right, "=")) {
            // "17 = Foo" gives the key "17" and the value "Foo". Keys are put in upper case
            // because getShortName searches for the long name in upper case.
            define(strUCase(strRTrim(left)), strTrim(right));
        } else {
            error(line_number);
        }
    }
}

void NameFileParser::selectSection(const simple_string& name)
{
    // An unknown name leaves this null, and handleLine then passes over the lines of that section
    // without a warning.
    section = nullptr;
    for (int i = 0; i < sn_COUNT; ++i) {
        if (name == SECTION_NAMES[i]) {
            section = short_names[i];
        }
    }
}

void NameFileParser::define(const simple_string& key, const simple_string& value)
{
    int id = 0;
    // A key that reads as an integer is an id, any other is a long name. If "names.usr" and
    // "names.zv" both define 17, the entry of "names.usr" stays, as that file is parsed earlier.
    if (strToInteger(key, id)) {
        if (section->getNumbered(id) == nullptr) {
            section->setNumbered(static_cast<unsigned>(id), value.c_str());
        }
    } else if (section->find(key.c_str()) == nullptr) {
        section->add(key.c_str(), value.c_str());
    }
}

void NameFileParser::error(int line_number) const
{
    logWarning(strFormat(translate("%s:%d: file format error -- line ignored"), getFileName(), line_number));
}

/// "DE" for "DE_AT". It becomes part of a file name, so it ends at a path separator too.
simple_string getLanguageCode()
{
    const simple_string language = getUserLanguage();
    return language.substr(0, language.find_first_of("_:-/.\\"));
}

} // namespace

void clearShortNames()
{
    for (int i = 0; i < sn_COUNT; ++i) {
        // Fetches the dictionary first, because the pointer is null until this has run once.
        getDictionary(SECTION_NAMES[i], short_names[i]);
        short_names[i]->clear();
    }
}

void loadShortNames()
{
    clearShortNames();

    NameFileParser parser;
    // The variants for the language go first so that they win over the general files. Without a
    // language there is no variant to name.
    if (const simple_string language = getLanguageCode(); !language.empty()) {
        parseSpecFile(parser, strFormat("names_%s.usr", language));
        parseSpecFile(parser, strFormat("names_%s.zv", language));
    }
    parseSpecFile(parser, "names.usr");
    parseSpecFile(parser, "names.zv");
}

simple_string getShortName(GShortNameSection section, int id, const simple_string& long_name)
{
    // Before the first load there is no dictionary, and the long name is the answer.
    if (const StringDictionary* names = short_names[section]) {
        if (const char* by_id = names->getNumbered(id)) {
            return by_id;
        }
        if (const char* by_name = names->find(strUCase(long_name).c_str())) {
            return by_name;
        }
    }
    return long_name;
}
