/*
 * Keeps one tally per event for the whole process, not for a battle, so the counts of battles
 * played between two clears add up.
 */
#include "vusk/event-counters.h"

#include "tolvek/format.h"
#include "vusk/battle.h"

namespace {

// Indexed by VuskEvent, so a new event needs its name at the matching place.
constexpr const char* EVENT_NAMES[NUM_VUSK_EVENTS] = {
    "Fighter Intercept A Killed",
    "Fighter Intercept B Killed",
    "Fighter changing target",
    "Fighter picking new base",
    "Fighter retreats after shooting",
    "Fighter waiting for base",
    "Target change in flight",
    "Torp hitting unit",
    "Torp hitting void",
    "Torp missing",
};

std::array<int64_t, NUM_VUSK_EVENTS> counters;

} // namespace

void countVuskEvent(VuskEvent event)
{
    ++counters[event];
}

void clearVuskEventCounters()
{
    counters.fill(0);
}

simple_string VuskBattle::getEventCounters()
{
    simple_string text;
    for (int event = 0; event < NUM_VUSK_EVENTS; ++event) {
        // Events that did not happen are left out, so the text is empty right after a clear.
        if (counters[event] != 0) {
            text += strFormat("%s: %d\n", EVENT_NAMES[event], counters[event]);
        }
    }
    return text;
}
