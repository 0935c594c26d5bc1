#pragma once

#include "client/sim/tile.h"

class WSimList;

/// Shows something of the current ship of a list, which must outlive it.
class WSimShipTile : public WTile {
public:
    WSimShipTile(WSimList& list, const GfxPoint& content_size);

protected:
    /// Puts them at the right edge, with column 0 `indent` pixels into the block of buttons.
    void addShipButtons(std::initializer_list<LetterButtonPlace> letters, int indent = 0);

    WSimList& list;

private:
    void onShipChange(int index);

    SignalConnection conn_list;
    SignalConnection conn_ship;
    SignalConnection conn_structure;
};

/// Name, hull, owner, id and friendly code.
class WSimShipTypeTile : public WSimShipTile {
public:
    explicit WSimShipTypeTile(WSimList& list);

    void drawTileContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;
};

/// Damage, crew, shield, experience level and mass.
class WSimShipDamageTile : public WSimShipTile {
public:
    explicit WSimShipDamageTile(WSimList& list);

    void drawTileContent(GfxCanvas& canvas) override;
};

/// Weapons, engine, aggressiveness, abilities and intercept target.
class WSimShipWeaponTile : public WSimShipTile {
public:
    explicit WSimShipWeaponTile(WSimList& list);

    void drawTileContent(GfxCanvas& canvas) override;
};

/// The picture of the hull.
class WSimShipImageTile : public WSimShipTile {
public:
    explicit WSimShipImageTile(WSimList& list);

    void drawTileContent(GfxCanvas& canvas) override;
};
