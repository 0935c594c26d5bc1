#pragma once

#include "util/module-hook.h"

/// What the base library does in the phase `hook_Start`. It is the first table of the program's list.
extern const ModuleHook startup_hooks[];
