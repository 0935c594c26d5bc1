#pragma once

#include "util/module-hook.h"

class GScoreDatabase;

// The score database of the current game, kept in the game's folder as "score.zv". An older "stat.zv" is read when
// there is no "score.zv", and is never written.

/// For a program that loads games: load with the configuration, save with the game, forget with it.
extern const ModuleHook stat_file_hooks[];

/// Loads the database, unless one is loaded. A missing or broken file gives an empty one; a broken one is reported.
void loadStatisticsFile();

/// Writes "score.zv" all or nothing. A database that came from a newer file is never written.
void saveStatisticsFile();

void unloadStatisticsFile();

bool isStatisticsFileLoaded();

/// Only while one is loaded.
GScoreDatabase& getStatisticsFile();
