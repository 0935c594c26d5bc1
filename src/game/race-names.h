#pragma once

#include "game/player-set.h"
#include "tolvek/string.h"
#include "util/module-hook.h"

class Stream;

/// The names of the slots 0..NUM_OWNERS; any other slot is an internal error. They are empty until a load.
class GRaceNames {
public:
    GRaceNames() = default;
    explicit GRaceNames(Stream& stream) { load(stream); }

    /// Reads a "race.nm" and gives nobody and the Alien Marauders their built-in names. A file that is too short
    /// raises FileTooShortException and changes nothing.
    void load(Stream& stream);
    void save(Stream& stream) const;

    const simple_string& getShortName(int player) const { return getNames(player).short_name; }
    const simple_string& getLongName(int player) const { return getNames(player).long_name; }
    const simple_string& getAdjectiveName(int player) const { return getNames(player).adjective; }

    void setShortName(int player, const simple_string& name) { getNames(player).short_name = name; }
    void setLongName(int player, const simple_string& name) { getNames(player).long_name = name; }
    void setAdjectiveName(int player, const simple_string& name) { getNames(player).adjective = name; }

    /// Replaces "%3" by the short name of player 3, "%-3" by the adjective, and "%%" by "%".
    simple_string expandRaceNames(const simple_string& text) const;

private:
    struct Names {
        simple_string short_name;
        simple_string long_name;
        simple_string adjective;
    };

    Names& getNames(int player);
    const Names& getNames(int player) const;

    PerPlayerArray<Names> names;
};

/// The names of the current game.
extern GRaceNames race_names;

/// Reads race_names from "race.nm" of spec_directory, which is required.
void loadRaceNames();

extern const ModuleHook race_name_hooks[];
