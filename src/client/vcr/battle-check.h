#pragma once

#include "game/vcr/player.h"
#include "tolvek/ptr.h"

class GClassicVcrDatabase;
struct GClassicVcrEntry;

// All players share one battle and one visualizer, and any window may have taken them over. So whoever computes or
// plays a battle starts from a new player with a visualizer of its own.

/// A new player for the database's host, with a VcrNullVisualizer installed. Throws what createPlayer() throws.
Ptr<VcrPlayer> createQuietPlayer(const GClassicVcrDatabase& database);

/// Sets the database's capabilities, and tells why the player cannot play the battle: an untranslated message, or
/// null if it can.
const char* findPlayProblem(VcrPlayer& player, const GClassicVcrDatabase& database, const GClassicVcrEntry& entry);

/// If the outcome is not known yet, plays the battle to its end with a new player and keeps the outcome. A battle
/// that cannot be played stays unknown.
void computeResult(const GClassicVcrDatabase& database, GClassicVcrEntry& entry);
