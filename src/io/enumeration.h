#pragma once

#include "tolvek/object.h"

/// A sequence that is walked once.
template <typename T>
class Enumeration : public Object {
public:
    virtual bool hasMore() = 0;

    /// Only while hasMore().
    virtual T getNext() = 0;
};
