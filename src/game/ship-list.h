#pragma once

#include "game/components.h"
#include "game/hull.h"
#include "game/limits.h"
#include "tolvek/owning-ptr-vector.h"
#include "util/module-hook.h"

// The ship list of the current game. A component's id is its index plus one. Every load deletes the components, so
// no reference to one may be kept across it.

extern OwningPtrVector<GBeam> beam_spec;
extern OwningPtrVector<GTorpLauncher> torp_spec;
extern OwningPtrVector<GEngine> engine_spec;
extern OwningPtrVector<GHull> hull_spec;
extern GTruehullRecord truehull;

/// Hull ids run from 1 to this.
int getNumHulls();

// For ids that are known to be good. One that the list does not hold is an internal error.

GBeam& getBeam(int bid);
GTorpLauncher& getTorpLauncher(int tid);
GEngine& getEngine(int eid);
GHull& getHull(int hid);

// For ids that came from a file. They give null for one that the list does not hold.

const GBeam* findBeam(int bid);
const GTorpLauncher* findTorpLauncher(int tid);
const GEngine* findEngine(int eid);
const GHull* findHull(int hid);

/// The hull that a player can build in a slot 1..NUM_HULLS_PER_PLAYER, or 0. The list holds that hull, even after
/// a load that failed.
int getTruehull(int pid, int slot);

/// The first slot in which a player can build a hull, or 0.
int getTruehullSlot(int pid, int hid);

/// Calls GHull::resetFunctions on every hull.
void resetHullFunctions();

/// Reads the short names and all components from spec_directory. A file that is missing, too short or invalid raises
/// a FileProblemException; what was read until then stays.
void loadShipList();

void loadBeams();
void loadTorpedoes();
void loadEngines();

/// Reads the hulls, who can build them, and their functions.
void loadHulls();

extern const ModuleHook ship_list_hooks[];
