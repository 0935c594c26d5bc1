/*
 * Compiles a pattern into a short list of items and matches names against that list. addItem keeps
 * the list in a normal form while compile feeds it, and both hasWildcard and getFileName rely on
 * that form. Matching works on byte positions, but a wildcard steps over whole UTF-8 characters.
 */
#include "io/file-name-pattern.h"

#include "io/exceptions.h"
#include "tolvek/assert.h"
#include "util/string-utils.h"
#include "util/translate.h"
#include "util/utf8.h"

namespace {

/// The position behind the character at `pos`, which must be inside the name.
std::size_t skipCharacter(const simple_string& name, std::size_t pos)
{
    // utf8GetChar shortens the view by the character it reads, so what is left tells the new
    // position. In "aéb" at 1, one byte of four is left, which gives 3.
    std::string_view rest = name.view().substr(pos);
    utf8GetChar(rest);
    return name.length() - rest.length();
}

bool hasTextAt(const simple_string& name, std::size_t pos, const simple_string& text)
{
    // Near the end of the name substr yields a shorter piece, which cannot equal the text, so a
    // match never runs past the end.
    return strCaseCompare(name.view().substr(pos, text.length()), text) == 0;
}

} // namespace

FileNamePattern::FileNamePattern(const simple_string& text)
{
    compile(text);
}

FileNamePattern& FileNamePattern::operator=(const simple_string& text)
{
    compile(text);
    return *this;
}

void FileNamePattern::compile(const simple_string& text)
{
    items.clear();
    for (std::size_t i = 0; i < text.length(); ++i) {
        if (text[i] == '*') {
            addItem({ik_AnySequence, {}});
        } else if (text[i] == '?') {
            addItem({ik_AnyCharacter, {}});
        } else {
            if (text[i] == '\\' && ++i == text.length()) {
                throw FileNamePatternException(translate("Backslash must be followed by a character"));
            }
            // Literals arrive byte by byte, and addItem joins them again. This also reunites the
            // bytes of a UTF-8 character.
            addItem({ik_Literal, simple_string(text, i, 1)});
        }
    }
}

bool FileNamePattern::hasWildcard() const
{
    // Adjacent literals are always merged, so a plain name is exactly one item: "a\*b" is the
    // single literal "a*b".
    return items.size() != 1 || items[0].kind != ik_Literal;
}

simple_string FileNamePattern::getFileName() const
{
    ASSERT(!hasWildcard());
    return items[0].text;
}

// All ways of matching are followed at once, as the set of positions that the items so far can reach.
// Trying them one by one takes exponential time for "*a*a*a*a*b".
bool FileNamePattern::match(const simple_string& name) const
{
    const std::size_t end = name.length();
    std::vector<bool> reached(end + 1);
    reached[0] = true;
    for (const Item& item : items) {
        // A sequence may match nothing, so it starts from all positions already reached. It also
        // reads from the set it is filling, so each new position is extended later in the same
        // pass. The other items read the old set and so consume just once. For "a*b" and "axb" the
        // sets are {0}, {1}, {1,2,3} and {3}.
        std::vector<bool> next = item.kind == ik_AnySequence ? reached : std::vector<bool>(end + 1);
        const std::vector<bool>& starts = item.kind == ik_AnySequence ? next : reached;
        for (std::size_t pos = 0; pos < end; ++pos) {
            if (!starts[pos]) {
                continue;
            }
            if (item.kind != ik_Literal) {
                next[skipCharacter(name, pos)] = true;
            } else if (hasTextAt(name, pos, item.text)) {
                next[pos + item.text.length()] = true;
            }
        }
        reached.swap(next);
    }
    // The pattern must use up the whole name; reaching an earlier position is no match.
    return reached[end];
}

simple_string FileNamePattern::escape(const simple_string& name)
{
    simple_string result;
    for (const char c : name) {
        if (c == '\\' || c == '?' || c == '*') {
            result += "\\";
        }
        result += c;
    }
    return result;
}

simple_string FileNamePattern::getAllFilesPattern()
{
    return "*";
}

simple_string FileNamePattern::getAllFilesWithExtensionPattern(const simple_string& extension)
{
    return "*." + escape(extension);
}

void FileNamePattern::addItem(const Item& item)
{
    const auto follows = [this](Kind kind) { return !items.empty() && items.back().kind == kind; };
    if (item.kind == ik_Literal && follows(ik_Literal)) {
        items.back().text += item.text;
    } else if (item.kind == ik_AnyCharacter && follows(ik_AnySequence)) {
        // "*?" is stored as "?*", which matches the same names. The sequence stays last in its
        // run, so a further "*" is recognised as a duplicate and dropped: "*?*" also ends as "?*".
        items.insert(items.end() - 1, item);
    } else if (item.kind != ik_AnySequence || !follows(ik_AnySequence)) {
        items.push_back(item);
    }
}
