/*
 * Derives simulation options from the loaded game's configuration, viewpoint player and teams,
 * starting from the defaults so that nothing of earlier settings survives.
 */
#include "game/sim/options.h"

#include "game/config.h"
#include "game/teams.h"

GSimOptions sim_options;

void GSimOptions::initFromConfig(GSimMode new_mode)
{
    *this = GSimOptions();
    mode = new_mode;
    engine_shield_bonus = config.AllowEngineShieldBonus() ? config.EngineShieldBonusRate(getViewpointPlayer()) : 0;
    fed_crew_bonus = config.AllowFedCombatBonus() != 0;
    random_left_right = !isHostLikeMode(mode);
    balancing_mode = mode == sm_Host ? bm_360kt : bm_None;

    for (int a = 1; a <= NUM_PLAYERS; ++a) {
        for (int b = 1; b <= NUM_PLAYERS; ++b) {
            // Team 0 means no team, so two players who both have it are not allies.
            alliance_settings.set(a, b, a != b && getPlayerTeam(a) != 0 && getPlayerTeam(a) == getPlayerTeam(b));
        }
    }
}
