#pragma once

struct GSimOptions;
struct GSimRunInfo;
struct VcrRecord;

// The left side of a classic fight has an advantage, for which a host may strengthen the right one. These take their
// decisions from the run's series under seed control, and from random_generator otherwise.

/// Whichever of the two the options ask for.
void balanceSides(VcrRecord& record, GSimRunInfo& info, const GSimOptions& options);

/// Between ships: one that is not too light may become 360 kt heavier against a carrier.
void balance360kt(VcrRecord& record, GSimRunInfo& info, const GSimOptions& options);

/// When both sides have bays, the right one may get more bays and fighters.
void balanceMasterAtArms(VcrRecord& record, GSimRunInfo& info, const GSimOptions& options);
