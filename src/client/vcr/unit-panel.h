#pragma once

#include "client/vcr/status-widgets.h"

#include <optional>

/// Where a side's column of picture, shield and damage begins in the playback window, and how wide it is.
constexpr int VCR_PANEL_X[NUM_VCR_SIDES] = {19, 514};
constexpr int VCR_PANEL_Y = 300;
constexpr int VCR_PANEL_WIDTH = 107;

/// The status widgets of one side, and a display for each kind of weapon that it has. They are children of the window
/// for as long as the panel lives, and each update shows what the player says at that moment.
class VcrUnitPanel {
public:
    VcrUnitPanel(UIBaseWidget& window, const VcrPlayer& player, const VcrRecord& record, int side);

    /// Shield, damage and crew.
    void updateCondition();
    // The side must have that weapon.
    void updateBeam(int beam);
    void updateLauncher(int launcher);
    /// Torpedoes and fighters.
    void updateAmmunition();
    /// All bars, and the ammunition.
    void refreshWeapons();

private:
    void createWeaponDisplays(UIBaseWidget& window, const VcrRecord& record);

    const VcrPlayer& player;
    const int side;
    const int num_beams;
    const int num_launchers;
    WVcrShieldWidget shield;
    WVcrDamageWidget damage;
    std::optional<WVcrBeamDisplay> beams;
    std::optional<WVcrTorpDisplay> launchers;
    std::optional<WVcrFighterDisplay> bays;
};
