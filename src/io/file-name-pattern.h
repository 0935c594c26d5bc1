#pragma once

#include "tolvek/string.h"

#include <vector>

/// A pattern for file names: "*" is any sequence, "?" any one character, and a backslash takes the next character
/// literally. ASCII letters match whatever their case.
class FileNamePattern {
public:
    /// The empty pattern, which matches only the empty name.
    FileNamePattern() = default;

    /// See compile.
    explicit FileNamePattern(const simple_string& text);
    FileNamePattern& operator=(const simple_string& text);

    /// Throws FileNamePatternException if the text ends in a lone backslash.
    void compile(const simple_string& text);

    /// False only for a pattern that is one plain name. The empty pattern is none.
    bool hasWildcard() const;

    /// The plain name; only if !hasWildcard().
    simple_string getFileName() const;

    bool match(const simple_string& name) const;

    /// The text of the pattern that matches just this name.
    static simple_string escape(const simple_string& name);

    static simple_string getAllFilesPattern();

    /// The extension is given without its dot.
    static simple_string getAllFilesWithExtensionPattern(const simple_string& extension);

private:
    enum Kind { ik_Literal, ik_AnyCharacter, ik_AnySequence };
    struct Item {
        Kind kind;
        simple_string text;
    };

    void addItem(const Item& item);

    std::vector<Item> items;
};
