#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// The score id under which a unit's experience level is kept.
inline constexpr int16_t EXPERIENCE_LEVEL_SCORE_ID = 1;

/// A kind of number that the game attaches to single ships or planets.
struct GUnitScoreDefinition {
    char name[50] = {};
    int16_t score_id = 0;
    int16_t param16 = 0; ///< Carried along, not interpreted.
};

/// The kinds of unit scores that exist. An index into it also selects an entry of a GUnitScoreList.
class GUnitScoreDefinitions {
public:
    using Index = size_t;

    /// No such kind.
    static constexpr Index nil = static_cast<Index>(-1);

    /// Gives the index of the definition's score id. Of two definitions with one id, the first stays.
    Index add(const GUnitScoreDefinition& definition);

    /// nil when there is none.
    Index lookup(int16_t score_id) const;

    const GUnitScoreDefinition& get(Index index) const;
    size_t size() const { return definitions.size(); }
    void clear() { definitions.clear(); }

private:
    std::vector<GUnitScoreDefinition> definitions;
};

extern GUnitScoreDefinitions ship_score_definitions;
extern GUnitScoreDefinitions planet_score_definitions;

/// Empties both tables.
void clearUnitScoreDefinitions();

/// The scores of one unit, each with the turn in which it was learned.
class GUnitScoreList {
public:
    using Index = GUnitScoreDefinitions::Index;

    /// The index must not be nil.
    void set(Index index, int16_t value, int16_t turn);

    /// Like set, unless the stored value is newer.
    void merge(Index index, int16_t value, int16_t turn);

    /// 0 for a score that was never set, and for nil.
    int getTurn(Index index) const { return getEntry(index).turn; }

    /// -1 for a score that was never set, and for nil.
    int getValue(Index index) const { return getEntry(index).value; }

private:
    struct Entry {
        int16_t turn = 0;
        int16_t value = -1;
    };

    Entry getEntry(Index index) const { return index < entries.size() ? entries[index] : Entry(); }

    std::vector<Entry> entries;
};
