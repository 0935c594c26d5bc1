#pragma once

#include "io/directory.h"
#include "tolvek/ptr.h"
#include "tolvek/string.h"

/// The current game's folder alone. Null until a game directory is set.
extern Ptr<Directory> game_directory;

/// Where the loaders look: the game's folder first, then the specification folder. Null until a game directory is set.
extern Ptr<Directory> spec_directory;

/// Replaces both directories. The names are in the program's own form, and neither folder has to exist.
void initGameDirectories(const simple_string& game_name, const simple_string& spec_name);

/// Makes a game current: sets the directories and forgets the previous game's host. The load phases come next.
void setGameDirectories(const simple_string& game_name, const simple_string& spec_name);
