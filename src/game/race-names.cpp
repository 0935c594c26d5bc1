/*
 * Converts between the fixed-width name record of a race file and the table in memory, and expands
 * player placeholders in texts. The record holds the players only and counts them from 0, while
 * the table is indexed by owner, so load and save shift by one. All reads and writes of a name by
 * player number go through getNames, which checks the number. The module hook refills the one
 * global table.
 */
#include "game/race-names.h"

#include "game/directories.h"
#include "game/game-text.h"
#include "util/struct-layout.h"
#include "util/translate.h"

#include <utility>

GRaceNames race_names;

const ModuleHook race_name_hooks[] = {
    {hook_Reset | hook_LoadSpecs, loadRaceNames},
    {},
};

namespace {

struct RaceNameRecord {
    char long_names[NUM_PLAYERS][30];
    char short_names[NUM_PLAYERS][20];
    char adjectives[NUM_PLAYERS][12];
};

} // namespace

template <>
struct RecordLayout<RaceNameRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(RaceNameRecord, long_names),
        STRUCT_FIELD(RaceNameRecord, short_names),
        STRUCT_FIELD(RaceNameRecord, adjectives),
    };
};

void GRaceNames::load(Stream& stream)
{
    RaceNameRecord record{};
    readRecord(stream, record);
    for (int i = 0; i < NUM_PLAYERS; ++i) {
        names.at(i + 1) = {getGameText(record.short_names[i]), getGameText(record.long_names[i]),
                           getGameText(record.adjectives[i])};
    }
    // These two slots have no place in the record: save leaves them out, and a load overwrites
    // whatever the setters put there.
    names.at(0) = {translate("Nobody"), translate("Nobody"), translate("unowned")};
    names.at(NUM_OWNERS) = {translate("Alien Marauders"), translate("The Alien Marauder Alliance"), translate("Alien")};
}

void GRaceNames::save(Stream& stream) const
{
    RaceNameRecord record{};
    for (int i = 0; i < NUM_PLAYERS; ++i) {
        setGameText(record.long_names[i], getLongName(i + 1));
        setGameText(record.short_names[i], getShortName(i + 1));
        setGameText(record.adjectives[i], getAdjectiveName(i + 1));
    }
    writeRecord(stream, record);
}

simple_string GRaceNames::expandRaceNames(const simple_string& text) const
{
    // Gives NUL past the end, so a '%' that ends the text never indexes beyond it.
    const auto peek = [&](size_t position) { return position < text.size() ? text[position] : '\0'; };

    simple_string result;
    for (size_t position = 0; position < text.size();) {
        const char ch = text[position++];
        if (ch != '%') {
            result += ch;
            continue;
        }

        // With an 'x' that is no player, "%x" gives "x" and "%-x" gives "x" too: the marker is
        // dropped and the next round copies the character. "%-%" gives "%".
        const bool adjective = peek(position) == '-';
        if (adjective) {
            ++position;
        }
        if (peek(position) == '%') {
            result += text[position++];
        } else if (const int player = parsePlayerCharacter(peek(position)); isPlayer(player)) {
            result += adjective ? getAdjectiveName(player) : getShortName(player);
            ++position;
        }
    }
    return result;
}

GRaceNames::Names& GRaceNames::getNames(int player)
{
    // Casting const away is sound here, because this overload runs on a non-const object only.
    return const_cast<Names&>(std::as_const(*this).getNames(player));
}

const GRaceNames::Names& GRaceNames::getNames(int player) const
{
    ASSERT(player >= 0 && player <= 12);
    return names.at(player);
}

void loadRaceNames()
{
    race_names.load(*spec_directory->openFile("race.nm", om_Read));
}
