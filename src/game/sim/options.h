#pragma once

#include "game/player-set.h"

/// Whose rules a simulation follows. The preferences hold the numbers' names in this order.
enum GSimMode : int { sm_Host, sm_Dravn2, sm_Dravn3, sm_Dravn4, sm_Vusk, sm_NuHost };

inline constexpr int NUM_SIM_MODES = 6;

/// Host and NuHost share their rules of engagement.
constexpr bool isHostLikeMode(GSimMode mode)
{
    return mode == sm_Host || mode == sm_NuHost;
}

/// How the right side of a classic fight is made up for its disadvantage.
enum GSimBalancingMode : int { bm_None, bm_360kt, bm_MasterAtArms };

inline constexpr int NUM_SIM_BALANCING_MODES = 3;

/// What steers a run, besides the host configuration.
struct GSimOptions {
    /// Sets everything as the current game and its teams suggest for that mode.
    void initFromConfig(GSimMode new_mode);

    /// Whether `player` spares `other`.
    bool isAlly(int player, int other) const { return honor_alliances && alliance_settings.get(player, other); }

    PlayerBitMatrix alliance_settings; ///< Row p: whom p treats as allies.
    PlayerBitMatrix enemy_settings;    ///< Row p: whom p's ships attack besides their primary enemy.
    bool honor_alliances = true;
    bool randomize_fcodes_every_time = false; ///< Each run does it; otherwise that is up to the caller.
    GSimMode mode = sm_Dravn4;

    // Only the classic modes have these.

    int engine_shield_bonus = 0; ///< In percent.
    bool fed_crew_bonus = true;
    bool random_left_right = false;
    bool only_one_battle = false;
    bool seed_control = false; ///< Seeds and decisions follow the run's place in a series instead of chance.
    GSimBalancingMode balancing_mode = bm_None;
};

/// The user's options.
extern GSimOptions sim_options;
