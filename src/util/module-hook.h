#pragma once

/// The phases of the program's life. A mask is any set of them.
inline constexpr int hook_Start = 0x01;
inline constexpr int hook_End = 0x02;
inline constexpr int hook_Reset = 0x04;     ///< Back to the state without a game.
inline constexpr int hook_LoadSpecs = 0x08; ///< A game directory has become the current one.
inline constexpr int hook_LoadConfig = 0x10;
inline constexpr int hook_SaveGame = 0x40;
inline constexpr int hook_ForgetGame = 0x80;
inline constexpr int hook_SaveUserConfig = 0x100;

/// A function, and the phases in which it runs. A module's table ends with an entry without a function: `{}`.
struct ModuleHook {
    int mask = 0;
    void (*function)() = nullptr;
};

/// Calls, in order and once each, the entries that share a phase with the mask. An exception ends the walk.
void callHookTable(int mask, const ModuleHook* table);

/// Does so for each table of a list that ends with null. Phases that are raised together are therefore interleaved.
void callModuleHooks(int mask, const ModuleHook* const* tables);
