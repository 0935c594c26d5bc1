#pragma once

#include "game/bill-item.h"
#include "game/player-set.h"
#include "ui/dialog.h"

class GSimState;
class UIScrollbar;
class WBillDisplay;
class WBillTotalDisplay;
class WFlexibleText;

/// Shows what the units of one player or team would cost to build, and steps through the players or teams that own
/// units. What is counted is fleet_cost_options. Run modally it gives 1.
class WFleetCostDialog : public UIDialog {
public:
    /// The set-up has at least one ship, and must outlive the dialog, which does not change it.
    explicit WFleetCostDialog(const GSimState& setup);

    /// Goes to the next player or team that owns units, +1 or -1 steps away, and on at the other end.
    void browse(int direction);

    /// Whether the unit of that owner is listed now.
    bool isSelected(int owner) const;

    const GBill& getRows() const { return rows; }

    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    void init();
    void updateRows();
    void addRowUnlessFree(const simple_string& name, const GCost& cost);

    const GSimState& setup;
    PlayerSet players; ///< The owners of units.
    PlayerSet teams;   ///< Their teams.
    int current_player = 0;
    int current_team = 0;
    GBill rows;
    WBillDisplay* bill = nullptr;
    WBillTotalDisplay* total = nullptr;
    WFlexibleText* label = nullptr;
};

/// The next number of 1..NUM_OWNERS after `start` that the set holds, `step` (+1 or -1) at a time and round at the
/// ends. The twelfth step ends the search, so a set without any of them gives the number twelve steps away.
int nextInSet(PlayerSet set, int start, int step);
