#include "util/string-dictionary.h"

#include "tolvek/owning-ptr-map.h"

namespace {

OwningPtrMap<simple_string, StringDictionary>& getLanguageCache()
{
    // Never destroyed: statics keep translated texts, and may ask for more while they are being destroyed.
    static auto& language_cache = *new OwningPtrMap<simple_string, StringDictionary>;
    return language_cache;
}

} // namespace

StringDictionary* current_language = nullptr;

void StringDictionary::add(const char* key, const char* value)
{
    if (std::string_view(key) != value) {
        const char* key_copy = pool.copy(key);
        keyed.insert_or_assign(key_copy, pool.copy(value));
    }
}

const char* StringDictionary::find(const char* key) const
{
    const auto entry = keyed.find(key);
    return entry != keyed.end() ? entry->second : nullptr;
}

const char* StringDictionary::translate(const char* key) const
{
    const char* text = find(key);
    return text ? text : key;
}

bool StringDictionary::setNumbered(unsigned n, const char* text)
{
    if (n > MAX_NUMBER) {
        return false;
    }
    if (n >= numbered.size()) {
        numbered.resize(n + 1);
    }
    numbered[n] = pool.copy(text);
    return true;
}

const char* StringDictionary::getNumbered(int n) const
{
    return n >= 0 && n < std::ssize(numbered) ? numbered[n] : nullptr;
}

void StringDictionary::clear()
{
    numbered = std::vector<const char*>();
    keyed.clear();
    pool.clear();
}

StringDictionary* findDictionary(const simple_string& name)
{
    return getLanguageCache().get(name);
}

bool getDictionary(const simple_string& name, StringDictionary*& dictionary)
{
    dictionary = findDictionary(name);
    if (dictionary) {
        return true;
    }
    dictionary = getLanguageCache().insertNew(name, new StringDictionary);
    return false;
}
