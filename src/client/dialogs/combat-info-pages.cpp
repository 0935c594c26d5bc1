/*
 * Writes the details of one side of a battle as a table, including facts that the record does not
 * hold. guessEngineType() and derivePlanetEquipment() work backwards: they try each candidate and
 * keep those whose formulas give the recorded values. The two render functions show the recorded
 * values beside these findings, and say so when the findings are ambiguous or contradictory. The
 * results depend on the host configuration, which has to be the one the battle was fought with.
 */
#include "client/dialogs/combat-info-pages.h"

#include "client/widgets/checked-names.h"
#include "game/config.h"
#include "game/ship-list.h"
#include "game/sim/planet-formulas.h"
#include "game/vcr/classic-entry.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/rich-document.h"
#include "ui/skin.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <algorithm>
#include <initializer_list>

namespace {

/// Race 1 takes this off its ships' combat mass.
constexpr int RACE_1_MASS_BONUS = 50;
/// A carrier of some hosts has this much extra combat mass.
constexpr int CARRIER_MASS_BONUS = 360;
constexpr int CARRIER_LEAST_MASS = 500;
constexpr int UNIT_COLUMN_WIDTH = 16; ///< In "m".
constexpr int MAX_PLANET_DEFENSE = 10000;
constexpr int MAX_STANDARD_BEAMS = 10;

int getLabelWidth(std::initializer_list<const char*> labels)
{
    int width = 0;
    for (const char* label : labels) {
        // The translated text is measured, so the value columns fit in any language.
        width = std::max(width, font_table[font_Normal]->getTextWidth(translate(label)));
    }
    return width;
}

/// Starts the next line of a table with its label.
void startLine(RichDocument& doc, const char* label)
{
    doc.addNewline();
    doc.add(translate(label));
}

int getEngineShieldRate(const VcrRecord& record, int side)
{
    const VcrObject& unit = record.object[side];
    int rate = 0;
    // The basic bonus needs its option, and in a battle against a planet a second one too. The
    // bonus for experience is added independently of both.
    if (config.AllowEngineShieldBonus() != 0
        && (!record.isPlanetBattle() || config.AllowESBonusAgainstPlanets() != 0)) {
        rate = config.EngineShieldBonusRate(unit.owner);
    }
    if (config.NumExperienceLevels() > 0 && unit.experience_level != 0) {
        rate += config.EModEngineShieldBonusRate(unit.experience_level);
    }
    return rate;
}

/// "3 × Name", or "none".
simple_string describeWeapons(int count, const simple_string& name)
{
    return count != 0 ? simple_string(strFormat("%d × %s", count, name)) : simple_string(translate("none"));
}

} // namespace

void ValueRange::include(int value)
{
    // The first value sets both ends. Values between the ends need not have been included: after 3
    // and 9 the range is 3 to 9.
    if (empty()) {
        min = max = value;
    } else {
        min = std::min(min, value);
        max = std::max(max, value);
    }
}

int guessEngineType(const VcrRecord& record, int side, int hull_id)
{
    const GHull* hull = findHull(hull_id);
    if (hull == nullptr) {
        return 0;
    }
    const VcrObject& unit = record.object[side];
    const int rate = getEngineShieldRate(record, side);
    // What the combat mass has beyond the hull must come from the engines' shield bonus, apart
    // from the fixed bonuses handled here.
    int excess = record.mass[side] - hull->getMass();
    if (getPlayerRace(unit.owner) == 1) {
        excess -= RACE_1_MASS_BONUS;
    }
    // Whether the carrier bonus was applied can't be seen from the record, so for such ships the
    // loop accepts a rest of 0 as well as of CARRIER_MASS_BONUS.
    const bool carrier = record.mass[side] > CARRIER_LEAST_MASS && unit.bays > 0;

    int found = 0;
    for (int type = 1; type <= NUM_ENGINES; ++type) {
        const GEngine* engine = findEngine(type);
        if (engine == nullptr) {
            continue;
        }
        // The bonus is a percentage of the engine's price in money. At a rate of 50, an engine
        // that costs 300 adds 150, so a hull of 200 with a recorded mass of 350 leaves a rest of 0
        // and matches. The product is computed in 64 bits so that it can't overflow.
        const int64_t bonus = int64_t{rate} * engine->getCost().get(el_Money) / 100;
        const int64_t rest = excess - bonus;
        if (rest == 0 || (carrier && rest == CARRIER_MASS_BONUS)) {
            // A second match makes the answer ambiguous, and 0 means unknown. This is also what
            // happens at rate 0 when several engines exist, because they all leave the same rest.
            if (found != 0) {
                return 0;
            }
            found = type;
        }
    }
    return found;
}

bool derivePlanetEquipment(PlanetEquipment& result, const GClassicVcrEntry& entry, int side)
{
    const VcrRecord& record = entry.before;
    const VcrObject& unit = record.object[side];
    const int fighters = record.fighters[side];
    // What remains is the defense of the planet plus that of its starbase, if there is one. The
    // record has just the sum.
    const int mass = record.mass[side] - PLANET_BASE_MASS;
    if (mass < 0) {
        return false;
    }
    // Beyond the usual ten beams the count tells nothing.
    const int beams = getPlanetBeams(mass, true);
    if (beams <= MAX_STANDARD_BEAMS && unit.beam_count != beams) {
        return false;
    }
    // A planet alone has the beam type and fighters that follow from the whole mass, and as many
    // bays as fighters. This is tested first, so a unit that could be read both ways is reported
    // without a base.
    if (unit.beam_type == getPlanetWeaponType(mass) && unit.bays == fighters && fighters == getPlanetFighters(mass)) {
        result.has_base = false;
        result.beam_tech_flags = 0;
        result.defense = {mass, mass};
        result.base_defense = {0, 0};
        result.base_fighters = {0, 0};
        return true;
    }

    result.has_base = true;
    result.beam_tech_flags = 0;
    const int most_on_base = config.MaximumDefenseOnBase(unit.owner);
    const int most_fighters = config.MaximumFightersOnBase(unit.owner);
    // Tries each way to split the mass. With a mass of 100 and at most 60 on the base, the
    // planet's part goes from 100 down to 40. The ranges are widened and not reset here, so the
    // caller has to pass them in empty.
    for (int base_defense = 0; base_defense <= mass && base_defense <= most_on_base; ++base_defense) {
        const int defense = mass - base_defense;
        const int own_type = getPlanetWeaponType(defense);
        const int own_fighters = getPlanetFighters(defense);
        // A base can improve the planet's beams and add bays and fighters, but not reduce them.
        // The fighters that the planet does not account for must fit on the base.
        const bool fits = unit.beam_type >= own_type && own_fighters <= fighters
                          && (unit.bays == own_fighters || unit.bays == own_fighters + STARBASE_BAYS)
                          && fighters - own_fighters <= most_fighters;
        if (fits) {
            // Bit 1: the beams are better than the planet's own, so their type is the base's tech
            // level. Bit 2: the planet's own type suffices, so the base has that level or a lower
            // one. Different splits can set both.
            result.beam_tech_flags |= unit.beam_type > own_type ? 1 : 2;
            result.defense.include(defense);
            result.base_defense.include(base_defense);
            result.base_fighters.include(fighters - own_fighters);
        }
    }
    // True even if no split fits. The ranges are then still empty, and formatValueRange() turns
    // them into "impossible".
    return true;
}

simple_string formatValueRange(ValueRange& range, int lo, int hi)
{
    // This clips the caller's range in place, which can make it empty.
    range.min = std::max(range.min, lo);
    range.max = std::min(range.max, hi);
    if (range.empty()) {
        return translate("impossible");
    }
    if (range.min == range.max) {
        return formatNumber(range.min);
    }
    // A bound at the limit tells nothing and is dropped. With limits 0 and 60, 20 to 60 becomes "≥
    // 20" and 0 to 40 becomes "≤ 40", while 20 to 40 and the full 0 to 60 are written with both
    // ends.
    if (range.max == hi && range.min != lo) {
        return strFormat("≥ %d", range.min);
    }
    if (range.min == lo && range.max != hi) {
        return strFormat("≤ %d", range.max);
    }
    return strFormat("%d ... %d", range.min, range.max);
}

void renderShipInfo(RichDocument& doc, const GClassicVcrEntry& entry, int side, int hull_id)
{
    const VcrRecord& record = entry.before;
    const VcrObject& unit = record.object[side];
    // Without a known hull the second column is left out and the engine is shown as unknown.
    const GHull* hull = hull_id > 0 ? findHull(hull_id) : nullptr;
    const int unit_x =
        getLabelWidth({"Primary:", "Secondary:", "Tech level:", "Mass:", "Cargo:", "Fuel:", "Engines:", "Crew:"})
        + em(1);
    const int hull_x = unit_x + em(UNIT_COLUMN_WIDTH);
    const auto addHull = [&](const simple_string& text) {
        if (hull != nullptr) {
            doc.addAt(hull_x, text);
        }
    };
    const auto kt = [](int mass) { return simple_string(strFormat("%d kt", mass)); };

    doc.addAt(unit_x, RichText(translate("Ship")).withStyle(sty_Underline));
    if (hull != nullptr) {
        doc.addAt(hull_x, RichText(translate("Hull (max)")).withStyle(sty_Underline));
    }

    startLine(doc, "Primary:");
    doc.addAt(unit_x, describeWeapons(unit.beam_count, getBeamName(unit.beam_type)));
    // addHull() tests the hull as well, but its argument is evaluated before the call and uses the
    // pointer, so the test is needed here too.
    if (hull != nullptr) {
        addHull(hull->getMaxBeams() > 0 ? simple_string(strFormat(translate("%d beam%!1{s%}"), hull->getMaxBeams()))
                                        : simple_string(translate("none")));
    }

    startLine(doc, "Secondary:");
    // Bays take precedence: a unit that has them is shown with fighters, whatever its launcher
    // count. A negative launcher count is shown as "none".
    if (unit.bays > 0) {
        doc.addAt(unit_x, strFormat(translate("%d fighter bay%!1{s%}"), int{unit.bays}));
    } else {
        doc.addAt(unit_x,
                  describeWeapons(std::max<int>(record.launchers[side], 0), getLauncherName(unit.torpedo_type)));
    }
    if (hull != nullptr) {
        if (hull->getNumBays() > 0) {
            addHull(strFormat(translate("%d fighter bay%!1{s%}"), hull->getNumBays()));
        } else if (hull->getMaxLaunchers() > 0) {
            addHull(strFormat(translate("%d launcher%!1{s%}"), hull->getMaxLaunchers()));
        } else {
            addHull(translate("none"));
        }
    }

    // The ammunition has a line of its own, which stays empty when there is none.
    doc.addNewline();
    if (unit.bays > 0) {
        doc.addAt(unit_x, strFormat(translate("%d fighter%!1{s%}"), int{record.fighters[side]}));
    } else if (record.launchers[side] > 0) {
        doc.addAt(unit_x, strFormat(translate("%d torpedo%!1{es%}"), int{record.torpedoes[side]}));
    }

    startLine(doc, "Crew:");
    doc.addAt(unit_x, formatNumber(unit.crew));
    if (hull != nullptr) {
        addHull(formatNumber(hull->getMaxCrew()));
    }

    startLine(doc, "Tech level:");
    if (hull != nullptr) {
        addHull(formatNumber(hull->getTechLevel()));
    }

    startLine(doc, "Mass:");
    doc.addAt(unit_x, kt(record.mass[side]));
    if (hull != nullptr) {
        addHull(kt(hull->getMass()));
    }

    startLine(doc, "Cargo:");
    if (hull != nullptr) {
        addHull(kt(hull->getMaxCargo()));
    }

    startLine(doc, "Fuel:");
    if (hull != nullptr) {
        addHull(kt(hull->getMaxFuel()));
    }

    startLine(doc, "Engines:");
    const int engine = guessEngineType(record, side, hull_id);
    // Type 0 is no engine, so it must not reach getEngine().
    doc.addAt(unit_x, engine != 0 ? getEngine(engine).getName() : simple_string(translate("unknown")));
    if (hull != nullptr) {
        addHull(formatNumber(hull->getNumEngines()));
    }
    doc.addNewline();
}

void renderPlanetInfo(RichDocument& doc, const GClassicVcrEntry& entry, int side)
{
    const VcrRecord& record = entry.before;
    const VcrObject& unit = record.object[side];
    // Leaves room for the margin of em(2) that the derived lines get below, and a gap of one more.
    const int value_x = em(3)
                        + getLabelWidth({"Combat Mass:", "Starbase:", "Planetary Defense:", "Starbase Defense:",
                                         "Starbase Fighters:", "Beam Tech:"});
    const auto addLine = [&](const char* label, const simple_string& value) {
        doc.add(translate(label));
        doc.addAt(value_x, value);
        doc.addNewline();
    };

    doc.add(translate("Combat Mass:"));
    doc.addAt(value_x, strFormat(translate("%d kt"), int{record.mass[side]}));
    doc.addParagraph();
    // A planet at or below the base mass has no defense to split, so nothing is derived for it.
    if (record.mass[side] - PLANET_BASE_MASS <= 0) {
        doc.add(translate("This planet is unarmed."));
        return;
    }
    doc.add(translate("Derived Information:"));
    doc.addNewline();
    doc.setLeftMargin(em(2));

    PlanetEquipment equipment;
    if (!derivePlanetEquipment(equipment, entry, side)) {
        doc.add(RichText(skin_Red, translate("Formula error.")));
        return;
    }
    addLine("Starbase:", translate(equipment.has_base ? "yes" : "no"));
    addLine("Planetary Defense:", formatValueRange(equipment.defense, 0, MAX_PLANET_DEFENSE));
    if (!equipment.has_base) {
        return;
    }
    // The limits are those of the loop in derivePlanetEquipment(), so "≥" and "≤" appear when the
    // search stopped at just one of them.
    addLine("Starbase Defense:", formatValueRange(equipment.base_defense, 0, config.MaximumDefenseOnBase(unit.owner)));
    addLine("Starbase Fighters:",
            formatValueRange(equipment.base_fighters, 0, config.MaximumFightersOnBase(unit.owner)));
    simple_string tech;
    // For beam type 5, flag 1 alone gives "5" and flag 2 alone "≤ 5". With both, or with neither
    // because no split fitted, the level is unknown.
    if (equipment.beam_tech_flags == 1) {
        tech = formatNumber(unit.beam_type);
    } else if (equipment.beam_tech_flags == 2) {
        tech = strFormat("≤ %d", int{unit.beam_type});
    } else {
        tech = translate("unknown");
    }
    addLine("Beam Tech:", tech);
}
