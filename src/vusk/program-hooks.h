#pragma once

class GameHookTables;

/// Every hook table of the program, which the report programs load a game with as well: the start-up table, game/'s
/// tables, then the fleet combat's.
const GameHookTables& getProgramHooks();
