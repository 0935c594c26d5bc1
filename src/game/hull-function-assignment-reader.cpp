/*
 * Turns the lines of the "hullfunc" section into changeFunction() calls on the loaded hulls. The
 * parser is a small state machine: lines for function, hulls, levels and target only store a
 * selection, and a player list applies the stored selection at once, so the order of the lines
 * matters. A list is first read into one set of players to add and one to remove, whose starting
 * content depends on the host version. After a player list, the levels alone go back to their
 * default.
 */
#include "game/hull-function-assignment-reader.h"

#include "game/config.h"
#include "game/host-version.h"
#include "game/hull-function-definitions.h"
#include "game/ship-list.h"
#include "tolvek/format.h"
#include "util/charset.h"
#include "util/config-parser.h"
#include "util/log.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <optional>

namespace {

/// What a player list does to an assignment.
struct PlayerChange {
    PlayerSet add;
    PlayerSet remove;

    // Takes the players out of the opposite set, so the two never overlap and the last mention
    // wins: "+3 -3" leaves player 3 in `remove` only.
    void include(PlayerSet players, bool included)
    {
        (included ? add : remove) += players;
        (included ? remove : add) -= players;
    }
};

bool hostAssignsToShips()
{
    return host_version.isDravnSince(400000);
}

/// Older hosts replace an assignment with each player list.
bool hostAccumulatesPlayerLists()
{
    // The limits belong to the 3 and the 4 series: 304011 passes and 400008 does not, although it
    // is the greater number.
    return host_version.isDravnSince(304011, 400009);
}

/// The run of digits at the position, which moves behind it.
simple_string takeDigits(const simple_string& text, size_t& position)
{
    // Without a digit at the position the result is empty and the position stays, which
    // parsePlayerList() takes to mean all players.
    const size_t start = position;
    while (position < text.size() && isAsciiDigit(text[position])) {
        ++position;
    }
    return text.substr(start, position - start);
}

/// Reads the section. "Hull", "Function", "Level" and "Assignto" make a selection, and each player list applies it.
class HullfuncParser : public ConfigParser {
protected:
    void handleAssignment(int line_number, const simple_string& name, const simple_string& value,
                          const simple_string& line) override;
    void handleError(int line_number, const simple_string& message) override;

private:
    void initialize(int line_number, const simple_string& value);
    void selectHulls(const simple_string& value);
    void selectHullRange(const simple_string& item);
    void selectHullByName(const simple_string& item);
    void selectFunction(int line_number, const simple_string& value);
    void selectLevels(int line_number, const simple_string& value);
    void processPlayerList(int line_number, const simple_string& text, bool races);
    std::optional<PlayerChange> parsePlayerList(int line_number, const simple_string& text, bool races);
    void applyAssignment(int function_id, const PlayerChange& change) const;

    int function = hf_None;
    bool to_hull = true;
    LevelSet levels = ALL_LEVELS;

    /// One flag for each hull; empty until the first "Hull" line.
    std::vector<bool> selected_hulls;
};

void HullfuncParser::handleAssignment(int line_number, const simple_string& name, const simple_string& value,
                                      const simple_string&)
{
    if (stringMatch("Initialize", name)) {
        initialize(line_number, value);
    } else if (stringMatch("Hull", name)) {
        selectHulls(value);
    } else if (stringMatch("Function", name)) {
        selectFunction(line_number, value);
    } else if (const bool races = stringMatch("Racesallowed", name); races || stringMatch("Playersallowed", name)) {
        processPlayerList(line_number, value, races);
        // A choice of levels lasts for one player list, even a refused one. Function, hulls and
        // target stay for the next list.
        levels = ALL_LEVELS;
    } else if (stringMatch("Assignto", name)) {
        // On a host that cannot assign to ships the value is ignored, and the function goes to the
        // hull.
        to_hull = !hostAssignsToShips() || stringMatch("Hull", value);
    } else if (stringMatch("Level", name)) {
        selectLevels(line_number, value);
    } else {
        handleError(line_number, translate("Invalid keyword"));
    }
}

void HullfuncParser::handleError(int line_number, const simple_string& message)
{
    logWarning(strFormat(translate("Line %d: %s"), line_number, message));
}

void HullfuncParser::initialize(int line_number, const simple_string& value)
{
    if (stringMatch("Clear", value)) {
        resetHullFunctions();
    } else if (stringMatch("Default", value)) {
        // applyDefaultAssignments() only adds and removes no players, so the reset has to come
        // first.
        resetHullFunctions();
        hullfunc_definitions.applyDefaultAssignments(hull_spec);
    } else {
        handleError(line_number, translate("Invalid argument to `Initialize'"));
    }
}

void HullfuncParser::selectHulls(const simple_string& value)
{
    // Each "Hull" line replaces the selection before it. The flags are sized even if no item
    // matches, so such a line does not count as a missing selection in processPlayerList(); the
    // player lists after it just change no hull.
    selected_hulls.assign(hull_spec.size(), false);
    simple_string rest = value;
    do {
        const simple_string item = strTrim(strFirst(rest, ","));
        if (item.empty()) {
            // In a do-while loop this jumps to the condition, so strRemove() still moves on to the
            // next item and "1,,3" selects hulls 1 and 3.
            continue;
        }
        if (item == "*") {
            selected_hulls.assign(hull_spec.size(), true);
        } else if (isAsciiDigit(item[0])) {
            selectHullRange(item);
        } else {
            selectHullByName(item);
        }
    } while (strRemove(rest, ","));
}

void HullfuncParser::selectHullRange(const simple_string& item)
{
    int first = 0;
    int last = getNumHulls();
    size_t fault = 0;
    // The second try reads only the part before the fault that the first one reported, so text
    // behind a number or a range does not spoil it.
    const bool parsed = parseRange(item, first, last, fault) || parseRange(item.substr(0, fault), first, last, fault);
    // Keeps the index below within the flags. A range that reaches outside is dropped whole,
    // without a warning, not cut to fit: with 105 hulls, one from 100 to 110 selects nothing.
    if (parsed && first >= 1 && last <= getNumHulls()) {
        for (int id = first; id <= last; ++id) {
            selected_hulls[id - 1] = true;
        }
    }
}

void HullfuncParser::selectHullByName(const simple_string& item)
{
    // Only as many characters as the item has are compared, so the start of a name is enough. The
    // first hull in id order wins, and a name that fits none selects nothing, without a warning.
    for (int id = 1; id <= getNumHulls(); ++id) {
        if (strCaseCompare(getHull(id).getName().substr(0, item.size()), item) == 0) {
            selected_hulls[id - 1] = true;
            return;
        }
    }
}

void HullfuncParser::selectFunction(int line_number, const simple_string& value)
{
    // A number is taken without a look into the catalogue, as a basic function needs no entry
    // there. It is written straight into the field, but if it is negative, both ways on from here
    // set the field again.
    if (strToLeadingInteger(value, function) && function >= 0) {
        return;
    }
    if (const GBasicHullFunction* named = hullfunc_definitions.getBasicFunctionByName(value, true)) {
        function = named->getId();
    } else {
        // The player lists that follow are not meant for the function before.
        function = hf_None;
        handleError(line_number, translate("Invalid hull function"));
    }
}

void HullfuncParser::selectLevels(int line_number, const simple_string& value)
{
    int first = 0;
    int last = MAX_EXPERIENCE_LEVEL;
    simple_string last_text;
    // A single number leaves last_text empty, and `last` then stays at the highest level: "1"
    // means level 1 and up, as does "1-", while "0-1" means just these two.
    if (size_t dash = 0; !strToInteger(value, first, dash)) {
        if (!strToInteger(value.substr(0, dash), first) || value[dash] != '-') {
            handleError(line_number, translate("Invalid level number"));
            return;
        }
        last_text = value.substr(dash + 1);
    }

    const bool parsed = last_text.empty() || strToInteger(last_text, last);
    if (!parsed || first < 0 || first > last || last > MAX_EXPERIENCE_LEVEL) {
        handleError(line_number, translate("Invalid level range"));
        return;
    }
    // The old levels are replaced only after all the checks, so a bad line leaves them as they
    // were.
    levels = LevelSet();
    for (int level = first; level <= last; ++level) {
        levels += level;
    }
}

void HullfuncParser::processPlayerList(int line_number, const simple_string& text, bool races)
{
    if (function == hf_None) {
        handleError(line_number, translate("No function selected for assignment"));
    } else if (selected_hulls.empty()) {
        handleError(line_number, translate("No hull selected for assignment"));
    } else {
        // With all levels selected this is the basic function's own id; otherwise it is one from
        // FIRST_CUSTOM_ID on. A new combination is entered in the catalogue even if the player
        // list is then refused.
        const int function_id = hullfunc_definitions.getFunctionIdFromDefinition(GHullFunction(function, levels));
        // A list with a bad entry has no effect at all, not even for the players named before that
        // entry.
        if (const auto change = parsePlayerList(line_number, text, races)) {
            applyAssignment(function_id, *change);
        }
    }
}

std::optional<PlayerChange> HullfuncParser::parsePlayerList(int line_number, const simple_string& text, bool races)
{
    PlayerChange change;
    if (!hostAccumulatesPlayerLists()) {
        // Starting with everybody in `remove` makes the list a replacement: "1 2" adds these two
        // and removes all others, and an empty list removes everyone. Where lists accumulate,
        // players who are not named stay in neither set.
        change.remove = HULLFUNC_ALL_PLAYERS;
    }

    size_t position = 0;
    // Characters other than these count as separators and are skipped.
    while ((position = text.find_first_of("*+-0123456789", position)) != simple_string::npos) {
        // A sign is stepped over, but a digit is left in place for takeDigits(). A number without
        // a sign counts as "+".
        const char lead = isAsciiDigit(text[position]) ? '+' : text[position++];
        const simple_string digits = lead == '*' ? simple_string() : takeDigits(text, position);
        int number = 0;
        if (digits.empty()) {
            // A star or a sign without a number means everybody. "* -3" first adds all players and
            // then moves player 3 to `remove`.
            change.include(HULLFUNC_ALL_PLAYERS, lead != '-');
        } else if (!strToInteger(digits, number)) {
            handleError(line_number, translate("Invalid number"));
            return std::nullopt;
        } else if (races || isPlayer(number)) {
            change.include(races ? getPlayersOfRace(number) : PlayerSet(number), lead != '-');
        } else {
            handleError(line_number, translate("Invalid player number"));
            return std::nullopt;
        }
    }
    return change;
}

void HullfuncParser::applyAssignment(int function_id, const PlayerChange& change) const
{
    for (int id = 1; id <= getNumHulls(); ++id) {
        if (selected_hulls[id - 1]) {
            getHull(id).changeFunction(function_id, change.add, change.remove, to_hull);
        }
    }
}

} // namespace

void loadHullfuncAssignments(Stream& stream, bool active_from_start)
{
    // The parser is new for each call, so no selection carries over from one stream to the next.
    HullfuncParser parser;
    parser.setSection("hullfunc", active_from_start);
    parser.setCharset(getGameCharset());
    parser.parseFile(stream);
}
