#include "tolvek/object-holder.h"

#include "tolvek/ownership.h"

ObjectHolder::~ObjectHolder()
{
    clear();
}

void ObjectHolder::addObject(Object* object)
{
    pushBackNew(objects, object);
}

void ObjectHolder::appendObject(Object* object)
{
    objects.push_back(object);
}

void ObjectHolder::moveTo(ObjectHolder& other)
{
    try {
        for (Object*& object : objects) {
            other.appendObject(object);
            object = nullptr;
        }
    } catch (...) {
        clear();
        throw;
    }
    objects.clear();
}

void ObjectHolder::clear()
{
    // An object leaves the list before it dies, because its destructor may use this holder.
    while (!objects.empty()) {
        const Object* object = objects.back();
        objects.pop_back();
        delete object;
    }
}
