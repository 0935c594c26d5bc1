/*
 * Prepares the process-wide resource manager and the sound output for tests.
 */
#include "support/media/resources.h"

#include "resmgr/res-directory.h"
#include "support/base/paths.h"
#include "support/base/scoped-environment.h"
#include "support/base/temp-dir.h"

void installShippedResources()
{
    res_manager.addProvider(new ResDirectory(internalNameOf(shippedPath("resource"))));
}

void openTestSound(const SoundSettings& settings)
{
    // Set before the call below, because SDL picks its audio driver from the environment when
    // audio starts.
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    setSoundSettings(settings);
}
