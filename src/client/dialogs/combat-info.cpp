/*
 * Shows what a battle's record tells about one unit in a modal dialog and can copy that unit into
 * sim_setup. The header owns the state that everything else reads: its hull list knows the battle,
 * the side and the chosen hull. The pane below keeps only a reference to that list and builds its
 * text anew on each draw, so switching the side needs no more than a change in the list, whose
 * signal asks for the redraw. Copying takes the record from before the fight, or plays the fight
 * first and takes the one after it.
 */
#include "client/dialogs/combat-info.h"

#include "client/dialogs/combat-info-pages.h"
#include "client/dialogs/help-dialog.h"
#include "client/dialogs/vcr-info-header.h"
#include "client/vcr/battle-check.h"
#include "game/game-text.h"
#include "game/sim/planet-formulas.h"
#include "game/sim/state.h"
#include "game/vcr/classic-database.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/keys.h"
#include "ui/rich-document.h"
#include "ui/root.h"
#include "ui/skin.h"
#include "ui/widgets/key-translator.h"
#include "ui/widgets/message-box.h"
#include "util/math.h"
#include "util/translate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int PANE_COLUMNS = 35; ///< In "m".
constexpr int PANE_LINES = 10;
constexpr int KILL_MISSION = -1;
constexpr const char* SIM_TITLE = "Add to Simulation";

/// What a ship and a planet have in common.
void copyCommonFields(GSimObject& unit, const VcrRecord& record, int side, const char* friendly_code)
{
    const VcrObject& source = record.object[side];
    unit.setId(source.id);
    unit.setName(getGameText(source.name));
    unit.setFriendlyCode(friendly_code);
    unit.setDamage(source.damage);
    unit.setShield(record.shield[side]);
    unit.setOwner(source.owner);
    unit.setExperienceLevel(source.experience_level);
    // A ship that was found by its id still has its old flags and stored values, so these are
    // cleared rather than left.
    unit.setFlags(0);
    unit.setStoredValue1(0);
    unit.setStoredValue2(0);
}

/// Replaces the ship of the same id, if there is one.
void addShipToSimulation(GSimState& state, const VcrRecord& record, int side, int hull_id)
{
    const VcrObject& source = record.object[side];
    GSimShip* ship = state.findShipById(source.id);
    if (ship == nullptr) {
        ship = &state.getShip(state.addShip());
    }
    copyCommonFields(*ship, record, side, "???");
    ship->setCrew(source.crew);
    // This fills in the hull's equipment, which the record's then replaces.
    ship->setHullType(hull_id);
    ship->setMass(record.mass[side]);
    ship->setBeamType(source.beam_type);
    ship->setNumBeams(source.beam_count);
    ship->setTorpedoType(source.torpedo_type);
    ship->setNumLaunchers(record.launchers[side]);
    ship->setNumBays(source.bays);
    // One ammo field serves both weapons, and the launchers decide which count goes in: 4
    // launchers with 30 torpedoes give 30, while no launchers and 60 fighters give 60.
    ship->setAmmo(record.launchers[side] > 0 ? record.torpedoes[side] : record.fighters[side]);
    const int engine = guessEngineType(record, side, hull_id);
    // The guess is 0 when no engine or more than one explains the mass; engine 1 then stands in,
    // as 0 is not an engine.
    ship->setEngineType(engine != 0 ? engine : 1);
    ship->setAggressiveness(KILL_MISSION);
    ship->setInterceptId(0);
    // A record may hold any number, and the simulator relies on its own ranges.
    ship->repair();
}

/// False, with a message and nothing added, if the planet's equipment cannot be worked out.
bool addPlanetToSimulation(GSimState& state, const GClassicVcrEntry& entry, const VcrRecord& record, int side)
{
    PlanetEquipment equipment;
    // With a starbase the derivation may succeed and still leave the defense range empty. Its max
    // would then be a mere starting value, so both conditions are tested, and before addPlanet(),
    // so that a failure leaves the simulation as it was.
    if (!derivePlanetEquipment(equipment, entry, side) || equipment.defense.empty()) {
        showMessageBox(translate("I was unable to figure out this planet's equipment."), translate(SIM_TITLE));
        return false;
    }
    state.addPlanet();
    GSimPlanet& planet = state.getPlanet();
    copyCommonFields(planet, record, side, "ATT");
    // The ranges are used from opposite ends: the highest planet defense that fits, but the lowest
    // starbase defense. The beam type and fighter count below are worked out from the same
    // defense.max and have to change with it if another value is chosen.
    planet.setDefense(equipment.defense.max);
    if (equipment.has_base) {
        const VcrObject& source = record.object[side];
        planet.setBaseDefense(equipment.base_defense.min);
        const int own_type = getPlanetWeaponType(equipment.defense.max);
        // The starbase needs a beam tech of its own only if the planet's defense does not explain
        // the recorded beams. With a recorded type of 7 and an own type of 4 it gets 7; with 4 and
        // 4 it gets 1.
        planet.setBaseBeamTech(source.beam_type > own_type ? source.beam_type : 1);
        planet.setBaseTorpedoTech(1);
        planet.setNumBaseTorpedoes(1, 0);
        // The record counts the planet's own fighters too, so they are taken off: 12 recorded and
        // 5 of the planet's leave 7 for the starbase. The lower bound of 0 covers a planet that
        // accounts for more than were recorded.
        planet.setBaseFighters(std::max(record.fighters[side] - getPlanetFighters(equipment.defense.max), 0));
    }
    planet.repair();
    return true;
}

/// The lower part of the dialog: what the record tells of the unit that the hull list shows.
class WVcrInfoMain : public UIWidget {
public:
    explicit WVcrInfoMain(WVcrHullList& list) : list(list)
    {
        // The list also raises this signal when its side or battle changes, which is how Tab
        // reaches the pane.
        conn = list.sig_change.add(this, &WVcrInfoMain::requestRedraw);
    }

    void getLayoutInfo(UILayoutInfo& info) const override
    {
        info.setSize(em(PANE_COLUMNS), PANE_LINES * font_line_height[font_Normal]);
    }

    void drawContent(GfxCanvas& canvas) override
    {
        RichDocument doc;
        doc.page_width = extent.w;
        const GClassicVcrEntry& entry = list.getEntry();
        const int side = list.getSide();
        if (entry.before.isPlanet(side)) {
            renderPlanetInfo(doc, entry, side);
        } else {
            renderShipInfo(doc, entry, side, list.getCurrentHull());
        }
        doc.finish();
        GfxContext ctx(canvas, *skin);
        ctx.setFont(*font_table[font_Normal]);
        ::drawBackground(ctx, extent);
        doc.draw(ctx, extent, 0);
        canvas.update(extent);
    }

    /// Copies the unit into sim_setup as it was before or after the fight.
    void addToSimulation(bool after_fight)
    {
        // This is the database's own entry and not a copy, so a result computed here stays there
        // for later use.
        GClassicVcrEntry& entry = list.getEntry();
        const int side = list.getSide();
        if (after_fight) {
            computeResult(list.getDatabase(), entry);
            if (entry.result <= vcrres_Unknown) {
                showMessageBox(translate("This fight could not be played. You can use [Shift+Ins] to use this unit's "
                                         "status before the fight for simulation."),
                               translate(SIM_TITLE));
                return;
            }
            // The result is a set of flags, and only the one for this side matters: a unit that
            // won or merely survived can be copied.
            if ((entry.result & getDestroyedFlag(side)) != 0) {
                showMessageBox(translate("This unit did not survive the fight. You can use [Shift+Ins] to use this "
                                         "unit's status before the fight for simulation."),
                               translate(SIM_TITLE));
                return;
            }
        }
        const VcrRecord& record = after_fight ? entry.after : entry.before;
        // Whether the unit is a planet is read from the record before the fight in both cases;
        // only the values come from the chosen record.
        if (entry.before.isPlanet(side)) {
            if (!addPlanetToSimulation(sim_setup, entry, record, side)) {
                return;
            }
        } else {
            addShipToSimulation(sim_setup, record, side, list.getCurrentHull());
        }
        // Reached only if a unit was really added or replaced, so listeners hear nothing of a
        // failed attempt.
        sim_setup.notifyListeners();
    }

private:
    WVcrHullList& list;
    SignalConnection conn;
};

/// The "Combat Information" dialog.
class WVcrInfo : public UIDialog {
public:
    WVcrInfo(GClassicVcrDatabase& database, int battle, int side)
        : UIDialog(translate("Combat Information")), header(database, battle, side)
    {
        UIBuilder content = getContent();
        content.add(header);
        main = &content.addNew<WVcrInfoMain>(header.getHullList());
        content.addRow()
            .addStopButton(translate("Close"), 0, key_Escape)
            .addKeyButton(translate("Tab - Other side"), key_Tab)
            .addKeyButton(translate("Ins - Sim"), key_Insert)
            .addSpacer()
            .addKeyButton("H", 'h');
        // Enter ends the dialog with 0, the same result as the Close button.
        getKeys().add(key_Enter, 0, true);
        content.addNew<WHelpWidget>("orvex2:vcrinfo");
        pack();
    }

    bool handleEvent(const UIEvent& event, bool second_pass) override
    {
        WVcrHullList& list = header.getHullList();
        if (event.isKey(key_Tab) || event.isKey(km_Shift | key_Tab)) {
            // There are just two sides, so Tab and Shift+Tab do the same.
            list.setSide(getOtherSide(list.getSide()));
            return true;
        }
        if (event.isKey(key_Insert) || event.isKey(km_Shift | key_Insert)) {
            // The key includes its modifier: plain Ins gives true, for the unit after the fight,
            // and Shift+Ins gives false, for the one before it.
            main->addToSimulation(event.key == key_Insert);
            return true;
        }
        return UIDialog::handleEvent(event, second_pass);
    }

private:
    WVcrInfoHeader header;
    WVcrInfoMain* main = nullptr;
};

} // namespace

void showCombatInfo(GClassicVcrDatabase& database, int battle, int side)
{
    WVcrInfo dialog(database, battle, side);
    ui_root->centerWidget(dialog);
    ui_root->runModal(dialog);
}
