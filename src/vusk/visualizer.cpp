/*
 * Ties a visualizer's lifetime to its registration with the battle, and plays an unwatched battle
 * to its end with one that ignores the events.
 */
#include "vusk/visualizer.h"

#include "tolvek/assert.h"
#include "vusk/battle.h"

VuskVisualizer::VuskVisualizer(VuskBattle& battle) : the_battle(battle)
{
    ASSERT(!the_battle.getVisualizer());
    the_battle.vis = this;
}

VuskVisualizer::~VuskVisualizer()
{
    if (the_battle.getVisualizer() == this) {
        the_battle.detachVisualizer();
    }
}

void playUnwatched(VuskBattle& battle)
{
    // The battle calls its visualizer without a null check, so even an unwatched one needs it, and
    // before init().
    VuskNullVisualizer visualizer(battle);
    battle.init();
    while (!battle.playCycle()) {
    }
}
