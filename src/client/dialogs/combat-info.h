#pragma once

class GClassicVcrDatabase;

/// The "Combat Information" dialog: what a battle's record tells about one of its units, which the user may also copy
/// into `sim_setup`. The battle must be one of the database's; `side` is the one that is shown first.
///
/// It may compute that battle, which ends the one that any VcrPlayer is in and releases the visualizer.
void showCombatInfo(GClassicVcrDatabase& database, int battle, int side);
