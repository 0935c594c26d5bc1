/*
 * Holds the visualizer and the statistics that all players share, and makes the record repairs
 * common to all hosts. A visualizer and the player that installed it point at each other, so both
 * links are made and cut together here. playBattle drives the virtual steps that an engine
 * supplies. Events and announceResult use the visualizer without a null test, so one must be
 * installed before a battle starts.
 */
#include "game/vcr/player.h"

#include "game/limits.h"
#include "tolvek/assert.h"

Ptr<VcrVisualizer> VcrPlayer::visualizer;
VcrStatistic VcrPlayer::statistics[NUM_VCR_SIDES];

namespace {

// Resetting an owner leaves the return value alone, while each other repair makes it true.
// Dropping a bad weapon type also zeroes its count, so the limits below then have nothing to cut.
bool repairSide(VcrRecord& record, int side, int max_beams, int max_launchers)
{
    VcrObject& unit = record.object[side];
    if (unit.owner < 1 || unit.owner > NUM_OWNERS) {
        unit.owner = NUM_OWNERS;
    }

    bool changed = false;
    if (unit.beam_type < 0 || unit.beam_type > NUM_BEAMS) {
        unit.beam_type = 0;
        unit.beam_count = 0;
        changed = true;
    }
    if (unit.torpedo_type < 0 || unit.torpedo_type > NUM_TORPS) {
        unit.torpedo_type = 0;
        record.launchers[side] = 0;
        changed = true;
    }
    if (unit.beam_count > max_beams) {
        unit.beam_count = static_cast<uint8_t>(max_beams);
        changed = true;
    }
    if (record.launchers[side] > max_launchers) {
        record.launchers[side] = static_cast<int16_t>(max_launchers);
        changed = true;
    }
    if (record.mass[side] < 0) {
        record.mass[side] = 0;
        changed = true;
    }
    return changed;
}

} // namespace

VcrPlayer::VcrPlayer()
{
    releaseVisualizer();
}

VcrPlayer::~VcrPlayer()
{
    releaseVisualizer();
}

void VcrPlayer::playBattle(const VcrRecord& record)
{
    // The approach can be skipped only between setup and the first tick.
    initBattle(record);
    playFastForward();
    while (playCycle()) {
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the release drops the pointer it may name
void VcrPlayer::setVisualizer(Ptr<VcrVisualizer> new_visualizer)
{
    // Releasing first also lets the installed visualizer be set again: its player link is cleared,
    // then made anew.
    releaseVisualizer();
    visualizer = new_visualizer;
    if (visualizer) {
        visualizer->player = this;
    }
}

bool VcrPlayer::repairRecord(VcrRecord& record, int max_beams, int max_launchers)
{
    // Both sides are repaired before the results are combined, since a direct || would leave the
    // right side unrepaired whenever the left one changed.
    const bool left_changed = repairSide(record, 0, max_beams, max_launchers);
    const bool right_changed = repairSide(record, 1, max_beams, max_launchers);
    return left_changed || right_changed;
}

void VcrPlayer::initStatistics() const
{
    // The record must be set up by now, because the starting fighter count is read from it.
    // takeFighter can only lower that minimum.
    ASSERT(getTime() == 0);
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        statistics[side] = {.min_fighters = getNumFighters(side), .torpedo_hits = 0, .fights = 1};
    }
}

void VcrPlayer::announceResult(int flags)
{
    result = flags;
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        if (flags & getDestroyedFlag(side)) {
            visualizer->killObject(side);
        }
    }
}

void VcrPlayer::releaseVisualizer()
{
    if (visualizer) {
        visualizer->player = nullptr;
        visualizer = nullptr;
    }
}
