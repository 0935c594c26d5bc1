#pragma once

#include "client/sim/tile.h"

#include <span>

class StringTable;

/// Options, one a line: a letter button, a label, and the value at the right edge. The letter changes the option,
/// wherever the focus is.
class WOptionTile : public WTile {
public:
    struct Line {
        char letter;       ///< The capital on the button. The key is the small letter.
        const char* label; ///< Untranslated.
    };

    /// The lines must outlive the tile. It is wide enough for the widest of `values`, `gap` pixels from the labels.
    WOptionTile(std::span<const Line> lines, const StringTable& values, int gap);

    void drawTileContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

protected:
    // Both are given the key of a line.

    virtual simple_string getValueText(int key) const = 0;

    /// The tile is redrawn afterwards.
    virtual void changeOption(int key) = 0;

private:
    const std::span<const Line> lines;
    const int line_height;
    const int label_x;
    const int value_width;
    const int value_x; ///< The right edge of the values.
};
