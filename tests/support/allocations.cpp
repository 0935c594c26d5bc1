#include "support/allocations.h"

#include <cstdint>
#include <cstdlib>

// A program built with LARGEST_BLOCK has no block larger than that, as if its memory were small or limited.
#ifndef LARGEST_BLOCK
#define LARGEST_BLOCK SIZE_MAX
#endif

namespace {

thread_local int num_allocations = 0;
thread_local bool allocations_fail = false;

} // namespace

int getNumAllocations()
{
    return num_allocations;
}

void setAllocationsFail(bool fail)
{
    allocations_fail = fail;
}

// The sanitizer supplies every form itself, so every form must be replaced.

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++num_allocations;
    return allocations_fail || size > LARGEST_BLOCK ? nullptr : std::malloc(size);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size, std::nothrow);
}

void* operator new(size_t size)
{
    void* block = operator new(size, std::nothrow);
    return block ? block : throw std::bad_alloc();
}

void* operator new[](size_t size)
{
    return operator new(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, size_t) noexcept
{
    std::free(block);
}
