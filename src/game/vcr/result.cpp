/*
 * Turns the result flags of a battle into one translated sentence. Results where a single side
 * lost are looked up in a table and worded for the loser, the winner or an onlooker. The others
 * have fixed sentences that are the same for all viewers.
 */
#include "game/vcr/result.h"

#include "game/game-text.h"
#include "game/teams.h"
#include "game/vcr/record.h"
#include "tolvek/format.h"
#include "util/translate.h"

namespace {

/// A result that is told from the viewpoint player's side, if they took part.
struct Defeat {
    int result;
    int loser;
    const char* as_loser;
    const char* as_winner;
    const char* as_onlooker;
    // The side whose name fills the %s of as_onlooker: the winner after a destruction, the
    // captured side after a capture.
    int named_side;
};

// Entries are compared for equality, not bit by bit, so a combination of flags matches none of
// them.
constexpr Defeat DEFEATS[] = {
    {vcrres_LeftDestroyed, 0, "We were destroyed.", "We won.", "%s won.", 1},
    {vcrres_RightDestroyed, 1, "We were destroyed.", "We won.", "%s won.", 0},
    {vcrres_LeftCaptured, 0, "They have captured our ship.", "We captured their ship.", "%s was captured.", 0},
    {vcrres_RightCaptured, 1, "They have captured our ship.", "We captured their ship.", "%s was captured.", 1},
};

simple_string describeDefeat(const Defeat& defeat, const VcrRecord& record)
{
    // If the viewpoint player owns both units, the left side decides the wording.
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        if (record.object[side].owner == getViewpointPlayer()) {
            return translate(side == defeat.loser ? defeat.as_loser : defeat.as_winner);
        }
    }
    return strFormat(translate(defeat.as_onlooker), getGameText(record.object[defeat.named_side].name));
}

} // namespace

simple_string getBattleResultText(int result, const VcrRecord& record)
{
    for (const Defeat& defeat : DEFEATS) {
        if (defeat.result == result) {
            return describeDefeat(defeat, record);
        }
    }
    switch (result) {
    case vcrres_Unknown:
        return translate("unknown. Wait while computing...");
    case vcrres_LeftDestroyed | vcrres_RightDestroyed:
        return translate("Both were destroyed.");
    case vcrres_Timeout:
        return translate("Battle timed out (too long).");
    case vcrres_Stalemate:
        return translate("Stalemate.");
    case vcrres_Invalid:
        return translate("Battle cannot be played!");
    default:
        // Reached by the mixed results, such as both captured (4 | 8 = 12) or left destroyed and
        // right captured (1 | 8 = 9).
        return translate("Both are disabled.");
    }
}
