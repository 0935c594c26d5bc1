#pragma once

/// What the engine counts for VuskBattle::getEventCounters, in the alphabetical order of the events' names.
enum VuskEvent {
    ve_InterceptAKilled,
    ve_InterceptBKilled,
    ve_FighterChangesTarget,
    ve_FighterPicksNewBase,
    ve_FighterRetreats,
    ve_FighterWaits,
    ve_TargetChange,
    ve_TorpedoHitsUnit,
    ve_TorpedoHitsVoid,
    ve_TorpedoMisses,
    NUM_VUSK_EVENTS
};

void countVuskEvent(VuskEvent event);
void clearVuskEventCounters();
