#pragma once

#include "game/value-parser.h"
#include "tolvek/assert.h"
#include "tolvek/string.h"

#include <array>
#include <vector>

class ConfigOption;

/// Where the value of an option came from.
enum ConfigSource { src_Default = 0, src_User = 2, src_Host = 3 };

/// Named options in the order of their construction. It does not own them, and never forgets one.
class ConfigStore {
public:
    ConfigStore() = default;
    ConfigStore(const ConfigStore&) = delete;
    ConfigStore& operator=(const ConfigStore&) = delete;

    void addOption(ConfigOption& option);

    /// The first option of that name, without regard to case, or null.
    ConfigOption* findOption(const simple_string& name) const;

    const std::vector<ConfigOption*>& getOptions() const { return options; }

    void resetSources();

private:
    std::vector<ConfigOption*> options;
};

/// A named value that converts to and from text. It registers itself in a store; the name must outlive it.
class ConfigOption {
public:
    ConfigOption(ConfigStore& store, const char* name);
    ConfigOption(const ConfigOption&) = delete;
    ConfigOption& operator=(const ConfigOption&) = delete;
    virtual ~ConfigOption() = default;

    /// Throws std::range_error, with the value unchanged, for a text that it refuses. Leaves the source alone.
    virtual void set(const simple_string& text) = 0;
    virtual simple_string toString() const = 0;

    const char* getName() const { return name; }
    ConfigSource getSource() const { return source; }
    virtual void setSource(ConfigSource new_source) { source = new_source; }

private:
    const char* name;
    ConfigSource source = src_Default;
};

/// Cuts the text at its first "#", together with the white space before it.
void removeConfigComment(simple_string& text);

/// One integer: its own for `int`, somebody else's for `int&`. The parser must outlive the option.
template <typename T>
class ConfigValueOption : public ConfigOption {
public:
    ConfigValueOption(ConfigStore& store, const char* name, const ValueParser& parser, T value)
        : ConfigOption(store, name), parser(parser), value(value)
    {}

    int operator()() const { return value; }
    void setValue(int new_value) { value = new_value; }
    void copyFrom(const ConfigValueOption& other) { value = other.value; }

    void set(const simple_string& text) override;
    simple_string toString() const override;

private:
    const ValueParser& parser;
    T value;
};

extern template class ConfigValueOption<int>;
extern template class ConfigValueOption<int&>;

/// An integer that starts at 0.
class ConfigIntOption : public ConfigValueOption<int> {
public:
    ConfigIntOption(ConfigStore& store, const char* name, const ValueParser& parser);
};

/// A fixed number of integers, written as a comma-separated list. A short list repeats its last value.
class ConfigIntArrayBaseOption : public ConfigOption {
public:
    ConfigIntArrayBaseOption(ConfigStore& store, const char* name, const ValueParser& parser);

    virtual int* getArray() = 0;
    virtual const int* getArray() const = 0;
    virtual int getSize() const = 0;

    bool isAllSame() const;

    void set(const simple_string& text) override;
    simple_string toString() const override;

private:
    std::vector<int> parseValues(const simple_string& text) const;
    simple_string formatValues() const;

    const ValueParser& parser;
};

/// N integers, addressed 1..N, that start at 0.
template <int N>
class ConfigIntArrayOption final : public ConfigIntArrayBaseOption {
public:
    using ConfigIntArrayBaseOption::ConfigIntArrayBaseOption;

    /// Every index outside 1..N reads the last element.
    int operator()(int index) const { return values[index > 0 && index <= N ? index - 1 : N - 1]; }

    void setValue(int index, int value)
    {
        ASSERT(index > 0 && index <= N);
        values[index - 1] = value;
    }
    void setAll(int value) { values.fill(value); }
    void copyFrom(const ConfigIntArrayOption& other) { values = other.values; }

    int* getArray() override { return values.data(); }
    const int* getArray() const override { return values.data(); }
    int getSize() const override { return N; }

private:
    std::array<int, N> values{};
};

/// A text, taken as it stands: a "#" is part of it.
class ConfigStringOption : public ConfigOption {
public:
    using ConfigOption::ConfigOption;

    const simple_string& operator()() const { return value; }

    void set(const simple_string& text) override { value = text; }
    simple_string toString() const override { return value; }

private:
    simple_string value;
};

/// A second name for another option of the store. What is set through it counts as set there.
class ConfigAlias : public ConfigOption {
public:
    ConfigAlias(ConfigStore& store, const char* name, ConfigOption& target);

    void set(const simple_string& text) override;
    simple_string toString() const override;
    void setSource(ConfigSource new_source) override;

private:
    ConfigOption& target;
};

/// Exactly `count` trimmed items of a comma-separated list, without its comment. A short list repeats its last item;
/// the last item of a long one is all the rest.
std::vector<simple_string> splitConfigList(simple_string text, size_t count);
