/*
 * Builds and places the status widgets of one side and passes the player's figures on to them. The
 * constructor adds shield and damage in one column and the weapon displays in another, leaving out
 * each kind of weapon that the unit lacks. The bars start empty, so refreshWeapons() has to run
 * before they show the player's state; after that the single updates are enough for single
 * changes.
 */
#include "client/vcr/unit-panel.h"

namespace {

constexpr int SHIELD_Y = 400;
constexpr int SHIELD_HEIGHT = 20;
// Both displays stand on the inner side of their panel: the left panel ends at 19 + 107 = 126,
// before 136, and the right display ends at 399 + 103 = 502, before 514.
constexpr int DISPLAY_X[NUM_VCR_SIDES] = {136, 399};
constexpr int GAP = 2;

/// Adds widgets to a window, one below the other.
class Column {
public:
    Column(UIBaseWidget& window, int x, int y, int width) : window(window), x(x), y(y), width(width) {}

    void add(UIBaseWidget& widget, int height)
    {
        widget.setExtent({x, y, width, height});
        window.add(widget);
        // The shield, 20 high at 400, thus puts the damage widget at 422.
        y += height + GAP;
    }

    // Asks for the height before the widget has an extent, so getHeight() must not depend on its
    // position.
    template <class Widget>
    void add(Widget& widget)
    {
        add(widget, widget.getHeight());
    }

private:
    UIBaseWidget& window;
    int x;
    int y;
    int width;
};

} // namespace

VcrUnitPanel::VcrUnitPanel(UIBaseWidget& window, const VcrPlayer& player, const VcrRecord& record, int side)
    : player(player),
      side(side),
      num_beams(record.object[side].beam_count),
      num_launchers(record.launchers[side]),
      shield(player, side),
      damage(player, side, record.isPlanet(side))
{
    Column column(window, VCR_PANEL_X[side], SHIELD_Y, VCR_PANEL_WIDTH);
    column.add(shield, SHIELD_HEIGHT);
    column.add(damage);
    createWeaponDisplays(window, record);
}

// Needs num_beams and num_launchers to be set already. The bar height comes from all weapons
// together, so beams and launchers get bars of equal thickness.
void VcrUnitPanel::createWeaponDisplays(UIBaseWidget& window, const VcrRecord& record)
{
    const VcrObject& unit = record.object[side];
    const int bar_height = getChargeBarHeight(num_beams, num_launchers, unit.bays);
    Column column(window, DISPLAY_X[side], VCR_PANEL_Y, VCR_DISPLAY_WIDTH);
    if (num_beams > 0) {
        column.add(beams.emplace(num_beams, unit.beam_type, bar_height));
    }
    if (num_launchers > 0) {
        column.add(launchers.emplace(num_launchers, unit.torpedo_type, bar_height));
    }
    if (unit.bays != 0) {
        column.add(bays.emplace(unit.bays, record.fighters[side]));
    }
}

// Redraws without comparing, since these widgets hold no earlier value to compare with.
void VcrUnitPanel::updateCondition()
{
    shield.requestImmediateRedraw();
    damage.requestImmediateRedraw();
}

// value() throws std::bad_optional_access if the side has no beams.
void VcrUnitPanel::updateBeam(int beam)
{
    beams.value().setCharge(beam, player.getBeamStatus(side, beam));
}

void VcrUnitPanel::updateLauncher(int launcher)
{
    launchers.value().setLauncher(launcher, player.getLauncherStatus(side, launcher));
}

// Checks for each display itself, so it may be called for a unit without launchers or bays.
void VcrUnitPanel::updateAmmunition()
{
    if (launchers) {
        launchers->setTorpedoes(player.getNumTorpedoes(side));
    }
    if (bays) {
        bays->setFighters(player.getNumFighters(side));
    }
}

// With a count of 0 the loop does not run, so a missing display is never touched.
void VcrUnitPanel::refreshWeapons()
{
    for (int i = 0; i < num_beams; ++i) {
        updateBeam(i);
    }
    for (int i = 0; i < num_launchers; ++i) {
        updateLauncher(i);
    }
    updateAmmunition();
}
