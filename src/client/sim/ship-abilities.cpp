/*
 * Lets the user override a ship's abilities in a dialog, and moves ships within the list. The
 * dialog edits a copy of the ship's flags: a key changes the copy through toggleAbility(), which
 * asks the tile for a redraw, and the tile fetches its texts from the dialog again. Only OK brings
 * the copy back into the ship. The functions at the end change the set-up without telling its
 * listeners.
 */
#include "client/sim/ship-abilities.h"

#include "client/sim/tile.h"
#include "client/sim/unit-list.h"
#include "game/sim/ship.h"
#include "game/sim/state.h"
#include "gfx/context.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/table-writer.h"
#include "ui/widgets/button.h"
#include "util/string-utils.h"
#include "util/translate.h"

namespace {

constexpr int LABEL_COLUMN_WIDTH = 11; // In "m"s.
constexpr int VALUE_COLUMN_WIDTH = 11;

// The position in the table below is the ability's number, so its order must match GSimAbility.
struct AbilityLine {
    char key;
    const char* label;
};

/// By GSimAbility.
constexpr AbilityLine ABILITY_LINES[] = {
    {'i', "Planet Immunity:"},
    {'f', "Full Weaponry:"},
    {'c', "Commander"},
};

/// Each ability is forced on, forced off, or left to the hull, in the editor's copy of the flags.
class WSimFunctionEditor : public UIDialog {
public:
    explicit WSimFunctionEditor(const GSimShip& ship);

    int getFlags() const { return flags; }

    /// Default, then on, then off.
    void toggleAbility(GSimAbility ability);
    simple_string getAbilityText(GSimAbility ability) const;

    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    // Kept by reference for what the hull gives, so the ship must outlive the dialog.
    const GSimShip& ship;
    int flags;
    WTile* tile = nullptr;
};

class WSimFunctionTile : public WTile {
public:
    explicit WSimFunctionTile(const WSimFunctionEditor& editor);

    void drawTileContent(GfxCanvas& canvas) override;

private:
    const WSimFunctionEditor& editor;
};

WSimFunctionEditor::WSimFunctionEditor(const GSimShip& ship)
    : UIDialog(translate("Ship Abilities")), ship(ship), flags(ship.getFlags())
{
    // The tile gets the dialog while that is still being constructed. This works because ship and
    // flags are already set and the tile's constructor merely stores the reference.
    WTile& new_tile = getContent().addNew<WSimFunctionTile>(*this);
    getContent().addRow().addOkCancel().addSpacer();
    pack();
    tile = &new_tile;
}

void WSimFunctionEditor::toggleAbility(GSimAbility ability)
{
    const int value = SIM_ABILITIES[ability].value_flag;
    const int set = SIM_ABILITIES[ability].set_flag;
    // Two bits make three states: without the set flag the hull decides, with it the value flag
    // does. If set is 4 and value is 2, the flags go from 0 to 6, then 4, then back to 0. Other
    // bits are left alone.
    if (!(flags & set)) {
        flags |= set | value;
    } else if (flags & value) {
        flags &= ~value;
    } else {
        flags &= ~set;
    }
    // The pointer is null until the constructor has finished the layout.
    if (tile) {
        tile->requestRedraw();
    }
}

simple_string WSimFunctionEditor::getAbilityText(GSimAbility ability) const
{
    const GSimAbilityInfo& info = SIM_ABILITIES[ability];
    if (flags & info.set_flag) {
        return translate(flags & info.value_flag ? "yes" : "no");
    }
    // What the hull gives counts for the ship as it is, whatever has been toggled.
    return translate(ship.hasHullAbility(ability) ? "default (=yes)" : "default (=no)");
}

bool WSimFunctionEditor::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type == ev_Key) {
        for (const GSimAbility ability : {ab_PlanetImmunity, ab_FullWeaponry, ab_Commander}) {
            if (event.key == ABILITY_LINES[ability].key) {
                toggleAbility(ability);
                return true;
            }
        }
    }
    return UIDialog::handleEvent(event, second_pass);
}

WSimFunctionTile::WSimFunctionTile(const WSimFunctionEditor& editor)
    : WTile(getTileSize(LABEL_COLUMN_WIDTH + VALUE_COLUMN_WIDTH + 2, 3)), editor(editor)
{
    setContentPlacement(true, 0, true);
    // One button per ability, in rows 0, 1 and 2, so that each stands beside its line of text.
    for (int line = 0; const AbilityLine& ability : ABILITY_LINES) {
        addLetterButton<UIButton>({toAsciiUpper(ability.key), 0, line++}, 0);
    }
}

void WSimFunctionTile::drawTileContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    UITableWriter table(ctx, getContentArea(0, font_line_height[font_Normal]), font_Normal);
    table.addLeftColumnUntil(em(LABEL_COLUMN_WIDTH));
    // The table is filled column by column: first all labels, then all values. Both loops must go
    // through the abilities in the same order, or a value would appear beside the wrong label.
    for (const AbilityLine& ability : ABILITY_LINES) {
        table.addCell(skin_Text, translate(ability.label));
    }
    table.addRightColumn(em(VALUE_COLUMN_WIDTH));
    for (const GSimAbility ability : {ab_PlanetImmunity, ab_FullWeaponry, ab_Commander}) {
        addValueCell(table, editor.getAbilityText(ability));
    }
    table.finish();
}

} // namespace

void editShipAbilities(WSimList& list)
{
    GSimShip* ship = list.getCurrentShip();
    if (!ship) {
        return;
    }
    WSimFunctionEditor editor(*ship);
    // Leaving the dialog any other way discards the copy, and the ship keeps its flags.
    if (editor.runModal() == cm_OK) {
        ship->setFlags(editor.getFlags());
    }
}

void moveShipUp(WSimList& list)
{
    const int current = list.getCurrent();
    // The first ship has no place to go. The cursor and the ship move by the same step, so the
    // same ship stays current.
    if (list.getCurrentShip() && current > 0) {
        list.setCurrent(current - 1, +1);
        list.getSetup().swapShips(current, current - 1);
    }
}

void moveShipDown(WSimList& list)
{
    const int current = list.getCurrent();
    // The bound is the number of ships, not of units, so the last ship never trades places with
    // the planet. With 3 ships, the one at 2 stays, as 3 < 3 is false.
    if (list.getCurrentShip() && current + 1 < list.getSetup().getNumShips()) {
        list.setCurrent(current + 1, +1);
        list.getSetup().swapShips(current, current + 1);
    }
}
