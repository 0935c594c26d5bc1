#pragma once

/// Players are numbered 1..NUM_PLAYERS; slot 0 is nobody.
inline constexpr int NUM_PLAYERS = 11;

/// The players and, in the last slot, the Alien Marauders.
inline constexpr int NUM_OWNERS = 12;

inline constexpr int NUM_BEAMS = 10;
inline constexpr int NUM_TORPS = 10;
inline constexpr int NUM_ENGINES = 9;
inline constexpr int NUM_HULLS_PER_PLAYER = 20;

/// The most hulls that a ship list can hold.
inline constexpr int MAX_HULLS = NUM_PLAYERS * NUM_HULLS_PER_PLAYER;

inline constexpr int MAX_WARP = 9;

/// Experience levels run from 0 (none) to this one.
inline constexpr int MAX_EXPERIENCE_LEVEL = 10;
