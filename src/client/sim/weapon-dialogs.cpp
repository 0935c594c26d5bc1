/*
 * Lets the user change the weapons of a simulated ship in modal dialogs. The two edit methods take
 * the limits from the ship's hull, or fixed ones if it has none, and preset the dialog from the
 * ship. askArmament() builds the window and gives back the choice without touching the ship; the
 * callers store it. Throughout, a weapon with no type or no count is stored as zero for both.
 */
#include "client/sim/ship-commands.h"

#include "client/widgets/label.h"
#include "game/hull.h"
#include "game/ship-list.h"
#include "game/sim/ship.h"
#include "ui/dialog.h"
#include "ui/widgets/combo-box.h"
#include "ui/widgets/decimal-selector.h"
#include "ui/widgets/focus-iterator.h"
#include "util/string-table.h"
#include "util/translate.h"

#include <algorithm>
#include <optional>

namespace {

// These limits hold for a ship whose getHull() is null.
constexpr int CUSTOM_MAX_WEAPONS = 20;
constexpr int CUSTOM_MAX_AMMO = 10000;
constexpr int AMMO_STEP = 10;

/// The type that a dialog offers when the ship has no weapon of the kind: the best.
constexpr int DEFAULT_WEAPON_TYPE = 10;

/// A custom ship may carry fighters instead of torpedoes. This is their item in the list of torpedoes.
constexpr int FIGHTERS_ITEM = NUM_TORPS + 1;

// The ids rise from the top line to the bottom one, because the focus iterator is given just the
// first and the last of them.
constexpr int TYPE_ID = 1000;
constexpr int COUNT_ID = 1001;
constexpr int AMMO_ID = 1002;

struct Armament {
    int type;
    int count;
    int ammo;
};

/// The third line of a dialog, if it has one.
struct AmmoLine {
    const char* label;
    int maximum;
};

template <class Component>
StringList listWeapons(Component& (*get)(int), int count)
{
    // The key of an item is the weapon's type number, so the combo box's value can be stored as
    // the type. Key 0 stands for no weapon.
    StringList items;
    items.add(0, translate("No weapon"));
    for (int type = 1; type <= count; ++type) {
        items.add(type, get(type).getName());
    }
    return items;
}

UIDecimalSelector& addNumberLine(UIBuilder grid, const char* label, int id, int maximum, int step, int value)
{
    addLabel(grid, label);
    UIDecimalSelector& selector = grid.addNew<UIDecimalSelector>(id, 0, maximum, step);
    selector.setValue(value);
    return selector;
}

/// The weapon window: type, count, and perhaps ammunition. Gives nothing for Cancel.
std::optional<Armament> askArmament(const simple_string& title, const StringList& types, int max_type,
                                    const Armament& preset, int max_count, const std::optional<AmmoLine>& ammo_line)
{
    UIDialog dialog(title);
    const UIBuilder content = dialog.getContent();
    const UIBuilder grid = content.addGrid(2);

    addLabel(grid, "Type:");
    // The values run from 0 to max_type, so `types` needs an item for each number in that range.
    UIComboBox& type = *dialog.holder.add(new UIComboBox(TYPE_ID, 0, max_type, types));
    type.addWithButtons(grid.getContainer(), dialog.holder);
    type.setValue(preset.type);

    UIDecimalSelector& count = addNumberLine(grid, "Count:", COUNT_ID, max_count, 1, preset.count);
    UIDecimalSelector* ammo = nullptr;
    if (ammo_line) {
        ammo = &addNumberLine(grid, ammo_line->label, AMMO_ID, ammo_line->maximum, AMMO_STEP, preset.ammo);
    }

    content.addRow().addOkCancel().addSpacer();
    // The range of ids ends at the last line that exists, which is the count when there is no
    // ammunition.
    content.addNew<UIFocusIterator>(TYPE_ID, ammo ? AMMO_ID : COUNT_ID, fi_Vertical);
    type.requestFocus();
    if (dialog.runModal() != cm_OK) {
        return std::nullopt;
    }
    // Without an ammunition line the preset's ammo is passed through unchanged.
    return Armament{type.getValue(), count.getValue(), ammo ? ammo->getValue() : preset.ammo};
}

/// A type without a count, or a count without a type, is no weapon.
void storeLaunchers(GSimShip& ship, const Armament& armament)
{
    // Type 4 with count 0, or type 0 with count 3, stores 0 for both. Bays and ammo are left to
    // the caller.
    const bool armed = armament.count != 0 && armament.type != 0;
    ship.setNumLaunchers(armed ? armament.count : 0);
    ship.setTorpedoType(armed ? armament.type : 0);
}

void editCustomSecondaryWeapon(GSimShip& ship)
{
    // An unarmed ship is offered the default type with a count of 0, so OK without a change still
    // leaves it unarmed.
    Armament preset{DEFAULT_WEAPON_TYPE, 0, ship.getAmmo()};
    if (ship.getNumBays() > 0) {
        preset.type = FIGHTERS_ITEM;
        preset.count = ship.getNumBays();
    } else if (ship.getNumLaunchers() > 0) {
        preset.type = ship.getTorpedoType();
        preset.count = ship.getNumLaunchers();
    }

    StringList types = listWeapons(getTorpLauncher, NUM_TORPS);
    types.add(FIGHTERS_ITEM, translate("Fighters"));
    const std::optional<Armament> armament =
        askArmament(translate("Set Secondary Weapon"), types, FIGHTERS_ITEM, preset, CUSTOM_MAX_WEAPONS,
                    AmmoLine{"Ammo:", CUSTOM_MAX_AMMO});
    if (!armament) {
        return;
    }
    // The ammo is stored even if no weapon was chosen.
    ship.setAmmo(armament->ammo);
    // Fighters with count 6 give 6 bays and no launchers. Fighters with count 0 are no carrier:
    // they go to storeLaunchers(), whose count check turns them into zeros, so FIGHTERS_ITEM never
    // ends up as a torpedo type.
    const bool carrier = armament->type == FIGHTERS_ITEM && armament->count != 0;
    storeLaunchers(ship, carrier ? Armament{0, 0, 0} : *armament);
    ship.setNumBays(carrier ? armament->count : 0);
}

// A hull carries either bays or launchers. Its kind of weapon is set at once; the dialog only says how many.

void editFighters(GSimShip& ship, const GHull& hull)
{
    ship.setNumBays(hull.getNumBays());
    ship.setTorpedoType(0);
    ship.setNumLaunchers(0);
    // Cancel keeps the ammo as it was, but the bays and launchers set above stay changed. The
    // hull's cargo space is the upper limit.
    if (const std::optional<int> fighters = askNumber(translate("Set Number of Fighters"), translate("Fighters:"),
                                                      ship.getAmmo(), 0, hull.getMaxCargo(), AMMO_STEP)) {
        ship.setAmmo(*fighters);
    }
}

void editLaunchers(GSimShip& ship, const GHull& hull)
{
    // This happens before the dialog, so the bays are gone even after Cancel.
    ship.setNumBays(0);
    const Armament preset{ship.getNumLaunchers() > 0 ? ship.getTorpedoType() : DEFAULT_WEAPON_TYPE,
                          ship.getNumLaunchers(), ship.getAmmo()};
    const std::optional<Armament> armament =
        askArmament(translate("Set Secondary Weapon"), listWeapons(getTorpLauncher, NUM_TORPS), NUM_TORPS, preset,
                    hull.getMaxLaunchers(), AmmoLine{"Torpedoes:", hull.getMaxCargo()});
    if (armament) {
        ship.setAmmo(armament->ammo);
        storeLaunchers(ship, *armament);
    }
}

} // namespace

void WSimListWithHandler::editPrimaryWeapon(GSimShip& ship)
{
    const GHull* hull = ship.getHull();
    const int max_count = hull ? hull->getMaxBeams() : CUSTOM_MAX_WEAPONS;
    // If the hull takes no beams but the ship has some, the dialog still opens, so that the user
    // can remove them.
    if (ship.getNumBeams() == 0 && max_count == 0) {
        return;
    }

    // The count is brought into the hull's range: 8 beams on a hull for 6 are offered as 6. The
    // final 0 is the ammo, which beams do not have.
    const Armament preset{ship.getNumBeams() > 0 ? ship.getBeamType() : DEFAULT_WEAPON_TYPE,
                          std::clamp(ship.getNumBeams(), 0, max_count), 0};
    const std::optional<Armament> armament = askArmament(
        translate("Set Primary Weapon"), listWeapons(getBeam, NUM_BEAMS), NUM_BEAMS, preset, max_count, std::nullopt);
    if (armament) {
        const bool armed = armament->count != 0 && armament->type != 0;
        ship.setNumBeams(armed ? armament->count : 0);
        ship.setBeamType(armed ? armament->type : 0);
    }
}

void WSimListWithHandler::editSecondaryWeapon(GSimShip& ship)
{
    // A ship without a hull may choose freely between torpedoes and fighters. Otherwise the hull
    // decides, bays before launchers, and with neither nothing happens.
    const GHull* hull = ship.getHull();
    if (!hull) {
        editCustomSecondaryWeapon(ship);
    } else if (hull->getNumBays() > 0) {
        editFighters(ship, *hull);
    } else if (hull->getMaxLaunchers() > 0) {
        editLaunchers(ship, *hull);
    }
}
