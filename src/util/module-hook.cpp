#include "util/module-hook.h"

void callHookTable(int mask, const ModuleHook* table)
{
    for (const ModuleHook* hook = table; hook->function; ++hook) {
        if ((hook->mask & mask) != 0) {
            hook->function();
        }
    }
}

void callModuleHooks(int mask, const ModuleHook* const* tables)
{
    for (const ModuleHook* const* table = tables; *table; ++table) {
        callHookTable(mask, *table);
    }
}
