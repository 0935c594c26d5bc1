#pragma once

#include "ui/widgets/listbox.h"

#include <vector>

class GClassicVcrDatabase;
struct GClassicVcrEntry;

/// The hulls that a unit of a battle may have, one of which the user picks. It is what the "Combat Information" dialog
/// shows, and sig_change tells of every change of battle, side or hull.
class WVcrHullList : public UIListbox {
public:
    /// The database must outlive the list, and hold that battle.
    WVcrHullList(GClassicVcrDatabase& database, int battle, int side);

    void setSide(int new_side);
    void setBattle(int new_battle);

    int getSide() const { return side; }
    int getBattle() const { return battle; }
    GClassicVcrDatabase& getDatabase() const { return database; }
    int getNumBattles() const;
    GClassicVcrEntry& getEntry() const;

    /// The chosen hull; 0 for a planet, and if there is none.
    int getCurrentHull() const;

    /// The chosen hull's picture, or else the recorded one; 0 for a planet.
    int getPicture() const;

    void drawItems(GfxCanvas& canvas, int from, int to) override;

private:
    void rebuild();
    bool isShowingPlanet() const;
    bool hasBattle() const { return battle < getNumBattles(); }
    void drawMessage(GfxCanvas& canvas, const simple_string& text) const;

    GClassicVcrDatabase& database;
    int battle;
    int side;
    std::vector<int> candidates; ///< Ascending.
};
