#pragma once

// The rules that hold in classic and in fleet combat alike.

/// Its units take half as much damage again before they are destroyed.
inline constexpr int RACE_WITH_STRONG_HULLS = 2;

/// Its beams kill three times the crew.
inline constexpr int RACE_WITH_DEADLY_BEAMS = 5;
inline constexpr int DEADLY_BEAM_FACTOR = 3;

/// A torpedo has twice the powers that the ship list gives it, except in alternative combat.
inline constexpr int TORPEDO_POWER_FACTOR = 2;
