#pragma once

#include "game/univ/object-type-observer.h"

/// Counts how often it hears of the current object of a set, from its own construction on.
class CountingObserver : public GObjectTypeObserver {
public:
    explicit CountingObserver(GObjectType& type) : GObjectTypeObserver(type) { onObjectChanged(); }
    int calls = 0;

protected:
    void onObjectChanged() override { ++calls; }
};
