#pragma once

class GClassicVcrDatabase;

/// The "Combat Overview" dialog, a diagram of all battles. Gives the one that the user has clicked, or -1; with fewer
/// than two battles it gives -1 at once. Throws what createPlayer() throws.
///
/// It first computes the unknown results, which ends the battle that any VcrPlayer is in and releases the visualizer.
int showCombatOverview(GClassicVcrDatabase& database);
