#pragma once

#include "ui/dialog.h"

class GSimPlanet;
class WSimPlanetTile;

/// The user wants a set-up without a planet.
inline constexpr int cm_NoPlanet = -997;

/// Edits a planet and its starbase. Every command changes the planet at once, so give it a copy. The values of the
/// starbase can be edited only while it has one. Run modally it gives cm_OK, cm_Cancel or cm_NoPlanet.
class WSimPlanetEditor : public UIDialog {
public:
    explicit WSimPlanetEditor(GSimPlanet& planet);

    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    /// False if the key is no command.
    bool runCommand(int key);
    void notifyChange();

    void editName();
    void editOwner();
    void editId();
    void editFriendlyCode();
    void editDefense();
    void editPopulation();
    void editBaseBeamTech();
    void editBaseFighters();
    void editBaseDefense();
    void editBaseTorpedoTech();

    // In planet-torpedoes.cpp.

    void editBaseTorpedoes();

    GSimPlanet& planet;
    WSimPlanetTile& planet_tile;
    WSimPlanetTile& base_tile;
};
