#pragma once

#include "ui/widget.h"

class VuskBattle;

/// What a unit of a battle brought into it, and how it came out.
class VuskShipInfo : public UIWidget {
public:
    /// Shows the first unit. The battle must outlive the panel.
    explicit VuskShipInfo(const VuskBattle& battle) : battle(battle) {}

    int getShip() const { return ship; }
    void setShip(int index);

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    const VuskBattle& battle;
    int ship = 0;
};
