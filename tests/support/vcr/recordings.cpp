/*
 * Opens a game's recording as a battle database, and condenses long texts to one number.
 */
#include "support/vcr/recordings.h"

#include "game/directories.h"
#include "io/file.h"
#include "support/game/scoped-game.h"

Ptr<GClassicVcrDatabase> RecordedGame::load(const ScopedGame& game) const
{
    game.loadTestData(getFolder());
    return new GClassicVcrDatabase(*game_directory->openFile("vcr1.dat", om_Read));
}

uint32_t hashText(const std::string& text)
{
    uint32_t hash = 2166136261;
    // Unsigned, so that bytes above 127 are not sign-extended before the exclusive or.
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619;
    }
    return hash;
}
