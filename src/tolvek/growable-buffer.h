#pragma once

#include "tolvek/array-holder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

/// A growing array of plain elements, mostly bytes. It never shrinks. A size too large to compute fails with
/// `std::bad_alloc`, as one too large to allocate does.
template <class T>
class GrowableBuffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr size_t MIN_CAPACITY = 128;

    explicit GrowableBuffer(size_t initial_capacity = 0)
    {
        reserve(initial_capacity < MIN_CAPACITY ? MIN_CAPACITY : initial_capacity);
    }

    void reserve(size_t n)
    {
        ArrayHolder<T> old;
        grow(n, old);
    }

    /// Grows to at least n elements. The new ones are not initialised.
    void ensureSize(size_t n)
    {
        if (size < n) {
            reserve(n);
            size = n;
        }
    }

    /// The source may lie in the buffer itself.
    void append(const T* source, size_t count)
    {
        if (count > MAX_SIZE - size) {
            throw std::bad_alloc();
        }
        ArrayHolder<T> old;
        grow(size + count, old);
        copy(at(size), source, count);
        size += count;
    }

    void append(const T& element) { append(&element, 1); }

    void swap(GrowableBuffer& other) noexcept
    {
        std::swap(capacity, other.capacity);
        std::swap(size, other.size);
        data.swap(other.data);
    }

    size_t getSize() const { return size; }
    size_t getCapacity() const { return capacity; }
    T* getData() { return data.get(); }
    const T* getData() const { return data.get(); }

    /// The address of an element; the index is not checked.
    T* at(size_t index) { return data.at(index); }
    const T* at(size_t index) const { return data.at(index); }

private:
    /// Twice as many bytes are still a valid size for an array.
    static constexpr size_t MAX_SIZE = PTRDIFF_MAX / 2 / sizeof(T);

    static void copy(T* to, const T* from, size_t count)
    {
        if (count != 0) {
            std::memcpy(to, from, count * sizeof(T));
        }
    }

    /// Leaves the previous array in `old`, since the caller's source may lie in it.
    void grow(size_t needed, ArrayHolder<T>& old)
    {
        if (needed <= capacity) {
            return;
        }
        if (needed > MAX_SIZE) {
            throw std::bad_alloc();
        }
        const size_t new_capacity = needed > 2 * size ? needed : 2 * size;
        copy(old.allocate(new_capacity), data.get(), size);
        data.swap(old);
        capacity = new_capacity;
    }

    size_t capacity = 0;
    size_t size = 0;
    ArrayHolder<T> data;
};
