#pragma once

#include <new>

// Replaces the allocation functions of a test program that links `test_allocations`, to count allocations and to make
// them fail.

int getNumAllocations();
void setAllocationsFail(bool fail);

template <class Action>
int countAllocations(Action action)
{
    const int before = getNumAllocations();
    action();
    return getNumAllocations() - before;
}

/// Runs the action while no memory is to be had; true if it passed `std::bad_alloc` on.
template <class Action>
bool failsWithoutMemory(Action action)
{
    bool failed = false;
    setAllocationsFail(true);
    try {
        action();
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    setAllocationsFail(false);
    return failed;
}
