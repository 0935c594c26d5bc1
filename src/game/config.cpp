/*
 * Builds the rule set from game/config-keys.inc, which is expanded here for the default texts, the
 * constructor and the derived keys. setDefaults writes the texts, resets the sources and then lets
 * derived keys copy their partners. setDerivedDefaults can run again after files are read, since
 * it passes over what they set. The functions at the end look up levels and players in these
 * options.
 */
#include "game/config.h"

#include "tolvek/format.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <algorithm>

GConfig config;

namespace {

/// One entry for each key, in order; null for a key without a default of its own.
constexpr const char* DEFAULT_TEXTS[] = {
#define KEY(name, kind, text) text,
#define DERIVED_KEY(name, kind, partner) nullptr,
#define ALIAS(name, target) nullptr,
#include "game/config-keys.inc"
};

template <typename Option>
void followPartner(Option& option, const Option& partner)
{
    if (option.getSource() == src_Default) {
        option.copyFrom(partner);
    }
}

} // namespace

void ConfigCostOption::setCost(int index, const GCost& cost)
{
    ASSERT(index > 0 && index <= NUM_PLAYERS);
    costs[index - 1] = cost;
}

void ConfigCostOption::set(const simple_string& text)
{
    const std::vector<simple_string> items = splitConfigList(text, costs.size());
    std::transform(items.begin(), items.end(), costs.begin(), GCost::fromString);
}

simple_string ConfigCostOption::toString() const
{
    simple_string text;
    for (const GCost& cost : costs) {
        text += (text.empty() ? "" : ",") + cost.toString();
    }
    return text;
}

// clang-format off
GConfig::GConfig()
    : ConfigStore()
#define KEY(name, kind, text) , name(kind::make(*this, #name))
#define DERIVED_KEY(name, kind, partner) , name(kind::make(*this, #name))
#define ALIAS(name, target) , name(*this, #name, target)
#include "game/config-keys.inc"
{}
// clang-format on

GConfig::~GConfig() = default;

void GConfig::setDefaults()
{
    // Keys without a text keep a null place in the table, so that index i means the same key here
    // and in getOptions().
    for (size_t i = 0; i < std::size(DEFAULT_TEXTS); ++i) {
        if (DEFAULT_TEXTS[i] != nullptr) {
            getOptions()[i]->set(DEFAULT_TEXTS[i]);
        }
    }
    // Has to come before the derived step, because followPartner copies only into options whose
    // source is src_Default.
    resetSources();
    setDerivedDefaults();
}

// The copies run in the order of the key file, so a partner that is itself derived must be listed
// earlier to pass on its new value.
void GConfig::setDerivedDefaults()
{
#define KEY(name, kind, text)
#define DERIVED_KEY(name, kind, partner) followPartner(name, partner);
#define ALIAS(name, target)
#include "game/config-keys.inc"
}

simple_string getExperienceLevelName(int level)
{
    simple_string names = config.ExperienceLevelNames();
    int skipped = 0;
    // Each removal drops one leading name, and the last name stays: with "Novice,Able", level 0
    // gives "Novice", while levels 1 and 5 both give "Able".
    while (skipped < level && strRemove(names, ",")) {
        ++skipped;
    }
    const simple_string name = strTrim(strFirst(names, ","));
    return name.empty() ? strFormat(translate("Level %d"), level) : name;
}

PlayerSet getPlayersWithValue(const ConfigPlayerOption& option, int value)
{
    PlayerSet players;
    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        if (option(player) == value) {
            players += player;
        }
    }
    return players;
}

PlayerSet getPlayersWithOption(const ConfigPlayerOption& option)
{
    return PlayerSet::allUpTo(NUM_PLAYERS) - 0 - getPlayersWithValue(option, 0);
}

PlayerSet getPlayersOfRace(int race)
{
    return getPlayersWithValue(config.PlayerRace, race);
}
