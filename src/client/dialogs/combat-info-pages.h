#pragma once

#include "tolvek/string.h"

class RichDocument;
struct GClassicVcrEntry;
struct VcrRecord;

// What the "Combat Information" dialog reads from a record about a unit.

/// The values that fit what was recorded. A fresh one is empty.
struct ValueRange {
    int min = 1;
    int max = 0;

    bool empty() const { return min > max; }
    void include(int value);
};

/// The equipment of a planet that gives it the recorded combat values.
struct PlanetEquipment {
    bool has_base = false;
    /// 1: a starbase's tech level equal to the beam type fits; 2: the planet's own beams already reach it, so the
    /// starbase's tech level is at most that.
    int beam_tech_flags = 0;
    ValueRange defense;
    ValueRange base_defense;
    ValueRange base_fighters;
};

/// The only engine 1..NUM_ENGINES that explains the side's combat mass with that hull; 0 if none or several do.
int guessEngineType(const VcrRecord& record, int side, int hull_id);

/// False if the planet's values fit no formula. With a starbase it succeeds even when no division of the defense fits;
/// the ranges stay empty then.
bool derivePlanetEquipment(PlanetEquipment& result, const GClassicVcrEntry& entry, int side);

/// "5", "≥ 3", "≤ 40", "3 ... 40" or "impossible". The range is first cut to lo..hi, in place.
simple_string formatValueRange(ValueRange& range, int lo, int hi);

/// The ship's armament beside what the hull could carry; a hull of 0 leaves that column empty.
void renderShipInfo(RichDocument& doc, const GClassicVcrEntry& entry, int side, int hull_id);

/// The planet's defense and starbase, as far as its combat values tell.
void renderPlanetInfo(RichDocument& doc, const GClassicVcrEntry& entry, int side);
