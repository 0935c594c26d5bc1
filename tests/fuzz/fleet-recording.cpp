// A fleet-combat recording, every battle played to its end, with a seek back as the playback screen makes one.

#include "io/exceptions.h"
#include "support/fuzz-game.h"
#include "vusk/database.h"
#include "vusk/status-token.h"
#include "vusk/visualizer.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

/// The tick at which the view keeps its first token.
constexpr int TOKEN_TICK = 20;

std::vector<double> getOutcome(const VuskBattle& battle)
{
    std::vector<double> outcome{static_cast<double>(battle.time)};
    for (const auto& unit : battle.ships) {
        outcome.insert(outcome.end(), {unit->status.damage, unit->status.crew, unit->status.shield,
                                       static_cast<double>(unit->status.torps)});
    }
    return outcome;
}

void playBattle(VuskBattle& battle)
{
    VuskNullVisualizer visualizer(battle);
    battle.init();
    std::unique_ptr<VuskBattle::StatusToken> token;
    for (int tick = 0; !battle.playCycle(); ++tick) {
        if (tick == TOKEN_TICK) {
            token = std::make_unique<VuskBattle::StatusToken>(battle);
        }
    }
    const std::vector<double> outcome = getOutcome(battle);
    if (token) {
        // A seek restores a token and plays on; it must come to the same end.
        token->restore(battle);
        while (!battle.playCycle()) {
        }
        if (getOutcome(battle) != outcome) {
            std::abort();
        }
    }
    GrowableBuffer<uint8_t> record;
    battle.save(record, 0, 0, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    loadShippedGame();
    try {
        GVuskVcrDatabase database(*makeInputStream({data, size}));
        for (int n = 0; n < database.getNumBattles(); ++n) {
            playBattle(database.getBattle(n).battle);
        }
    } catch (const FileProblemException&) {
    }
    return 0;
}
