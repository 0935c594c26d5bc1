/*
 * The folder is loaded before vusk1.dat is opened, because the file comes from the global
 * game_directory.
 */
#include "support/vusk/recordings.h"

#include "game/directories.h"
#include "io/file.h"
#include "support/game/scoped-game.h"

Ptr<GVuskVcrDatabase> RecordedFleetGame::load(const ScopedGame& game) const
{
    game.loadTestData(getFolder());
    return new GVuskVcrDatabase(*game_directory->openFile("vusk1.dat", om_Read));
}
