#pragma once

#include "tolvek/signal.h"
#include "tolvek/string.h"
#include "ui/widget.h"
#include "ui/widgets/tooltip.h"

#include <vector>

class GClassicVcrDatabase;

/// A unit that takes part in some battles: one row of the combat diagram.
struct CombatUnitNode {
    bool is_planet;
    int id;
    int group;  ///< Units that met, directly or through others, share it. From 1.
    int order;  ///< Of first appearance, from 1.
    int battle; ///< Where it first appeared.
};

using CombatUnitNodes = std::vector<CombatUnitNode>;

/// Lists the units of all battles, with those that met each other next to each other. It computes the outcomes that
/// are not known yet, with a fresh player, and raises `progress` before each battle.
void collectCombatUnits(CombatUnitNodes& units, GClassicVcrDatabase& database, Signal0& progress);

/// The node of that unit, or the end.
CombatUnitNodes::const_iterator findUnit(const CombatUnitNodes& units, bool is_planet, int id);

/// Its index, or the number of nodes.
int getUnitIndex(const CombatUnitNodes& units, bool is_planet, int id);

/// Every node of group `from` joins group `to`.
void mergeGroups(CombatUnitNodes& units, int from, int to);

/// All battles as vertical lines between the rows of their units, whose owners' colours run from battle to battle.
/// Pointing at a battle highlights it, resting there names its units, and a click raises sig_click.
class WCombatDiagramWidget : public UIWidget {
public:
    /// Both must outlive the widget, and the nodes must be those of the database.
    WCombatDiagramWidget(GClassicVcrDatabase& db, const CombatUnitNodes& units);

    void setTeamColors(bool enable);
    bool getTeamColors() const { return team_colors; }

    /// -1 for none.
    void setCurrentBattle(int battle);
    int getCurrentBattle() const { return current; }

    /// The area that reacts to the mouse and is highlighted, within the widget.
    GfxRect getBattleRect(int battle) const;

    simple_string getUnitName(int node) const;

    /// The middle of a unit's row.
    int getRowY(int node) const;

    const CombatUnitNodes& getUnits() const { return units; }

    /// A standard colour; for owners outside the slots, that of the last one.
    uint32_t getPlayerColor(int player) const;

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onStateChange(uint32_t changed, bool set) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

    /// Raised when a mouse button is released, on a battle or not.
    Signal0 sig_click;

private:
    struct Geometry {
        int plot_left;
        int plot_width;
    };
    Geometry getGeometry() const;
    int getBattleX(int battle) const;
    int findBattleAt(int x, int y) const;
    simple_string getSideName(int battle, int side) const;
    void drawLabels(GfxContext& ctx) const;
    void drawBattles(GfxContext& ctx) const;

    GClassicVcrDatabase& db;
    const CombatUnitNodes& units;
    int current = -1;
    bool pressed = false;
    bool team_colors = false;
    UITooltipTrigger tooltip;
    bool showing_tooltip = false;
};
