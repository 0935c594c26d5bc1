/*
 * Frees its array on destruction; as copying is deleted, swap is how an array passes from one
 * holder to another.
 */
#pragma once

#include "tolvek/assert.h"

#include <cstddef>
#include <utility>

/// Owns one array.
template <class T>
class ArrayHolder {
public:
    ArrayHolder() = default;
    ArrayHolder(const ArrayHolder&) = delete;
    ArrayHolder& operator=(const ArrayHolder&) = delete;
    ~ArrayHolder() { delete[] array; }

    /// A holder allocates once. The elements are not initialised.
    T* allocate(size_t n)
    {
        ASSERT(!array);
        return array = new T[n];
    }

    void swap(ArrayHolder& other) noexcept { std::swap(array, other.array); }

    T* get() const { return array; }
    // The size is not stored, so the caller must keep the index in range.
    T* at(size_t index) const { return array + index; }

private:
    T* array = nullptr;
};
