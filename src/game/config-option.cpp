/*
 * Keeps named options in a store and converts their values to and from text. An option enters the
 * store while it is constructed; from then on callers can find it by name and use the virtual set,
 * toString and setSource without knowing its type. Comments are cut and lists are split here,
 * while the numeric options leave it to their ValueParser to turn an item into a number.
 */
#include "game/config-option.h"

#include "util/string-utils.h"

#include <algorithm>

void ConfigStore::addOption(ConfigOption& option)
{
    options.push_back(&option);
}

ConfigOption* ConfigStore::findOption(const simple_string& name) const
{
    for (ConfigOption* option : options) {
        if (strCaseCompare(option->getName(), name) == 0) {
            return option;
        }
    }
    return nullptr;
}

void ConfigStore::resetSources()
{
    for (ConfigOption* option : options) {
        option->setSource(src_Default);
    }
}

ConfigOption::ConfigOption(ConfigStore& store, const char* name) : name(name)
{
    // The derived part doesn't exist yet at this point, so the store may keep the address but must
    // not call the virtual methods.
    store.addOption(*this);
}

void removeConfigComment(simple_string& text)
{
    if (const size_t start = text.find('#'); start != simple_string::npos) {
        text = strRTrim(text.substr(0, start));
    }
}

template <typename T>
void ConfigValueOption<T>::set(const simple_string& text)
{
    simple_string bare = text;
    removeConfigComment(bare);
    // Assigned only once parse has returned, so an exception leaves the old value. For int& this
    // writes to the variable referred to.
    value = parser.parse(bare);
}

template <typename T>
simple_string ConfigValueOption<T>::toString() const
{
    return parser.toString(value);
}

template class ConfigValueOption<int>;
template class ConfigValueOption<int&>;

ConfigIntOption::ConfigIntOption(ConfigStore& store, const char* name, const ValueParser& parser)
    : ConfigValueOption(store, name, parser, 0)
{}

ConfigIntArrayBaseOption::ConfigIntArrayBaseOption(ConfigStore& store, const char* name, const ValueParser& parser)
    : ConfigOption(store, name), parser(parser)
{}

bool ConfigIntArrayBaseOption::isAllSame() const
{
    const int* values = getArray();
    return std::count(values, values + getSize(), values[0]) == getSize();
}

void ConfigIntArrayBaseOption::set(const simple_string& text)
{
    // Parsed in full first, so that a bad item changes nothing.
    const std::vector<int> values = parseValues(text);
    // splitConfigList returned exactly getSize() items, so the copy fills the array and can't run
    // past its end.
    std::copy(values.begin(), values.end(), getArray());
}

simple_string ConfigIntArrayBaseOption::toString() const
{
    return formatValues();
}

std::vector<int> ConfigIntArrayBaseOption::parseValues(const simple_string& text) const
{
    std::vector<int> values;
    for (const simple_string& item : splitConfigList(text, getSize())) {
        values.push_back(parser.parse(item));
    }
    return values;
}

simple_string ConfigIntArrayBaseOption::formatValues() const
{
    const int* values = getArray();
    simple_string text = parser.toString(values[0]);
    for (int i = 1; i < getSize(); ++i) {
        text += "," + parser.toString(values[i]);
    }
    return text;
}

ConfigAlias::ConfigAlias(ConfigStore& store, const char* name, ConfigOption& target)
    : ConfigOption(store, name), target(target)
{}

void ConfigAlias::set(const simple_string& text)
{
    target.set(text);
}

simple_string ConfigAlias::toString() const
{
    return target.toString();
}

void ConfigAlias::setSource(ConfigSource new_source)
{
    ConfigOption::setSource(new_source);
    target.setSource(new_source);
}

std::vector<simple_string> splitConfigList(simple_string text, size_t count)
{
    removeConfigComment(text);
    std::vector<simple_string> items;
    // Stops one item early, so that the rest of the text becomes the last item. For a count of 4,
    // "1, 2" gives 1, 2, 2, 2; for a count of 2, "1,2,3" gives "1" and "2,3".
    for (simple_string item; items.size() + 1 < count && strSplit(text, item, text, ",");) {
        items.push_back(strTrim(item));
    }
    items.resize(count, strTrim(text));
    return items;
}
