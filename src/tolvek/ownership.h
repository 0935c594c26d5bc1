#pragma once

#include <utility>

// Ownership rules for standard containers of pointers whose owner deletes the elements. Whoever is given an element
// owns it from the call on: if it cannot be stored, it is deleted and the failure passes on.

/// Gives the result of `store()`, and deletes the element if that throws.
template <class T, class Store>
auto storeOrDelete(T* element, Store store)
{
    try {
        return store();
    } catch (...) {
        delete element;
        throw;
    }
}

template <class Vector, class T>
T* pushBackNew(Vector& vector, T* element)
{
    storeOrDelete(element, [&] { vector.push_back(element); });
    return element;
}

/// The key must not be in the map yet. Gives the result of the map's `insert`.
template <class Map, class T>
auto insertNew(Map& map, const typename Map::key_type& key, T* value)
{
    return storeOrDelete(value, [&] { return map.insert({key, value}); });
}

/// Deletes from first to last. The slots stay, and are null.
template <class Vector>
void deleteElements(Vector& vector)
{
    for (auto& element : vector) {
        delete std::exchange(element, nullptr);
    }
}
