#pragma once

#include "client/sim/tile.h"
#include "ui/widgets/button.h"

#include <vector>

class GSimPlanet;

/// Types a key of the planet editor. The keys for the starbase's values are disabled while there is no starbase.
class WSimPlanetEditButton : public UIButton {
public:
    WSimPlanetEditButton(const GSimPlanet& planet, const simple_string& label, int key);

    void updateEnabled();

private:
    const GSimPlanet& planet;
};

/// A tile of the planet editor. The planet must outlive it. It follows no signal: the editor calls update().
class WSimPlanetTile : public WTile {
public:
    /// Redraws, and enables or disables the buttons.
    void update();

protected:
    WSimPlanetTile(const GSimPlanet& planet, const char* title, int lines);

    void addEditButtons(std::initializer_list<LetterButtonPlace> letters);

    const GSimPlanet& planet;

private:
    std::vector<WSimPlanetEditButton*> buttons;
};

/// Name, owner, id, friendly code, defense and experience level.
class WSimPlanetPlanetTile : public WSimPlanetTile {
public:
    explicit WSimPlanetPlanetTile(const GSimPlanet& planet);

    void drawTileContent(GfxCanvas& canvas) override;
};

/// The starbase's tech levels, fighters, defense and torpedoes.
class WSimPlanetBaseTile : public WSimPlanetTile {
public:
    explicit WSimPlanetBaseTile(const GSimPlanet& planet);

    void drawTileContent(GfxCanvas& canvas) override;
};
