#pragma once

#include "game/race-names.h"
#include "io/directory.h"
#include "tolvek/small-bit-set.h"
#include "ui/widgets/listbox.h"

#include <array>
#include <vector>

/// The eleven players of a game, each with its short race name and perhaps a text about it, and then extra lines.
/// A subclass decides which players of a directory can be chosen; the others are shown but skipped. A list without
/// any is disabled.
class WPlayerChooser : public UIListbox {
public:
    static constexpr int NUM_PLAYER_LINES = 11;

    explicit WPlayerChooser(int id);

    /// Takes the race names from the directory's "race.nm", else those that are loaded, and asks fillInfo. Null shows
    /// the loaded names, and nobody can be chosen.
    void setDirectory(const Ptr<Directory>& d);

    /// A line after the players, which can be chosen while any player can.
    void addExtraItem(const simple_string& text);

    const simple_string& getInfo(int player) const { return info[player - 1]; }

    bool isAccessible(int index) const override;
    void drawItems(GfxCanvas& canvas, int from, int to) override;
    void getLayoutInfo(UILayoutInfo& layout) const override;

protected:
    /// For each player (1..11) that the directory offers, calls setInfo.
    virtual void fillInfo(Directory& d) = 0;

    void setInfo(int player, bool can_choose, const simple_string& text);

private:
    PlayerSet accessible;
    std::array<simple_string, NUM_PLAYER_LINES> info;
    GRaceNames names;
    std::vector<simple_string> extra_items;
};
