#pragma once

#include "game/player-set.h"
#include "tolvek/signal.h"
#include "tolvek/string.h"
#include "util/module-hook.h"

class Stream;

// The teams of the current game, and the player from whose side it is seen. Players and teams are numbered
// 0..NUM_OWNERS; any other number is an internal error unless a function says otherwise.

enum GPlayerRelation { rel_Self, rel_TeamMate, rel_Other };

/// Raised when a player's team or a team's name changes, and after a team file was read.
extern Signal0 sig_team_change;

/// Raised by setViewpointPlayer.
extern Signal0 sig_viewpoint_change;

/// 0 until it is set.
int getViewpointPlayer();

/// The number in the name of the team file; 0 until it is set.
int getTeamFilePlayer();

void setViewpointPlayer(int viewpoint, int file_player);

int getPlayerTeam(int player);
void setPlayerTeam(int player, int team);

/// Puts a player who shares a team into one of their own.
void removePlayerFromTeam(int player);

/// Accepts any number. Only the players 1..NUM_PLAYERS count.
int getNumTeamMembers(int team);

GPlayerRelation getPlayerRelation(int player);

/// An index for a screen's table of colours: the relation plus one, or 0 for any number that is not a player's.
int getPlayerRelationColor(int player);

/// "Team n" for a team without a name.
simple_string getTeamName(int team);
void setTeamName(int team, const simple_string& name);
bool hasTeamName(int team);

/// Whether any player's team or its name differs from what resetTeams leaves.
bool hasTeamSettings();

/// Puts every slot into the nameless team of its own number. It raises no signal and keeps the viewpoint.
void resetTeams();

/// Throws FileFormatException for anything but a team file.
void loadTeams(Stream& stream);
void saveTeams(Stream& stream);

/// Resets the teams and reads the team file of game_directory, when there is one.
void loadTeamFile();

/// Writes the team file of game_directory. A failure is a console error and leaves the old file.
void saveTeamFile();

extern const ModuleHook team_hooks[];
