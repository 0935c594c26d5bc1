#include "util/startup-hooks.h"

#include "arch/win32/environment.h"
#include "util/crash-handler.h"
#include "util/language.h"

const ModuleHook startup_hooks[] = {
    {hook_Start, disableCriticalErrorBoxes},
    {hook_Start, initLanguage},
    {hook_Start, installCrashHandler},
    {},
};
