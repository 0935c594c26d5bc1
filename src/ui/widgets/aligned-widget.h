#pragma once

#include "ui/widget.h"

/// A stretch along one axis.
struct UISpan {
    int offset = 0;
    int size = 0;

    bool operator==(const UISpan&) const = default;
};

/// Places something in the `available` length, with `pad` pixels free on both sides. When room is short the preferred
/// size gives way first, then the pads, then the minimum.
UISpan alignAxis(int available, int minimum, int preferred, GfxAlignment alignment, int pad);

/// Keeps one child at its preferred size in a layout cell that may be larger.
class UIAlignedWidget : public UIBaseComplexWidget {
public:
    UIAlignedWidget(UIBaseWidget& child, GfxAlignment h_align, GfxAlignment v_align, int h_pad = 0, int v_pad = 0);

    void drawContent(GfxCanvas&) override {}
    void getLayoutInfo(UILayoutInfo& info) const override;
    void onExtentChange(const GfxRect& old_extent, bool silent) override;

private:
    GfxAlignment h_align;
    GfxAlignment v_align;
    int h_pad;
    int v_pad;
};
