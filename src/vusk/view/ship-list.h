#pragma once

#include "ui/widget.h"

#include <vector>

struct GVuskVcrEntry;

/// The fleets of a battle, each of which opens to show its units. Space on a fleet opens or closes it, on a unit
/// singles that out. Lost units are grey.
class VuskShipList : public UIWidget {
public:
    /// All fleets are closed, and the cursor is on the first. The entry must outlive the list.
    explicit VuskShipList(const GVuskVcrEntry& entry);

    /// The unit on the cursor's line, or -1 on a fleet.
    int getCurrentShip() const;

    /// Opens the unit's fleet and puts the cursor on it.
    void selectShip(int ship);

    /// For the playback's changes: greys the lines of units that have been lost since.
    void onBattleChange();

    /// The first line drawn.
    size_t getTop() const { return top; }
    size_t getCursor() const { return cursor; }

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

    /// The cursor has moved by key or mouse.
    Signal0 sig_cursor;

    /// Raised with a unit to single out.
    Signal1<unsigned int> sig_activate;

private:
    enum class Item { fFleet, fShip };

    struct Line {
        Item what;
        int index; ///< Of the fleet or the unit.
        bool visible;
    };

    int getLineHeight(size_t line) const;
    bool isAlive(const Line& line) const;
    simple_string getText(const Line& line) const;
    void moveCursor(int step);
    void moveCursorTo(size_t line);
    void toggleFleet();
    void scrollToCursor();
    int countDeadShips() const;

    const GVuskVcrEntry& entry;
    std::vector<Line> content;
    size_t cursor = 0;
    size_t top = 0;
    int dead_count = 0;
};
