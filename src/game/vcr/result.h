#pragma once

class simple_string;
struct VcrRecord;

// How a classic battle ended. The first four flags combine, but no side is both destroyed and captured.

inline constexpr int vcrres_Unknown = 0; ///< Not played to its end yet.
inline constexpr int vcrres_LeftDestroyed = 1;
inline constexpr int vcrres_RightDestroyed = 2;
inline constexpr int vcrres_LeftCaptured = 4;
inline constexpr int vcrres_RightCaptured = 8;
inline constexpr int vcrres_Timeout = 16;   ///< An undecided Host battle.
inline constexpr int vcrres_Stalemate = 32; ///< An undecided Dravn battle.
inline constexpr int vcrres_Invalid = -1;   ///< The record was refused. Every bit is set, so test for it first.

constexpr int getDestroyedFlag(int side)
{
    return side == 0 ? vcrres_LeftDestroyed : vcrres_RightDestroyed;
}

constexpr int getCapturedFlag(int side)
{
    return side == 0 ? vcrres_LeftCaptured : vcrres_RightCaptured;
}

/// A translated sentence about the result, as the viewpoint player would put it.
simple_string getBattleResultText(int result, const VcrRecord& record);
