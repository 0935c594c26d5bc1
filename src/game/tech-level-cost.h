#pragma once

/// The money that a player pays to raise one tech area of a starbase from level 1 to this level.
int getTechLevelCost(int player, int level);
