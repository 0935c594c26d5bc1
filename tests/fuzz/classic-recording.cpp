// A classic recording, every battle played to its end as the playback screen plays it. The host is told from the
// records, so the inputs reach every host that the players know.

#include "game/vcr/classic-database.h"
#include "game/vcr/player.h"
#include "game/vcr/visualizer.h"
#include "io/exceptions.h"
#include "support/fuzz-game.h"

#include <cstdlib>
#include <memory>

namespace {

/// The cycle at which a seek back is tried, as the playback screen does with its snapshots.
constexpr int SNAPSHOT_CYCLE = 40;

/// What the unit panels and the sprites ask of the player in each frame.
void readStatus(const VcrPlayer& player)
{
    for (int side = 0; side < 2; ++side) {
        for (int beam = 0; beam < VCR_MAX_BEAMS; ++beam) {
            (void)player.getBeamStatus(side, beam);
        }
        for (int launcher = 0; launcher < VCR_MAX_LAUNCHERS; ++launcher) {
            (void)player.getLauncherStatus(side, launcher);
        }
        for (int track = 0; track < VCR_MAX_TRACKS; ++track) {
            (void)player.getFighterX(side, track);
            (void)player.getFighterStatus(side, track);
        }
        (void)(player.getNumTorpedoes(side) + player.getNumFighters(side) + player.getShield(side)
               + player.getDamage(side) + player.getCrew(side) + player.getObjectX(side));
    }
    (void)player.getDistance();
}

struct Outcome {
    int time;
    int damage[2];
    int crew[2];
    int shield[2];
    bool operator==(const Outcome&) const = default;
};

Outcome getOutcome(const VcrPlayer& player)
{
    return {VcrPlayer::getTime(),
            {player.getDamage(0), player.getDamage(1)},
            {player.getCrew(0), player.getCrew(1)},
            {player.getShield(0), player.getShield(1)}};
}

void playBattle(VcrPlayer& player, GClassicVcrEntry& entry, bool fast_forward)
{
    player.initBattle(entry.before);
    if (fast_forward) {
        player.playFastForward();
    }
    std::unique_ptr<VcrStatus> snapshot;
    for (int cycle = 0; player.playCycle(); ++cycle) {
        readStatus(player);
        if (cycle == SNAPSHOT_CYCLE) {
            snapshot = player.createStatusToken();
        }
    }
    const Outcome outcome = getOutcome(player);
    if (snapshot) {
        // Going back and playing on must end the same way: a seek depends on it.
        player.restoreStatus(*snapshot);
        while (player.playCycle()) {
        }
        if (!(getOutcome(player) == outcome)) {
            std::abort();
        }
    }
    entry.setResult(player);
    VcrScore score;
    entry.addScore(score, 0);
    entry.addScore(score, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    loadShippedGame();
    try {
        GClassicVcrDatabase database(*makeInputStream({data, size}));
        const Ptr<VcrPlayer> player = database.createPlayer();
        player->setVisualizer(new VcrNullVisualizer);
        for (int n = 0; n < database.getNumBattles(); ++n) {
            playBattle(*player, database.getBattle(n), n % 2 == 1);
        }
    } catch (const FileProblemException&) {
    } catch (const std::runtime_error&) {
        // An unknown host.
    }
    return 0;
}
