#pragma once

#include "tolvek/ownership.h"

#include <map>
#include <utility>

/// An ordered map with owned values. A value that cannot be stored is deleted.
template <class K, class V>
class OwningPtrMap {
public:
    OwningPtrMap() = default;
    OwningPtrMap(const OwningPtrMap&) = delete;
    OwningPtrMap& operator=(const OwningPtrMap&) = delete;
    ~OwningPtrMap() { deleteValues(); }

    /// Null when the key is absent.
    V* get(const K& key) const
    {
        const auto entry = values.find(key);
        return entry != values.end() ? entry->second : nullptr;
    }

    /// Deletes the value that the key had.
    V* insertNew(const K& key, V* value)
    {
        V** slot = storeOrDelete(value, [&] { return &values[key]; });
        delete std::exchange(*slot, value);
        return value;
    }

    /// Deletes in the order of the keys.
    void deleteValues()
    {
        for (auto& entry : values) {
            delete std::exchange(entry.second, nullptr);
        }
    }

private:
    std::map<K, V*> values;
};
