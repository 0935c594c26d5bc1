#pragma once

#include "game/config-option.h"
#include "game/cost.h"
#include "game/limits.h"
#include "game/player-set.h"

/// One value for each player 1..11. Every other number reads player 11's.
using ConfigPlayerOption = ConfigIntArrayOption<NUM_PLAYERS>;

/// One value for each experience level 1..10; getExperienceModifier also knows about level 0.
using ConfigLevelOption = ConfigIntArrayOption<MAX_EXPERIENCE_LEVEL>;

/// One cost for each player, written as a comma-separated list of cost strings. A short list repeats its last cost,
/// and no text is refused.
class ConfigCostOption : public ConfigOption {
public:
    using ConfigOption::ConfigOption;

    /// Every number outside 1..11 reads player 11's cost.
    GCost operator()(int player) const
    {
        return costs[player > 0 && player <= NUM_PLAYERS ? player - 1 : NUM_PLAYERS - 1];
    }
    void setCost(int index, const GCost& cost);

    void set(const simple_string& text) override;
    simple_string toString() const override;

private:
    std::array<GCost, NUM_PLAYERS> costs;
};

/// The rules with which the host computed the turn. Each key of game/config-keys.inc is a member of the same name:
/// `config.StandoffDistance()`, `config.BeamHitOdds(player)`. A yes/no key can hold any number; test it against 0.
///
/// Everything is 0 or empty until setDefaults is called.
class GConfig : public ConfigStore {
public:
    GConfig();
    ~GConfig();

    /// Gives every key its default and forgets where values came from.
    void setDefaults();

    /// Lets each derived key that no file has set follow its partner.
    void setDerivedDefaults();

    /// Assigns the keys that a packed configuration file of this length holds.
    void unpackHConfig(const uint8_t* data, unsigned length, ConfigSource source);

private:
    /// A kind of key: the class of its option, and the parser if that class takes one.
    template <typename OptionClass, const auto&... parser>
    struct Kind {
        using Option = OptionClass;
        static Option make(ConfigStore& store, const char* name) { return Option(store, name, parser...); }
    };

    using Integer = Kind<ConfigIntOption, int_value_parser>;
    using YesNo = Kind<ConfigIntOption, bool_value_parser>;
    using PlayerInteger = Kind<ConfigPlayerOption, int_value_parser>;
    using PlayerYesNo = Kind<ConfigPlayerOption, bool_value_parser>;
    using LevelInteger = Kind<ConfigLevelOption, int_value_parser>;
    template <int N>
    using IntegerList = Kind<ConfigIntArrayOption<N>, int_value_parser>;
    using PlayerCost = Kind<ConfigCostOption>;
    using Text = Kind<ConfigStringOption>;

public:
#define KEY(name, kind, text) kind::Option name;
#define DERIVED_KEY(name, kind, partner) kind::Option name;
#define ALIAS(name, target) ConfigAlias name;
#include "game/config-keys.inc"
};

/// The configuration of the current game; game/config-loader.h fills it.
extern GConfig config;

/// The value for levels 1..10, and 0 for every other level.
inline int getExperienceModifier(const ConfigLevelOption& option, int level)
{
    return level > 0 && level <= MAX_EXPERIENCE_LEVEL ? option(level) : 0;
}

/// The race that a player 1..11 plays. Any other number is its own race.
inline int getPlayerRace(int player)
{
    return isPlayer(player) ? config.PlayerRace(player) : player;
}

/// The name that the game gives the level; levels beyond its list have the last name.
simple_string getExperienceLevelName(int level);

// These look at players 1..11 only.

PlayerSet getPlayersWithValue(const ConfigPlayerOption& option, int value);
/// The players whose value is not 0.
PlayerSet getPlayersWithOption(const ConfigPlayerOption& option);
PlayerSet getPlayersOfRace(int race);
