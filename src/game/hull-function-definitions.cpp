/*
 * Keeps the catalogue of hull functions and translates between function ids, definitions with
 * levels, and host ids. load() fills in the basic functions and default assignments through a
 * GHullFunctionReader, while combinations with restricted levels are added on demand by
 * getFunctionIdFromDefinition(). The id of a combination is its position in a vector that only
 * grows until clear(), so an id keeps its meaning that long. The grants that follow from the host
 * configuration are worked out on each call and not stored.
 */
#include "game/hull-function-definitions.h"

#include "game/config.h"
#include "game/hull-function-definition-reader.h"
#include "game/hull.h"
#include "game/race.h"
#include "game/spec-file.h"
#include "util/string-utils.h"

#include <algorithm>

GHullFunctionDefinitions hullfunc_definitions;

namespace {

PlayerSet getPlayersOfRaceIf(bool granted, GRace race)
{
    return granted ? getPlayersOfRace(race) : PlayerSet();
}

} // namespace

void GBasicHullFunction::addToExplanation(const simple_string& line)
{
    // Line feeds go between the lines and not behind the last one; text that already ends with one
    // gets no second.
    if (!explanation.empty() && !explanation.ends_with('\n')) {
        explanation += "\n";
    }
    explanation += line;
}

void GHullFunctionDefinitions::clear()
{
    basic_functions.clear();
    // The ids from FIRST_CUSTOM_ID on are positions in this vector, so those handed out earlier
    // lose their meaning here.
    custom_combinations.clear();
    default_assignments.clear();
}

void GHullFunctionDefinitions::load()
{
    clear();

    // The first definition stays, so the user's file comes first.
    GHullFunctionReader reader(*this);
    parseSpecFile(reader, "hullfunc.usr");
    parseSpecFile(reader, "hullfunc.zv");
}

GBasicHullFunction& GHullFunctionDefinitions::addBasicFunction(int id, const simple_string& name)
{
    // The vector holds pointers, so the object stays where it is when more are added. The reader
    // depends on that, as it keeps the address of its current definition.
    return *basic_functions.pushBackNew(new GBasicHullFunction(id, name));
}

const GBasicHullFunction* GHullFunctionDefinitions::getBasicFunctionById(int id) const
{
    for (const GBasicHullFunction* function : basic_functions) {
        if (function->getId() == id) {
            return function;
        }
    }
    return nullptr;
}

const GBasicHullFunction* GHullFunctionDefinitions::getBasicFunctionByName(const simple_string& name,
                                                                           bool allow_prefix) const
{
    // A name that merely begins so is remembered while the search goes on, because an equal one
    // further down has precedence: with "Towing" before "Tow", "tow" finds the second.
    const GBasicHullFunction* first_prefixed = nullptr;
    for (const GBasicHullFunction* function : basic_functions) {
        if (strCaseCompare(function->getName(), name) == 0) {
            return function;
        }
        if (allow_prefix && first_prefixed == nullptr
            && strCaseCompare(function->getName().substr(0, name.size()), name) == 0) {
            first_prefixed = function;
        }
    }
    return first_prefixed;
}

// Follows the links from `have` until it meets `wanted`. If 5 implies 6 and 6 implies 7, then
// implies(7, 5) is true after two links and implies(5, 7) is false. Each function implies itself,
// even without an entry.
bool GHullFunctionDefinitions::implies(int wanted, int have) const
{
    // A chain with more links than there are definitions runs in a circle.
    for (size_t links = 0; have != wanted; ++links) {
        const GBasicHullFunction* function = getBasicFunctionById(have);
        if (function == nullptr || function->getImpliedFunction() == hf_None || links == basic_functions.size()) {
            return false;
        }
        have = function->getImpliedFunction();
    }
    return true;
}

void GHullFunctionDefinitions::addDefaultAssignment(int hull_id, int function)
{
    default_assignments.push_back({hull_id, function});
}

void GHullFunctionDefinitions::applyDefaultAssignments(OwningPtrVector<GHull>& hulls) const
{
    for (const auto& [hull_id, function] : default_assignments) {
        // Assignments are stored without regard to the ship list, so those for hulls beyond its
        // end are passed over here. Hull ids start at 1, positions at 0.
        if (hull_id > 0 && static_cast<size_t>(hull_id) <= hulls.size()) {
            hulls[hull_id - 1]->changeFunction(function, HULLFUNC_ALL_PLAYERS, PlayerSet(), true);
        }
    }
}

int GHullFunctionDefinitions::getFunctionIdFromDefinition(const GHullFunction& definition)
{
    if (definition.getLevels() == ALL_LEVELS) {
        return definition.getBasicFunctionId();
    }

    // Only function and levels are compared, so players and kind have no influence on the id.
    auto known = std::find_if(custom_combinations.begin(), custom_combinations.end(),
                              [&](const GHullFunction& combination) { return combination.isSame(definition); });
    if (known == custom_combinations.end()) {
        // `known` is the end here, so this appends and leaves the earlier ids alone. The iterator
        // has to be renewed, as the insertion may move the elements.
        known = custom_combinations.insert(known, definition);
    } else if (known->getHostId() < 0 && definition.getHostId() >= 0) {
        // A host id that was unknown is filled in later, but one that is already there is not
        // replaced.
        known->setHostId(definition.getHostId());
    }
    // The third combination, at position 2, has the id 100001.
    return FIRST_CUSTOM_ID + static_cast<int>(known - custom_combinations.begin());
}

bool GHullFunctionDefinitions::getFunctionDefinition(int id, GHullFunction& out) const
{
    if (id >= FIRST_CUSTOM_ID && static_cast<size_t>(id - FIRST_CUSTOM_ID) < custom_combinations.size()) {
        out = custom_combinations[id - FIRST_CUSTOM_ID];
    } else {
        // An id past the last combination is treated as a basic function, and a negative one gives
        // hf_None, so `out` is set in every case.
        out = GHullFunction(id >= 0 ? id : hf_None);
    }
    return id >= 0;
}

int GHullFunctionDefinitions::getFunctionIdFromHostId(int host_id) const
{
    for (size_t i = 0; i < custom_combinations.size(); ++i) {
        if (custom_combinations[i].getHostId() == host_id) {
            return FIRST_CUSTOM_ID + static_cast<int>(i);
        }
    }
    // A number that belongs to no combination is passed through as the id of a basic function.
    return host_id;
}

PlayerSet GHullFunctionDefinitions::getPlayersForImpliedFunction(int id, const GHull& hull) const
{
    switch (id) {
    case hf_Tow:
        // A hull with more than one engine can tow whatever the configuration says.
        return config.AllowOneEngineTowing() != 0 || hull.getNumEngines() > 1 ? HULLFUNC_ALL_PLAYERS : PlayerSet();
    case hf_PlanetImmunity:
        // These options say that planets do attack, so the immunity comes from their being off,
        // while the other options here grant something by being on.
        return getPlayersOfRaceIf(config.PlanetsAttackKlingons() == 0, race_Klingon)
               + getPlayersOfRaceIf(config.PlanetsAttackRebels() == 0, race_Rebel);
    case hf_Boarding:
        return getPlayersOfRaceIf(config.AllowPrivateerTowCapture() != 0, race_Privateer)
               + getPlayersOfRaceIf(config.AllowCrystalTowCapture() != 0, race_Crystal);
    case hf_AntiCloakImmunity:
        return getPlayersWithOption(config.AntiCloakImmunity);
    case hf_FullWeaponry:
        return getPlayersOfRaceIf(config.AllowFedCombatBonus() != 0, race_Fed);
    default:
        return {};
    }
}
