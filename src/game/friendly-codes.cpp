/*
 * Loads the special friendly codes and the reserved prefixes of a game, and uses them to classify
 * codes and to draw random ones. FriendlyCodeParser turns lines into entries of friendly_codes,
 * while the prefixes go to a list private to this code. The tests for numbers and for "mf?" codes
 * also depend on host_version, so their answers can change with the host.
 * generateRandomFriendlyCode combines all these tests, and should therefore run after the files
 * are loaded and the host is known.
 */
#include "game/friendly-codes.h"

#include "game/directories.h"
#include "game/host-version.h"
#include "game/race-names.h"
#include "io/exceptions.h"
#include "tolvek/format.h"
#include "tolvek/growable-buffer.h"
#include "util/file-parser.h"
#include "util/log.h"
#include "util/random.h"
#include "util/string-utils.h"
#include "util/translate.h"
#include "util/utf8.h"

#include <algorithm>

GFriendlyCodeList friendly_codes;

const ModuleHook friendly_code_hooks[] = {
    {hook_Reset | hook_LoadSpecs, loadFriendlyCodeFiles},
    {},
};

namespace {

// The order follows the bits of GFriendlyCodeFlag: "C", at place 3 counted from 0, is 1 << 3, the
// value of fc_CapitalShip.
constexpr char FLAG_LETTERS[] = "SPBCARU";

// From '!' to 'z' there are 90 characters, and the blank is not among them.
constexpr char FIRST_RANDOM_CHARACTER = '!';
constexpr char LAST_RANDOM_CHARACTER = 'z';
constexpr int MAX_RANDOM_DRAWS = 200;

/// The reserved prefixes.
std::vector<simple_string> extra_friendly_codes;

/// Reads lines of the form "code,flags,description".
class FriendlyCodeParser : public FileParser {
public:
    explicit FriendlyCodeParser(GFriendlyCodeList& list) : FileParser(";"), list(list) {}

protected:
    void handleLine(int line_number, const simple_string& line) override;

private:
    GFriendlyCodeList& list;
};

void FriendlyCodeParser::handleLine(int line_number, const simple_string& line)
{
    // Whichever delimiter comes first decides: "a=b,c" is passed over as an assignment, while
    // "abc,S,x=y" is a code whose description holds the "=".
    const size_t delimiter = line.find_first_of("=,");
    if (delimiter == simple_string::npos) {
        logError(strFormat(translate("%s:%d: missing delimiter"), getFileName(), line_number));
        return;
    }
    if (line[delimiter] == '=') {
        return;
    }

    simple_string code = strTrim(line.substr(0, delimiter));
    // Length is counted in characters, not bytes, so that a code with accented letters is not cut
    // short or split inside a character.
    if (utf8Length(code) > FRIENDLY_CODE_LENGTH) {
        logError(strFormat(translate("%s:%d: friendly code too long; truncated"), getFileName(), line_number));
        code = utf8Substr(code, 0, FRIENDLY_CODE_LENGTH);
    }
    try {
        list.add(GFriendlyCode(code, line.substr(delimiter + 1)));
    } catch (const UserException& problem) {
        // A malformed entry costs only its own line; parsing goes on with the next.
        logError(strFormat("%s:%d: %s", getFileName(), line_number, problem.what()));
    }
}

bool hostTakesNumbersOfAnyLength()
{
    return host_version.isDravnSince(304010, 400008);
}

bool hostTakesNegativeNumbers()
{
    return host_version.isDravnSince(209000);
}

simple_string trimBlanks(const simple_string& text)
{
    const size_t first = text.find_first_not_of(" ");
    if (first == simple_string::npos) {
        return {};
    }
    // For " 12 " the first kept place is 1 and the last is 2, so the length is 2 + 1 - 1 = 2.
    return text.substr(first, text.find_last_not_of(" ") + 1 - first);
}

bool isLetterOrDigit(char ch)
{
    return isAsciiDigit(ch) || isAsciiUpper(toAsciiUpper(ch));
}

// Letter case counts here: "a1a" has a repeat, "aA1" has none.
bool hasRepeatedCharacter(const simple_string& code)
{
    const auto first = utf8CharAt(code, 0);
    const auto second = utf8CharAt(code, 1);
    const auto third = utf8CharAt(code, 2);
    return first == second || first == third || second == third;
}

simple_string drawCode()
{
    simple_string code;
    for (size_t i = 0; i < FRIENDLY_CODE_LENGTH; ++i) {
        const auto offset = random_generator.next(LAST_RANDOM_CHARACTER - FIRST_RANDOM_CHARACTER + 1);
        code += static_cast<char>(FIRST_RANDOM_CHARACTER + offset);
    }
    return code;
}

} // namespace

// The set of races starts with all 32 bits on, so flags without a list of players leave the code
// open to everyone.
GFriendlyCode::GFriendlyCode(const simple_string& code, const simple_string& text)
    : code(code), races(PlayerSet::fromInteger(UINT32_MAX))
{
    simple_string flag_field;
    if (!strSplit(text, flag_field, description, ",")) {
        throw UserException(strFormat(translate("Friendly code `%s' lacking description"), code));
    }
    description = strTrim(description);
    if (!parseFlagString(flag_field, FLAG_LETTERS, flags, &races, true)) {
        throw UserException(strFormat(translate("Malformed flags for friendly code `%s'"), code));
    }
}

simple_string GFriendlyCode::getDescription() const
{
    // Names are filled in on each call rather than at load time, so a later change of race names
    // shows up here.
    return race_names.expandRaceNames(description);
}

void GFriendlyCodeList::sort()
{
    // Stability matters for duplicates: equal codes stay in the order in which they were added,
    // and find returns the earliest.
    std::stable_sort(entries.begin(), entries.end(), compareFriendlyCodes);
}

GFriendlyCodeList::const_iterator GFriendlyCodeList::find(const simple_string& code) const
{
    return std::find_if(begin(), end(), [&](const GFriendlyCode& entry) { return entry.getCode() == code; });
}

const GFriendlyCode& GFriendlyCodeList::operator[](size_t i) const
{
    ASSERT(i < entries.size());
    return entries[i];
}

bool compareFriendlyCodes(const GFriendlyCode& a, const GFriendlyCode& b)
{
    const simple_string& left = a.getCode();
    const simple_string& right = b.getCode();
    // An empty code has no first character to look at and goes straight to the text comparison.
    if (!left.empty() && !right.empty() && isLetterOrDigit(left[0]) != isLetterOrDigit(right[0])) {
        return isLetterOrDigit(left[0]);
    }
    const int order = strCaseCompare(left, right);
    // Codes that differ only in case still need a fixed order, so the exact comparison breaks the
    // tie and puts "ABC" before "abc".
    return (order != 0 ? order : left.compare(right)) < 0;
}

void loadFriendlyCodes(GFriendlyCodeList& list, Stream& stream)
{
    FriendlyCodeParser(list).parseFile(stream);
    list.sort();
}

void clearExtraFriendlyCodes()
{
    extra_friendly_codes.clear();
}

void loadExtraFriendlyCodes(Stream& stream)
{
    GrowableBuffer<uint8_t> text;
    stream.readAll(text);
    // A word is stored only when a blank follows it, so this one ends a last word that runs up to
    // the end of the file.
    text.append(' ');

    simple_string word;
    for (size_t i = 0; i < text.getSize(); ++i) {
        const auto ch = static_cast<char>(*text.at(i));
        if (!isAsciiSpace(ch)) {
            word += ch;
        } else if (!word.empty()) {
            extra_friendly_codes.push_back(word);
            word.clear();
        }
    }
}

// Needs spec_directory to be set. Both lists are emptied first, so a missing file leaves nothing
// of the previous game behind.
void loadFriendlyCodeFiles()
{
    friendly_codes.clear();
    for (const char* name : {"fcodes.zv", "fcodes.usr"}) {
        if (const Ptr<Stream> file = spec_directory->openFileFor(fr_GameOptional, name)) {
            loadFriendlyCodes(friendly_codes, *file);
        }
    }

    clearExtraFriendlyCodes();
    if (const Ptr<Stream> file = spec_directory->openFileFor(fr_GameOptional, "xtrfcode.txt")) {
        loadExtraFriendlyCodes(*file);
    }
}

bool isKnownFriendlyCode(const simple_string& code, bool ignore_case)
{
    return std::any_of(friendly_codes.begin(), friendly_codes.end(), [&](const GFriendlyCode& entry) {
        const bool same = ignore_case ? strCaseCompare(entry.getCode(), code) == 0 : entry.getCode() == code;
        // An fc_Unspecial entry does not hide others: a code listed twice is known if either
        // matching entry lacks the flag.
        return same && !entry.hasFlag(fc_Unspecial);
    });
}

// Hosts that take any length accept " 12" as 12; for the others the code must fill exactly three
// bytes, blanks not removed.
bool isNumericFriendlyCode(const simple_string& code)
{
    const bool any_length = hostTakesNumbersOfAnyLength();
    const simple_string number = any_length ? trimBlanks(code) : code;
    if (any_length ? number.empty() : number.size() != FRIENDLY_CODE_LENGTH) {
        return false;
    }
    // The text is not empty at this point, so its first character can be read. A lone "-" fails
    // below, because no digit follows the sign.
    const size_t first_digit = number[0] == '-' && hostTakesNegativeNumbers() ? 1 : 0;
    return first_digit < number.size() && number.find_first_not_of("0123456789", first_digit) == simple_string::npos;
}

int getNumericFriendlyCodeValue(const simple_string& code)
{
    int value = 0;
    return isNumericFriendlyCode(code) && strToInteger(code, value) ? value : NON_NUMERIC_FRIENDLY_CODE_VALUE;
}

bool isMfFriendlyCode(const simple_string& code, bool ignore_case)
{
    if (utf8Length(code) != FRIENDLY_CODE_LENGTH) {
        return false;
    }
    const simple_string start = code.substr(0, 2);
    // With ignore_case off, "MF1" counts for other hosts but not for Dravn, where only the
    // lower-case form does.
    return (ignore_case || host_version.kind != hk_Dravn ? strLCase(start) : start) == "mf";
}

bool isExtraFriendlyCode(const simple_string& code)
{
    return std::any_of(extra_friendly_codes.begin(), extra_friendly_codes.end(),
                       [&](const simple_string& prefix) { return code.starts_with(prefix); });
}

bool isAcceptableRandomCode(const simple_string& code)
{
    // The length test must stay in front, since the later ones read the first three characters.
    // Case is ignored for "mf" and known codes, so a draw that differs from a special code only in
    // case is refused too.
    return utf8Length(code) == FRIENDLY_CODE_LENGTH && !isMfFriendlyCode(code, true) && toAsciiUpper(code[0]) != 'X'
           && !hasRepeatedCharacter(code) && code.find_first_of("#?") == simple_string::npos
           && !isKnownFriendlyCode(code, true) && !isExtraFriendlyCode(code) && !isNumericFriendlyCode(code);
}

simple_string generateRandomFriendlyCode()
{
    simple_string code = drawCode();
    // The first draw counts, so at most 199 more follow. The last one is returned even if it is
    // not acceptable, which keeps the loop finite when the lists reserve nearly everything.
    for (int draws = 1; draws < MAX_RANDOM_DRAWS && !isAcceptableRandomCode(code); ++draws) {
        code = drawCode();
    }
    return code;
}
