#pragma once

#include "tolvek/ownership.h"

#include <cstddef>
#include <utility>
#include <vector>

/// A vector of owned pointers, which may be null. An element that cannot be stored is deleted.
template <class T>
class OwningPtrVector {
public:
    /// It gives the element's pointer; a slot cannot be changed through it.
    using iterator = typename std::vector<T*>::const_iterator;

    constexpr OwningPtrVector() = default;
    OwningPtrVector(OwningPtrVector&& other) noexcept { swap(other); }
    ~OwningPtrVector() { clear(); }

    OwningPtrVector& operator=(OwningPtrVector&& other) noexcept
    {
        OwningPtrVector(std::move(other)).swap(*this);
        return *this;
    }

    T* pushBackNew(T* element) { return ::pushBackNew(elements, element); }

    T* insertNew(iterator before, T* element)
    {
        return *storeOrDelete(element, [&] { return elements.insert(before, element); });
    }

    /// Deletes the element that was there.
    T* replaceElement(size_t index, T* element)
    {
        delete std::exchange(elements[index], element);
        return element;
    }

    /// Deletes from first to last.
    iterator erase(iterator first, iterator last)
    {
        for (iterator i = first; i != last; ++i) {
            replaceElement(i - begin(), nullptr);
        }
        return elements.erase(first, last);
    }

    /// Deletes from last to first.
    void clear()
    {
        for (size_t i = size(); i > 0; --i) {
            replaceElement(i - 1, nullptr);
        }
        elements.clear();
    }

    void swapElements(size_t a, size_t b) { std::swap(elements[a], elements[b]); }
    void swap(OwningPtrVector& other) noexcept { elements.swap(other.elements); }
    void reserve(size_t count) { elements.reserve(count); }

    size_t size() const { return elements.size(); }
    bool empty() const { return elements.empty(); }
    T* operator[](size_t index) const { return elements[index]; }
    T* front() const { return elements.front(); }
    T* back() const { return elements.back(); }
    iterator begin() const { return elements.begin(); }
    iterator end() const { return elements.end(); }

private:
    std::vector<T*> elements;
};
