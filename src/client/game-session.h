#pragma once

#include "tolvek/string.h"

class FileProblemException;

// A game is used between openGame and closeGame. Otherwise the specification folder stands in for one, as resetGame
// leaves it.

/// Raises the phases (util/module-hook.h) over getProgramHooks (vusk/program-hooks.h). The hooks' exceptions pass on.
void raiseHooks(int phases);

/// Makes the folder the current game and loads it. Throws FileProblemException, and the game is then loaded in part.
void openGame(const simple_string& game_name);

/// The same for a game that the user has picked: a failure shows a message box, forgets the game and gives false.
bool openPickedGame(const simple_string& game_name);

/// Tells the user in a box what went wrong with the file, in a session that goes on.
void showFileProblem(const FileProblemException& problem);

/// Forgets the game and saves the preferences.
void closeGame();

/// Makes the specification folder the current game and resets everything to the state without one.
void resetGame();

/// Runs the simulator on sim_setup and the game that is loaded, in the mode last used or that the game's host implies.
void doSimulator();
