#pragma once

#include "game/player-set.h"
#include "ui/widgets/listbox.h"

struct GSimResult;

/// The outcomes of a simulation, one a line, the most frequent first: the share of the runs that ended so, and how many
/// units each player had left.
class WSimClassResultList : public UIListbox {
public:
    /// The players get a column each. The result must outlive the list.
    WSimClassResultList(PlayerSet players, const GSimResult& result);

    /// To be called whenever the result has grown.
    void onResultChange();

    void drawContent(GfxCanvas& canvas) override;
    void drawItems(GfxCanvas& canvas, int from, int to) override;
    void onExtentChange(const GfxRect& old_extent, bool silent) override;

private:
    void layOutColumns();
    int getShareWidth() const;

    const GSimResult& result;
    PlayerSet players;
    int first_width = 0;  ///< Of the column with the shares.
    int column_width = 0; ///< Of each player's column.
};

/// Part of a whole in percent; 0 of nothing.
double getPercentage(int64_t part, int64_t whole);
