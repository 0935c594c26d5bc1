#pragma once

#include "game/vcr/player.h"
#include "tolvek/string.h"
#include "ui/widget.h"

#include <vector>

// What the playback window shows of a unit below the arena. Their owner places them.

/// The shield as a bar. It reads the player, which must outlive it, whenever it is drawn.
class WVcrShieldWidget : public UIFixedWidget {
public:
    WVcrShieldWidget(const VcrPlayer& player, int side) : player(player), side(side) {}

    void drawContent(GfxCanvas& canvas) override;

private:
    const VcrPlayer& player;
    int side;
};

/// Damage and crew, read in the same way.
class WVcrDamageWidget : public UIFixedWidget {
public:
    WVcrDamageWidget(const VcrPlayer& player, int side, bool no_crew) : player(player), side(side), no_crew(no_crew) {}

    int getHeight() const;
    void drawContent(GfxCanvas& canvas) override;

private:
    const VcrPlayer& player;
    int side;
    bool no_crew;
};

/// The width of a weapon display.
constexpr int VCR_DISPLAY_WIDTH = 103;

/// The height of a side's charge bars. They get thinner as there is more to show.
int getChargeBarHeight(int beams, int launchers, int bays);

/// A bar of `value` pixels, from red at 0 to green at 100, on a black field 101 wide and `height` + 1 high.
void drawChargeBar(GfxCanvas& canvas, int x, int y, int value, int height);

/// The name of a weapon over a bar for each that the unit has. The setters draw straight on the screen, so no window
/// may cover a display while its values change.
class WVcrChargeDisplay : public UIFixedWidget {
public:
    int getHeight() const;
    void drawContent(GfxCanvas& canvas) override;

protected:
    /// `footer_lines` is the room to leave below the bars.
    WVcrChargeDisplay(const simple_string& name, int indent, int count, int bar_height, int footer_lines);

    virtual void drawFooter(GfxCanvas&) {}
    void setBar(int index, int value);
    /// One beyond the last bar is where the footer begins.
    GfxRect getBarRect(size_t index) const;
    size_t getCount() const { return charge.size(); }

private:
    simple_string name;
    int indent;
    int bar_height;
    int footer_lines;
    std::vector<int> charge;
};

class WVcrBeamDisplay : public WVcrChargeDisplay {
public:
    WVcrBeamDisplay(int count, int type, int bar_height);

    void setCharge(int beam, int value) { setBar(beam, value); }
};

class WVcrTorpDisplay : public WVcrChargeDisplay {
public:
    WVcrTorpDisplay(int count, int type, int bar_height);

    void setLauncher(int launcher, int value) { setBar(launcher, value); }
    void setTorpedoes(int value);

private:
    void drawFooter(GfxCanvas& canvas) override;
    GfxRect getFooterRect() const;

    int torpedoes = -1;
};

class WVcrFighterDisplay : public UIFixedWidget {
public:
    WVcrFighterDisplay(int bays, int fighters) : bays(bays), fighters(fighters) {}

    int getHeight() const;
    void setFighters(int value);
    void drawContent(GfxCanvas& canvas) override;

private:
    int bays;
    int fighters;
};
