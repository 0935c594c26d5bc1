#pragma once

struct GVuskVcrEntry;

/// Shows the battle on the whole screen, paused at its start, until the user leaves with Esc or with the quit key,
/// which is then posted again. The battle stays at the time where it was left, without a visualizer.
void playVuskBattle(GVuskVcrEntry& entry);
