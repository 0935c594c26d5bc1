/*
 * Builds the joined table on the first call; later calls return the same object.
 */
#include "vusk/program-hooks.h"

#include "game/game-hooks.h"
#include "util/startup-hooks.h"
#include "vusk/config.h"

const GameHookTables& getProgramHooks()
{
    static const GameHookTables tables(startup_hooks, vusk_config_hooks);
    return tables;
}
