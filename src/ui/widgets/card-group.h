#pragma once

#include "ui/base-widget.h"

/// Stacks its children, the cards, in one place. Only its focused child is drawn and is offered events, so
/// sig_focus_change tells when another card comes up.
class UICardGroup : public UIBaseWidget {
public:
    UICardGroup();

    /// Appends a card and gives it the group's extent.
    void add(UIBaseWidget& card);

    void drawContent(GfxCanvas& canvas) override;
    void draw(GfxCanvas& canvas) override;
    void drawBackground(UIBaseWidget&, GfxCanvas& canvas) override { drawContent(canvas); }
    GfxCanvas& getChildCanvas(UIBaseWidget& child, ObjectHolder& holder) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onChildListChange(UIBaseWidget&, bool) override { requestRedraw(); }
    void getLayoutInfo(UILayoutInfo& info) const override;
    void onExtentChange(const GfxRect& old_extent, bool silent) override;
    void onChildExtentChange(UIBaseWidget& child, const GfxRect& old_extent) override;
    bool showsFocusedChildOnly() const override { return true; }
};
