#pragma once

#include <cstdint>

class BattleProgressSignal;
class GSimState;
class VuskBattle;
struct GSimOptions;
struct GSimRunInfo;
struct VuskShip;

/// The run of the mode sm_Vusk: all units in one fleet battle, or none if nobody attacks. The battle that it leaves in
/// the run info has been played to its end and has its ending statuses, so it can be saved as a recording.
void runVuskSimulation(GSimState& state, const GSimOptions& options, GSimRunInfo& info, BattleProgressSignal& progress);

/// A unit's `ending_status`, once its battle has ended. It may draw from the battle's random numbers.
int16_t findEndingStatus(VuskBattle& battle, const VuskShip& unit);
