#pragma once

#include "game/player-set.h"
#include "ui/widget.h"

/// The standard colour that stands for each of the slots 0..NUM_OWNERS.
inline constexpr uint8_t player_colors[NUM_OWNERS + 1] = {0, 0, 15, 9, 3, 6, 4, 106, 110, 114, 102, 99, 8};

// The flags of a WRaceList. Without any it is one row of race adjectives.
constexpr int rl_Column = 0x02;     ///< One name to a line.
constexpr int rl_Wrap = 0x04;       ///< The row goes on in further lines.
constexpr int rl_Characters = 0x10; ///< Each player's character in a square, in place of a name.
constexpr int rl_TeamNames = 0x20;  ///< The name of each player's team.
constexpr int rl_Black = 0x40;      ///< No player colours.

/// Names the players `first` to `last`, each in their colour.
class WRaceList : public UIWidget {
public:
    /// `width` is that of a wrapped row, and the least width of a column. The players are slots 0..NUM_OWNERS.
    WRaceList(int width, int flags, int first, int last) : width(width), first(first), last(last), flags(flags) {}

    /// These are drawn in green, whatever the flags.
    void setHighlightedPlayers(PlayerSet players);
    void setFlags(int new_flags);

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

    /// Raised with the player on whose name a mouse button goes down, or onto whose name it is dragged. Never with 0.
    Signal1<int> sig_click;

private:
    /// Relative to the widget's corner.
    using Positions = PerPlayerArray<GfxRect>;

    bool hasFlag(int flag) const { return (flags & flag) != 0; }
    simple_string getName(int player) const;
    int getNameWidth(int player) const;
    uint32_t getNameColor(int player) const;
    Positions layoutNames(int available_width) const;
    Positions layoutColumn() const;
    int findPlayerAt(GfxPoint point) const;

    const int width;
    const int first;
    const int last;
    int flags;
    int pressed = 0;     ///< The player under the held mouse button, or 0.
    Positions positions; ///< Where the last drawing put the names; the mouse goes by them.
    PlayerSet highlight;
};
