#pragma once

#include "tolvek/string.h"

/// The root of the classes that are shared through Ptr or owned by an ObjectHolder.
class Object {
public:
    Object() = default;

    // A copy is a new object that nobody holds yet, and an assignment does not change who holds its target.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

    virtual ~Object() = default;

    /// The class name and the address, for debugging.
    virtual simple_string toString() const;

    /// The number of Ptrs that share this object.
    int getRefCount() const { return ref_count; }

private:
    template <class T>
    friend class Ptr;

    mutable int ref_count = 0;
};
