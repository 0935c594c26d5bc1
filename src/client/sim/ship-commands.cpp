/*
 * Turns keys typed in the ship list into changes of the set-up. handleEvent() offers a key to
 * runCommand(), which first serves the keys that need no current ship, then looks the rest up in a
 * table of member functions; unknown keys go on to the base class. Commands edit the ship or the
 * list in place, and the listeners are notified once the command has returned. Adding and
 * replicating share cloneCurrentShip(), which notifies by itself because addShip() still has a
 * dialog to open after it.
 */
#include "client/sim/ship-commands.h"

#include "client/sim/choosers.h"
#include "client/sim/screen.h"
#include "client/sim/ship-abilities.h"
#include "game/sim/game-interface.h"
#include "game/sim/state.h"
#include "tolvek/format.h"
#include "ui/widgets/decimal-selector.h"
#include "ui/widgets/message-box.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int FIRST_HULL = 1;
constexpr int NUM_NUMERIC_CODES = 1000;

/// The number in a friendly code, with chance for what is no digit and for the characters that `flags` make random.
int getCodeNumber(const simple_string& code, int flags)
{
    // Works digit by digit from the left: "4x7" without random flags gives 4, a chance digit, then
    // 7. A code that is too short is filled up with chance digits in the same way.
    int number = 0;
    for (size_t i = 0; i < FRIENDLY_CODE_LENGTH; ++i) {
        // A digit's own bit counts only together with sim_Random; without that, a marked digit is
        // kept.
        const bool is_random = (flags & sim_Random) && (flags & (sim_RandomDigit1 << i));
        const bool is_kept = !is_random && i < code.size() && isAsciiDigit(code[i]);
        number = number * 10 + (is_kept ? code[i] - '0' : std::rand() % 10);
    }
    return number;
}

/// The first numeric code after that number which no other ship has.
simple_string findFreeCode(const GSimState& setup, const GSimShip& receiver, int number)
{
    simple_string code;
    // Captures `code` by reference, so that it compares with the candidate of the current step.
    // The receiver's own code does not block a candidate.
    const auto hasCode = [&](const GSimShip& ship) { return &ship != &receiver && ship.getFriendlyCode() == code; };
    // Counts upwards and wraps: after 999 comes "000". The starting number itself is not tried.
    // The 999 candidates cannot all be taken while there are at most 998 other ships; otherwise
    // the last one tried is returned.
    for (int step = 1; step < NUM_NUMERIC_CODES; ++step) {
        code = strFormat("%03d", (number + step) % NUM_NUMERIC_CODES);
        if (std::ranges::none_of(setup.getShips(), hasCode)) {
            break;
        }
    }
    return code;
}

void toggleFlag(GSimShip& ship, int flag)
{
    ship.setFlags(ship.getFlags() ^ flag);
}

} // namespace

bool WSimListWithHandler::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type != ev_Key || !runCommand(event.key)) {
        return WSimList::handleEvent(event, second_pass);
    }
    // These two only hand the ship to the game.
    if (event.key != 'w' && event.key != key_F1) {
        setup.notifyListeners();
    }
    return true;
}

bool WSimListWithHandler::runCommand(int key)
{
    switch (key) {
    case key_Insert:
        addShip();
        return true;
    case km_Ctrl | key_Up:
        moveShipUp(*this);
        return true;
    case km_Ctrl | key_Down:
        moveShipDown(*this);
        return true;
    case 'b':
        editShipAbilities(*this);
        return true;
    default:
        break;
    }

    // A known command counts as handled even when the list is empty, so its key does not reach the
    // base class.
    GSimShip* const ship = getCurrentShip();
    const ShipCommand command = findShipCommand(key);
    if (command && ship) {
        (this->*command)(*ship);
    }
    return command != nullptr;
}

WSimListWithHandler::ShipCommand WSimListWithHandler::findShipCommand(int key)
{
    using List = WSimListWithHandler;
    static constexpr struct {
        int key;
        ShipCommand command;
    } COMMANDS[] = {
        {'*', &List::replicateShip},
        {km_Ctrl | key_Insert, &List::replicateShip},
        {key_Delete, &List::removeShip},
        {'F', &List::assignNextFriendlyCode},
        {'.', &List::toggleDeactivated},
        {'r', &List::toggleRandomFriendlyCode},
        {'v', &List::toggleCloaked},
        {'u', &List::updateShipFromGame},
        {'w', &List::writeShipBack},
        {key_F1, &List::handleGameKey},
        {'1', &List::editPrimaryWeapon},
        {'2', &List::editSecondaryWeapon},
        {'a', &List::editAggressiveness},
        {'c', &List::editCrew},
        {'d', &List::editDamage},
        {'e', &List::editEngine},
        {'f', &List::editFriendlyCode},
        {'i', &List::editId},
        {'l', &List::editExperienceLevel},
        {'m', &List::editMass},
        {'n', &List::editName},
        {'o', &List::editOwner},
        {'s', &List::editShield},
        {'t', &List::editHullTypeOnly},
        {'x', &List::editInterceptTarget},
    };
    // Letters are case-sensitive here: 'f' edits the friendly code, while 'F' numbers the next
    // ship.
    for (const auto& entry : COMMANDS) {
        if (entry.key == key) {
            return entry.command;
        }
    }
    return nullptr;
}

void WSimListWithHandler::addShip()
{
    if (!checkRoomForShip()) {
        return;
    }
    if (setup.getNumShips() == 0) {
        GSimShip& ship = setup.getShip(setup.addShip());
        ship.setHullType(FIRST_HULL);
        ship.setId(1);
        ship.setAggressiveness(agg_Kill);
        ship.setName(translate("Ship 1"));
        setup.notifyListeners();
    } else {
        cloneCurrentShip(1);
    }
    // The dialog works on the ship at `current`, which must be the new one by now. Cancelling it
    // keeps the added ship with the hull it has.
    editHullType(setup.getShip(current), true);
}

bool WSimListWithHandler::checkRoomForShip() const
{
    if (setup.getNumShips() < MAX_SIM_SHIPS) {
        return true;
    }
    showMessageBox(translate("This simulation already contains the maximum possible number of ships."),
                   translate("Battle Simulator"));
    return false;
}

void WSimListWithHandler::cloneCurrentShip(int count)
{
    // There are as many ids as a set-up may have ships, so one is free for every copy.
    static_assert(MAX_SIM_SHIPS <= GSimState::MAX_SHIP_ID);

    // The indices rely on each copy standing right behind its source: three copies of ship 4 clone
    // 4, 5 and 6, and then select 7.
    const int source = current;
    int id = 1;
    for (int i = 0; i < count; ++i) {
        // `id` is not reset between copies, as all lower ids are taken by then. With 1, 2 and 4 in
        // use, two copies get 3 and 5.
        while (setup.isShipIdUsed(id)) {
            ++id;
        }
        setup.cloneShip(source + i, id);
    }
    setup.notifyListeners();
    setCurrent(source + count, +1);
}

void WSimListWithHandler::replicateShip(GSimShip&)
{
    if (!checkRoomForShip()) {
        return;
    }
    // With 990 ships there is room for 9 more. The answer may be 0, which clones nothing.
    const int room = MAX_SIM_SHIPS - setup.getNumShips();
    if (const std::optional<int> count = askNumber(translate("Replicate Ship"), translate("Number:"), 0, 0, room, 1)) {
        cloneCurrentShip(*count);
    }
}

void WSimListWithHandler::removeShip(GSimShip&)
{
    // Removal goes by index. The reference that was passed in must not be used after this.
    setup.removeShip(current);
    updateSize();
}

void WSimListWithHandler::assignNextFriendlyCode(GSimShip& ship)
{
    // Moves the selection first, so that typing the key repeatedly numbers one ship after the
    // other. `ship` still refers to the previous one.
    setCurrent(current + 1, +1);
    GSimShip* const next_ship = getCurrentShip();
    if (next_ship == &ship) {
        return;
    }
    // Which digits are random comes from the previous ship, but sim_Random itself stays as the
    // next ship has it. If that is off, "123" is followed by "124" when no other ship has it.
    const int flags = (next_ship->getFlags() & ~sim_RandomDigits) | (ship.getFlags() & sim_RandomDigits);
    next_ship->setFriendlyCode(findFreeCode(setup, *next_ship, getCodeNumber(ship.getFriendlyCode(), flags)));
    next_ship->setFlags(flags);
}

void WSimListWithHandler::toggleDeactivated(GSimShip& ship)
{
    toggleFlag(ship, sim_Deactivated);
}

void WSimListWithHandler::toggleRandomFriendlyCode(GSimShip& ship)
{
    toggleFlag(ship, sim_Random);
}

void WSimListWithHandler::toggleCloaked(GSimShip& ship)
{
    // Cloaking takes fuel, and is a mission of its own.
    if (!ship.hasFlag(sim_Cloaked)) {
        if (ship.getAggressiveness() == agg_Kill || ship.getAggressiveness() == agg_NoFuel) {
            ship.setAggressiveness(agg_Passive);
        }
        ship.setInterceptId(0);
    }
    toggleFlag(ship, sim_Cloaked);
}

void WSimListWithHandler::updateShipFromGame(GSimShip& ship)
{
    if (canUpdateFromGame(ship)) {
        sim_game_interface->updateShipFromGame(ship);
    }
}

void WSimListWithHandler::writeShipBack(GSimShip& ship)
{
    // A ship that may not be written is skipped silently; the box appears only after an attempt
    // has failed.
    if (canWriteToGame(ship) && !sim_game_interface->writeShipToGame(ship)) {
        showMessageBox(translate("Ship status could not be written back."), translate("Battle Simulator"));
    }
}

void WSimListWithHandler::handleGameKey(GSimShip& ship)
{
    // The list stops only if the game accepts the ship; otherwise it goes on as before.
    if (sim_game_interface->handleShipF1(ship)) {
        stop(SIM_SHIP_HANDED_OVER);
    }
}

void WSimListWithHandler::editExperienceLevel(GSimShip& ship)
{
    chooseExperienceLevel(ship);
}

void WSimListWithHandler::editOwner(GSimShip& ship)
{
    chooseOwner(ship);
}
