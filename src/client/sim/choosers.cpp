/*
 * Runs small modal dialogs that change one property of a simulated unit. The list dialogs build
 * numbered items whose keys are the values themselves, start on the unit's present value and write
 * back only once the user has confirmed. chooseFromList does the asking for them, while editNumber
 * hands a number to a callback instead.
 */
#include "client/sim/choosers.h"

#include "game/config.h"
#include "game/race-names.h"
#include "game/sim/object.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/widgets/decimal-selector.h"
#include "ui/widgets/standard-listbox.h"
#include "util/string-table.h"
#include "util/translate.h"

namespace {

// In "m"s.
constexpr int OWNER_LIST_WIDTH = 15;
constexpr int LEVEL_LIST_WIDTH = 20;

// `%X` keeps the number to one character up to 15: 9 gives "9 - text" and 10 gives "A - text".
constexpr char NUMBERED_ITEM[] = "%X - %s";

/// The owner and experience lists show this form in every language.
simple_string formatNumberedItem(int number, const simple_string& text)
{
    return strFormat(NUMBERED_ITEM, number, text);
}

} // namespace

bool chooseOwner(GSimObject& unit)
{
    StringList owners;
    for (int player = 1; player <= NUM_OWNERS; ++player) {
        owners.add(player, formatNumberedItem(player, race_names.getShortName(player)));
    }

    int owner = unit.getOwner();
    if (!chooseFromList(translate("Set Owner"), owners, owners.size(), em(OWNER_LIST_WIDTH), owner)) {
        return false;
    }
    unit.setOwner(owner);
    return true;
}

void chooseExperienceLevel(GSimObject& unit)
{
    if (!hasExperienceLevels()) {
        return;
    }
    StringList levels;
    // Level 0 counts too, so with NumExperienceLevels() at 4 the list has five items, 0 to 4.
    for (int level = 0; level <= config.NumExperienceLevels(); ++level) {
        levels.add(level, formatNumberedItem(level, getExperienceLevelName(level)));
    }

    int level = unit.getExperienceLevel();
    if (chooseFromList(translate("Set Experience Level"), levels, levels.size(), em(LEVEL_LIST_WIDTH), level)) {
        unit.setExperienceLevel(level);
    }
}

bool hasExperienceLevels()
{
    return config.NumExperienceLevels() > 0;
}

bool chooseFromList(const simple_string& title, const StringList& items, int lines, int width, int& key)
{
    return UIStandardListbox(0, lines, width, items).chooseInDialog(title, key);
}

void editNumber(const char* title, const char* prompt, int value, int minimum, int maximum, int step,
                const std::function<void(int)>& store)
{
    // An answer of 0 is stored as well, since the test is for an answer and not for its value.
    if (const std::optional<int> answer =
            askNumber(translate(title), translate(prompt), value, minimum, maximum, step)) {
        store(*answer);
    }
}

simple_string formatTranslatedNumberedItem(int number, const simple_string& text)
{
    // The pattern itself is translated, so a translation must still take a number and then a text.
    return strFormat(translate(NUMBERED_ITEM), number, text);
}
