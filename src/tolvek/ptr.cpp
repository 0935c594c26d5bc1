#include "tolvek/ptr.h"

#include <map>

int* getRefCounter(const void* address)
{
    if (!address) {
        return &null_counter;
    }
    // Built on first use and never destroyed, so that Ptrs in statics work whatever the order of those.
    static auto& ptr_registry = *new std::map<const void*, int>;
    return &ptr_registry[address];
}
