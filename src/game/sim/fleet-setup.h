#pragma once

#include <vector>

class GSimObject;
class GSimState;
class VuskBattle;
struct GSimOptions;

/// Fills an empty battle with those units of the set-up that somebody attacks, ready to be played. Gives the unit
/// behind each of the battle's, by index; if there are none, there is no battle. It draws from random_generator.
std::vector<GSimObject*> setUpFleetBattle(VuskBattle& battle, GSimState& state, const GSimOptions& options);
