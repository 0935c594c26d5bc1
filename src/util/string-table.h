#pragma once

#include "tolvek/string.h"

#include <vector>

/// A sequence of texts, for a list or a menu to show.
class StringTable {
public:
    virtual ~StringTable() = default;

    virtual simple_string get(int index) const = 0;
    virtual int size() const = 0;
    virtual int getFirstIndex() const { return 0; }
    virtual int getNextIndex(int index) const { return index + 1; }
};

/// The texts of an array, which must outlive the table. A null entry or an index outside gives "???".
class StaticStringTable : public StringTable {
public:
    StaticStringTable(const char* const* texts, int count) : texts(texts), count(count) {}

    /// The array ends with null.
    explicit StaticStringTable(const char* const* texts);

    simple_string get(int index) const override;
    int size() const override { return count; }

private:
    const char* const* texts;
    int count = 0;
};

/// The same, translated when they are read.
class StaticTranslatedStringTable : public StaticStringTable {
public:
    using StaticStringTable::StaticStringTable;

    simple_string get(int index) const override;
};

/// Texts with a key each. Adding and sorting invalidate its iterators.
class StringList : public StringTable {
public:
    struct Entry {
        int key;
        simple_string text;
    };
    using iterator = std::vector<Entry>::const_iterator;

    void add(int key, const simple_string& text);
    void addFront(int key, const simple_string& text);

    /// By bytes, so capitals come first. Equal texts keep their order.
    void sortAlphabetically();

    iterator begin() const { return entries.begin(); }
    iterator end() const { return entries.end(); }

    /// A negative n gives the first entry, one too large the end.
    iterator iteratorAt(int n) const;

    /// The first entry with that key, or the end.
    iterator findKey(int key) const;

    /// The index of the first entry with that key, or -1.
    int findIndexOfKey(int key) const;

    /// The text at `iteratorAt`; empty at the end.
    simple_string get(int index) const override;
    int size() const override { return static_cast<int>(entries.size()); }

private:
    std::vector<Entry> entries;
};
