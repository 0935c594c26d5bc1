#pragma once

#include "ui/widget.h"

/// A container that acts as one control: it is outlined while the focus is inside, and only then passes keys on. While
/// disabled it is veiled and passes nothing on. Its children lie `pad` pixels inside its edge.
class UIFocusGroup : public UILayoutableWidget {
public:
    UIFocusGroup(const UILayoutManager& layout, int id, int pad) : UILayoutableWidget(layout, id), pad(pad) {}

    void drawContent(GfxCanvas& canvas) override;
    void draw(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onStateChange(uint32_t changed, bool set) override;
    void adjustArea(GfxRect& rect, bool inward) const override { applyPad(rect, pad, inward); }

private:
    int pad;
};
