#pragma once

#include "ui/widgets/listbox.h"

#include <vector>

class VuskBattle;

/// The fleets of a battle with their units below them. Only the units can be chosen.
class VuskParticipantList : public UIListbox {
public:
    /// Starts on the first unit. The battle must outlive the list.
    explicit VuskParticipantList(const VuskBattle& battle);

    bool isAccessible(int index) const override;
    void drawItems(GfxCanvas& canvas, int from, int to) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

    /// Raised with the unit that has been chosen.
    Signal1<int> sig_select;

private:
    struct Item {
        bool is_fleet;
        int index; ///< Of the fleet or the unit.
    };

    void onChange();

    const VuskBattle& battle;
    std::vector<Item> items;
};
