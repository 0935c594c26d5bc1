#pragma once

#include "ui/widget.h"

/// A container in a sunken frame. Its children lie `pad` pixels inside its edge.
class UIFrameGroup : public UILayoutableWidget {
public:
    explicit UIFrameGroup(const UILayoutManager& layout, int pad = 1) : UILayoutableWidget(layout), pad(pad) {}

    void drawContent(GfxCanvas& canvas) override;
    void adjustArea(GfxRect& rect, bool inward) const override { applyPad(rect, pad, inward); }

private:
    int pad;
};

/// Makes a tight frame around the widget and leaves it to the holder. Further children line up to the right.
UIFrameGroup& wrapInFrame(ObjectHolder& holder, UIBaseWidget& widget);
