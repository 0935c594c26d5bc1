/*
 * Puts a battle's record and outcome into short translated phrases. describeEquipment works from
 * the record as it was before the fight, and falls back on the hull's data when the record shows
 * neither bays nor launchers. describeScore formats what was earned, and appendScoreInfo uses it
 * through describeWinnersScore to extend a sentence it is given. Parts with nothing to tell come
 * back as empty strings, which the callers paste in or test for.
 */
#include "client/vcr/battle-summary.h"

#include "client/widgets/checked-names.h"
#include "game/config.h"
#include "game/game-text.h"
#include "game/race-names.h"
#include "game/ship-list.h"
#include "game/teams.h"
#include "game/vcr/classic-entry.h"
#include "tolvek/format.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr int THOUSANDTHS = 1000;

simple_string describeOwner(int owner)
{
    if (owner == getViewpointPlayer()) {
        return translate("our");
    }
    return strFormat(translate("a %s"), race_names.getAdjectiveName(getShownOwner(owner)));
}

simple_string describeType(const GClassicVcrEntry& entry, int side)
{
    if (entry.before.isPlanet(side)) {
        return translate("planet");
    }
    return getHullShortName(entry.hull[side]);
}

simple_string describeCondition(const VcrRecord& record, int side)
{
    const VcrObject& unit = record.object[side];
    // A shield below zero is shown as 0%.
    simple_string text = strFormat(translate("%d%% shield (%d kt), %d %% damaged"),
                                   std::max<int>(record.shield[side], 0), record.mass[side], unit.damage);
    if (!record.isPlanet(side)) {
        text += strFormat(translate(", %d %1{crewman%|crewmen%}"), unit.crew);
    }
    return text;
}

/// The side has bays or launchers.
simple_string describeSecondaryWeapons(const VcrRecord& record, int side)
{
    const VcrObject& unit = record.object[side];
    // Launchers decide the wording: without them the bays are described, with both the torpedoes
    // and fighters share one phrase, and with launchers alone their number is given too.
    if (record.launchers[side] <= 0) {
        return strFormat(translate("%d fighter bay%!1{s%} with %d fighter%!1{s%}"), unit.bays, record.fighters[side]);
    }
    const simple_string torpedo = getLauncherName(unit.torpedo_type);
    if (unit.bays > 0) {
        return strFormat(translate("%d %1{%s%|%ss%} and %d %1{fighter%|fighters%}"), record.torpedoes[side], torpedo,
                         record.fighters[side]);
    }
    return strFormat(translate("%d × %1{%s launcher%|%s launchers%} with %d torp%!1{s%}"), record.launchers[side],
                     torpedo, record.torpedoes[side]);
}

simple_string describeLoad(const char* format, int amount)
{
    // An empty result lets the phrase around it close up, which is why the formats passed in end
    // with a space: "(3 fighter bays with 20 fighters not used)", but "(3 fighter bays not used)"
    // for an amount of 0.
    return amount != 0 ? strFormat(format, amount) : simple_string();
}

simple_string describeUnusedBays(const VcrRecord& record, int side, const GHull& hull)
{
    return strFormat(translate("(%d fighter bay%!1{s%} %snot used)"), hull.getNumBays(),
                     describeLoad(translate("with %d fighter%!1{s%} "), record.fighters[side]));
}

simple_string describeUnusedLaunchers(const VcrRecord& record, int side, const GHull& hull)
{
    const int type = record.object[side].torpedo_type;
    // Type 0 names no launcher, so the general word stands in for it.
    const simple_string launchers =
        type != 0 ? strFormat(translate("%d %s%!1{s%}"), hull.getMaxLaunchers(), getLauncherName(type))
                  : strFormat(translate("%d torpedo launcher%!1{s%}"), hull.getMaxLaunchers());
    return strFormat(translate("(up to %s %snot used)"), launchers,
                     describeLoad(translate("with %d torp%!1{s%} "), record.torpedoes[side]));
}

// Takes whole build points. 5 and 7 give "5..7 BP", 5 and 5 give "5 BP", 0 and 3 give "≤3 BP", and
// 0 and 0 give an empty string.
simple_string describeBuildPoints(int64_t least, int64_t most)
{
    if (least > 0) {
        return least == most ? strFormat("%d BP", least) : strFormat("%d..%d BP", least, most);
    }
    return most > 0 ? strFormat("≤%d BP", most) : simple_string();
}

simple_string describeWinnersScore(const GClassicVcrEntry& entry)
{
    VcrScore score;
    for (int loser = 0; loser < NUM_VCR_SIDES; ++loser) {
        // This compares the whole result, so one that combines several outcomes matches neither
        // side and the score stays as constructed.
        if (entry.result == getDestroyedFlag(loser) || entry.result == getCapturedFlag(loser)) {
            entry.addScore(score, getOtherSide(loser));
        }
    }
    return describeScore(score);
}

} // namespace

simple_string describeUnit(const GClassicVcrEntry& entry, int side, bool with_experience)
{
    const VcrObject& unit = entry.before.object[side];
    simple_string type = describeType(entry, side);
    if (with_experience) {
        type = getExperienceLevelName(unit.experience_level) + " " + type;
    }
    return strFormat("%s (Id #%d, %s %s)", getGameText(unit.name), unit.id, describeOwner(unit.owner), type);
}

std::vector<VcrSummaryLine> describeEquipment(const GClassicVcrEntry& entry, int side)
{
    const VcrRecord& record = entry.before;
    const VcrObject& unit = record.object[side];
    // This may be null for a hull that is not found; the lines about unused weapons are then left
    // out.
    const GHull* hull = findHull(entry.hull[side]);

    std::vector<VcrSummaryLine> lines = {{describeCondition(record, side)}};
    if (unit.beam_count != 0) {
        lines.push_back({strFormat("%d × %s", int{unit.beam_count}, getBeamName(unit.beam_type))});
    }
    // Weapons in the record take precedence over the hull's. Of the unused ones a single line is
    // given, and bays go before launchers.
    if (unit.bays > 0 || record.launchers[side] > 0) {
        lines.push_back({describeSecondaryWeapons(record, side)});
    } else if (hull != nullptr && hull->getNumBays() > 0) {
        lines.push_back({describeUnusedBays(record, side, *hull), true});
    } else if (hull != nullptr && hull->getMaxLaunchers() > 0) {
        lines.push_back({describeUnusedLaunchers(record, side, *hull), true});
    }
    return lines;
}

simple_string describeScore(const VcrScore& score)
{
    // The division drops fractions: 5900 thousandths count as 5 BP, and a maximum of 999 as
    // nothing.
    simple_string text = describeBuildPoints(score.bp_min / THOUSANDTHS, score.bp_max / THOUSANDTHS);
    if (score.experience > 0) {
        // The comma is needed only if build points stand before it.
        text += strFormat(text.empty() ? "%d EP" : ", %d EP", score.experience);
    }
    return text;
}

void appendScoreInfo(const GClassicVcrEntry& entry, simple_string& text)
{
    const simple_string score = describeWinnersScore(entry);
    if (!score.empty()) {
        const bool has_full_stop = text.view().ends_with('.');
        // The score goes in front of a closing full stop, so "It was destroyed." becomes "It was
        // destroyed (5 BP)."
        text.insert(text.size() - (has_full_stop ? 1 : 0), strFormat(" (%s)", score));
    }
}
