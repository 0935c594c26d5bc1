/*
 * Maps score ids to small indexes, in one table for ships and one for planets; a unit's score list
 * uses the same index to store a value with its turn. New kinds go at the end, so an index stays
 * valid until the table is cleared.
 */
#include "game/univ/unit-scores.h"

#include "tolvek/assert.h"

constinit GUnitScoreDefinitions ship_score_definitions;
constinit GUnitScoreDefinitions planet_score_definitions;

GUnitScoreDefinitions::Index GUnitScoreDefinitions::add(const GUnitScoreDefinition& definition)
{
    const Index existing = lookup(definition.score_id);
    if (existing != nil) {
        return existing;
    }
    definitions.push_back(definition);
    return definitions.size() - 1;
}

GUnitScoreDefinitions::Index GUnitScoreDefinitions::lookup(int16_t score_id) const
{
    for (Index i = 0; i < definitions.size(); ++i) {
        if (definitions[i].score_id == score_id) {
            return i;
        }
    }
    return nil;
}

const GUnitScoreDefinition& GUnitScoreDefinitions::get(Index index) const
{
    ASSERT(index < definitions.size());
    return definitions[index];
}

void clearUnitScoreDefinitions()
{
    planet_score_definitions.clear();
    ship_score_definitions.clear();
}

void GUnitScoreList::set(Index index, int16_t value, int16_t turn)
{
    // nil + 1 wraps to 0, so the resize below would leave no entry to write to.
    ASSERT(index != GUnitScoreDefinitions::nil);
    if (index >= entries.size()) {
        entries.resize(index + 1);
    }
    entries[index] = {turn, value};
}

void GUnitScoreList::merge(Index index, int16_t value, int16_t turn)
{
    ASSERT(index != GUnitScoreDefinitions::nil);
    // On equal turns the later call wins.
    if (getTurn(index) <= turn) {
        set(index, value, turn);
    }
}
