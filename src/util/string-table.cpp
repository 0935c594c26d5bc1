#include "util/string-table.h"

#include "util/translate.h"

#include <algorithm>

StaticStringTable::StaticStringTable(const char* const* texts) : texts(texts)
{
    while (texts[count]) {
        ++count;
    }
}

simple_string StaticStringTable::get(int index) const
{
    return index >= 0 && index < count && texts[index] ? texts[index] : "???";
}

simple_string StaticTranslatedStringTable::get(int index) const
{
    return translate(StaticStringTable::get(index).c_str());
}

void StringList::add(int key, const simple_string& text)
{
    entries.push_back({key, text});
}

void StringList::addFront(int key, const simple_string& text)
{
    entries.insert(entries.begin(), {key, text});
}

void StringList::sortAlphabetically()
{
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.text < b.text; });
}

StringList::iterator StringList::iteratorAt(int n) const
{
    return begin() + std::clamp(n, 0, size());
}

StringList::iterator StringList::findKey(int key) const
{
    return std::find_if(begin(), end(), [key](const Entry& entry) { return entry.key == key; });
}

int StringList::findIndexOfKey(int key) const
{
    const iterator entry = findKey(key);
    return entry != end() ? static_cast<int>(entry - begin()) : -1;
}

simple_string StringList::get(int index) const
{
    const iterator entry = iteratorAt(index);
    return entry != end() ? entry->text : simple_string();
}
