/*
 * Checks which hooks callModuleHooks runs for a mask of phases, and in which order, by letting
 * them add a letter to one shared string.
 */
#include "util/module-hook.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::string calls;

template <char NAME>
void record()
{
    calls += NAME;
}

void fail()
{
    throw std::runtime_error("failed");
}

// An entry without a function ends the table even if it names a phase, so 'x' is never reached.
const ModuleHook first[] = {
    {hook_LoadConfig, record<'a'>}, {hook_LoadSpecs | hook_LoadConfig | hook_Reset, record<'b'>},
    {hook_SaveGame, fail},          {hook_Reset, nullptr},
    {hook_Reset, record<'x'>},
};
const ModuleHook second[] = {{hook_LoadSpecs | hook_SaveGame, record<'c'>}, {}};
const ModuleHook* const tables[] = {first, second, nullptr};

std::string raisePhases(int mask)
{
    calls.clear();
    callModuleHooks(mask, tables);
    return calls;
}

} // namespace

TEST(ModuleHook, CallsMatchingEntriesOnceInTableOrder)
{
    // 'b' is registered for both phases but runs once.
    EXPECT_EQ(raisePhases(hook_LoadSpecs | hook_LoadConfig), "abc");
    EXPECT_EQ(raisePhases(hook_Reset), "b");
    EXPECT_EQ(raisePhases(hook_End), "");
}

TEST(ModuleHook, ExceptionEndsTheRaise)
{
    EXPECT_THROW(raisePhases(hook_Reset | hook_SaveGame), std::runtime_error);
    // The exception also keeps 'c' in the second table from running, and `calls` still holds what
    // ran before it.
    EXPECT_EQ(calls, "b");
}
