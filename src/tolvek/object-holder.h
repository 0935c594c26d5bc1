#pragma once

#include "tolvek/object.h"

#include <vector>

/// Owns objects and deletes them newest first: `UIButton* ok = holder.add(new UIButton(...))`.
class ObjectHolder : public Object {
public:
    ObjectHolder() = default;
    ObjectHolder(const ObjectHolder&) = delete;
    ObjectHolder& operator=(const ObjectHolder&) = delete;
    ~ObjectHolder() override;

    /// `addObject` that gives the object back.
    template <class T>
    T* add(T* object)
    {
        addObject(object);
        return object;
    }

    /// Takes the object, which may be null. If that fails, the object is deleted.
    void addObject(Object* object);

    /// Like `addObject`, but after a failure the object is still the caller's.
    void appendObject(Object* object);

    /// Puts all objects behind those of the other holder. If that fails, the ones not yet moved are deleted.
    void moveTo(ObjectHolder& other);

    void clear();

private:
    std::vector<Object*> objects;
};
