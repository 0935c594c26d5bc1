#pragma once

#include "tolvek/object.h"

#include <concepts>
#include <cstddef>
#include <utility>

/// The number of null Ptrs. Sharing one counter spares every copy a test for null.
inline int null_counter = 0;

/// The counter for an object that is no Object. An address keeps its counter for the whole run.
int* getRefCounter(const void* address);

/// A counted pointer, for the main thread only: `Ptr<Font> font = new BitmapFont(...)`. The last one deletes.
///
/// The count belongs to the object, so Ptrs made separately from one plain pointer share it. An object is owned by
/// Ptrs or by something else, never by both. T must be complete where a Ptr is made from a pointer or destroyed.
template <class T>
class Ptr {
public:
    Ptr() noexcept { addRef(); }
    Ptr(T* object) : pointee(object), counter(findCounter(object)) { addRef(); }
    Ptr(const Ptr& other) noexcept : pointee(other.pointee), counter(other.counter) { addRef(); }

    template <class U>
    requires std::convertible_to<U*, T*> Ptr(const Ptr<U>& other)
    noexcept : pointee(other.pointee), counter(other.counter) { addRef(); }

    ~Ptr()
    {
        if (--*counter == 0 && pointee) {
            destroy(pointee);
        }
    }

    /// The source may live inside the object that is released.
    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(pointee, other.pointee);
        std::swap(counter, other.counter);
        return *this;
    }

    T* ptr() const { return pointee; }
    operator T*() const { return pointee; }
    T& operator*() const { return *pointee; }
    T* operator->() const { return pointee; }

private:
    template <class U>
    friend class Ptr;

    static int* findCounter(T* object)
    {
        if constexpr (std::derived_from<T, Object>) {
            return object ? &static_cast<const Object*>(object)->ref_count : &null_counter;
        } else {
            return getRefCounter(object);
        }
    }

    // Inlined, this makes g++ warn of a use after free wherever two Ptrs share an object.
    [[gnu::noinline]] static void destroy(T* object)
    {
        static_assert(sizeof(T) > 0, "include the header of T where a Ptr<T> is destroyed");
        delete object;
    }

    void addRef() const { ++*counter; }

    T* pointee = nullptr;
    int* counter = &null_counter;
};

/// A counted pointer to an array that it allocates itself.
template <class T>
class ArrayPtr {
public:
    /// The elements are not initialised.
    explicit ArrayPtr(size_t n) : pointee(new T[n])
    {
        try {
            counter = getRefCounter(pointee);
        } catch (...) {
            delete[] pointee;
            throw;
        }
        addRef();
    }
    ArrayPtr(const ArrayPtr&) = delete;
    ArrayPtr& operator=(const ArrayPtr&) = delete;

    ~ArrayPtr()
    {
        if (--*counter == 0) {
            delete[] pointee;
        }
    }

    T* get() const { return pointee; }

private:
    void addRef() const { ++*counter; }

    T* pointee;
    int* counter = nullptr;
};
