#pragma once

#include "tolvek/string.h"
#include "util/string-pool.h"

#include <map>
#include <string_view>
#include <vector>

class Stream;

/// Texts that are found by key or by number. It copies them; the copies stay valid until it is cleared.
class StringDictionary {
public:
    static constexpr unsigned MAX_NUMBER = 1000;

    /// Replaces the key's earlier text. A value that equals its key is not stored.
    void add(const char* key, const char* value);

    /// Null when the key has no text.
    const char* find(const char* key) const;

    /// The key itself when it has no text.
    const char* translate(const char* key) const;

    /// Refuses a number above MAX_NUMBER.
    bool setNumbered(unsigned n, const char* text);

    /// Null when the number has no text.
    const char* getNumbered(int n) const;

    void clear();

    /// Adds the entries of a language file. Throws FileFormatException; the entries before the fault stay.
    void loadFile(Stream& stream);

private:
    StringPool pool;
    std::map<std::string_view, const char*> keyed;
    std::vector<const char*> numbered;
};

/// The dictionary that `translate` uses; null for none.
extern StringDictionary* current_language;

/// The dictionary registered under that name, or null. Registered dictionaries live for the whole run.
StringDictionary* findDictionary(const simple_string& name);

/// Gives the dictionary of that name and true; if there was none, a newly registered empty one and false.
bool getDictionary(const simple_string& name, StringDictionary*& dictionary);
