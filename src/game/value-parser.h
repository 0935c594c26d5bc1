#pragma once

#include "tolvek/string.h"

/// Converts between the text of an option and its integer value.
class ValueParser {
public:
    virtual ~ValueParser() = default;

    /// Throws std::range_error for a text that it refuses.
    virtual int parse(const simple_string& text) const = 0;
    virtual simple_string toString(int value) const = 0;
};

/// A decimal number. What follows the number is ignored: "12abc" is 12.
class ValueIntParser : public ValueParser {
public:
    int parse(const simple_string& text) const override;
    simple_string toString(int value) const override;
};

/// No (0), Yes (1), Allies (2) or External (3), which may be abbreviated, or a number. Every other text is Yes.
class ValueBoolParser : public ValueParser {
public:
    int parse(const simple_string& text) const override;
    simple_string toString(int value) const override;
};

/// One name of a comma-separated list, which must outlive the parser. The value is its index, from 0.
class ValueEnumParser : public ValueParser {
public:
    constexpr explicit ValueEnumParser(const char* names) : names(names) {}
    int parse(const simple_string& text) const override;
    simple_string toString(int value) const override;

private:
    const char* names;
};

/// Any names of a comma-separated list, which must outlive the parser. The name at index i stands for bit i, a number
/// for its own bits, an unknown name for nothing.
class ValueBitsetParser : public ValueParser {
public:
    constexpr explicit ValueBitsetParser(const char* names) : names(names) {}
    int parse(const simple_string& text) const override;
    simple_string toString(int value) const override;

private:
    const char* names;
};

extern constinit const ValueIntParser int_value_parser;
extern constinit const ValueBoolParser bool_value_parser;

/// Takes the text up to the next comma and moves the cursor behind it. False at the end of the list.
bool nextNameListItem(const char*& cursor, simple_string& item);
