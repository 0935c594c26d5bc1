#pragma once

#include "ui/widgets/listbox.h"

class GSimShip;
class GSimState;

/// The ships of a set-up, one a line, and optionally its planet behind them. It follows the set-up's signals, and its
/// current line is the current unit for the widgets around it. The set-up must outlive it.
class WSimList : public UIListbox {
public:
    WSimList(GSimState& setup, bool with_planet);

    GSimState& getSetup() const { return setup; }

    /// Null on the planet's line, and whenever the line lies outside the set-up. It does so while a set-up that has
    /// shrunk is telling the listeners that come before this list.
    GSimShip* getCurrentShip() const;

    /// Counts the lines again and brings the cursor into them.
    void updateSize();

    void drawItems(GfxCanvas& canvas, int from, int to) override;

protected:
    GSimState& setup;

private:
    bool hasPlanetLine() const;
    void onStructureChange();

    const bool with_planet;
    SignalConnection conn_ship;
    SignalConnection conn_planet;
    SignalConnection conn_structure;
};
