/*
 * Finds out whether a recorded battle can be played, and fills in an outcome still unknown:
 * computeResult takes a player from createQuietPlayer, puts it through findPlayProblem and plays
 * the battle when no problem is reported.
 */
#include "client/vcr/battle-check.h"

#include "game/vcr/classic-database.h"

namespace {

constexpr const char* UNKNOWN_FEATURE =
    "This battle can not be played. The recording uses a feature not yet implemented in this VCR player.";
constexpr const char* BAD_RECORD =
    "This battle can not be played. Most likely, you do not have the correct configuration file and/or shiplist to "
    "play it. This error could also be caused by transmission errors or (heavens!) bugs in this program or in the "
    "Host.";

} // namespace

Ptr<VcrPlayer> createQuietPlayer(const GClassicVcrDatabase& database)
{
    Ptr<VcrPlayer> player = database.createPlayer();
    player->setVisualizer(new VcrNullVisualizer);
    return player;
}

const char* findPlayProblem(VcrPlayer& player, const GClassicVcrDatabase& database, const GClassicVcrEntry& entry)
{
    if (!player.setCapabilities(database.getCapabilities())) {
        return UNKNOWN_FEATURE;
    }
    // checkRecord gets a copy, so that whatever it changes stays out of the entry.
    VcrRecord repaired = entry.before;
    return player.checkRecord(repaired) ? BAD_RECORD : nullptr;
}

void computeResult(const GClassicVcrDatabase& database, GClassicVcrEntry& entry)
{
    if (entry.result != vcrres_Unknown) {
        return;
    }
    const Ptr<VcrPlayer> player = createQuietPlayer(database);
    // The check also sets the player's capabilities, so it has to come before playBattle.
    if (findPlayProblem(*player, database, entry) == nullptr) {
        player->playBattle(entry.before);
        entry.setResult(*player);
    }
}
