#pragma once

#include "tolvek/string.h"

#include <vector>

struct ModuleHook;

/// The hook tables of the game data in their order: preferences, race names, host configuration, ship list, teams,
/// friendly codes. A program adds the tables of its other layers around them.
class GameHookTables {
public:
    /// Either table may be null. The application puts its start-up table first and the fleet combat's last.
    explicit GameHookTables(const ModuleHook* first = nullptr, const ModuleHook* last = nullptr);

    /// Calls the hooks of a set of phases (util/module-hook.h). An exception of one ends the raise.
    void raise(int phases) const;

private:
    std::vector<const ModuleHook*> tables;
};

/// Makes a folder the current game and loads all its data; the specification folder supplies the files that it lacks.
/// A game folder that is not there (nothing of its name, or a file) is taken as an empty one, with a console warning;
/// one that is there but cannot be listed gets a warning with the reason. Both names are internal ones.
/// Throws FileProblemException, and the game is then loaded only in part; a game folder whose name leads nowhere, such
/// as a link to a disk that is not mounted, throws before anything is loaded.
void loadGame(const simple_string& game_name, const simple_string& spec_name, const GameHookTables& tables);

/// The same with the specification folder beside the program, which is how the program and its tools find a game's
/// files.
void loadGame(const simple_string& game_name, const GameHookTables& tables);
