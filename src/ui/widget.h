#pragma once

#include "ui/base-widget.h"

class UILayoutManager;

/// A widget that draws its children over its own content and offers them its events, the selected child first.
class UIBaseComplexWidget : public UIBaseWidget {
public:
    explicit UIBaseComplexWidget(int id) : UIBaseWidget(id) {}

    void draw(GfxCanvas& canvas) override;
    void drawBackground(UIBaseWidget& child, GfxCanvas& canvas) override;
    GfxCanvas& getChildCanvas(UIBaseWidget& child, ObjectHolder& holder) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onChildListChange(UIBaseWidget& child, bool added) override;
    void onChildExtentChange(UIBaseWidget& child, const GfxRect& old_extent) override;
};

/// The base of ordinary controls, which supply drawContent() and getLayoutInfo(). Its children move with it.
class UIWidget : public UIBaseComplexWidget {
public:
    explicit UIWidget(int id = 0) : UIBaseComplexWidget(id) {}

    /// Appends a child at that place on the screen.
    void addAt(UIBaseWidget& the_widget, const GfxRect& rect);

    void onExtentChange(const GfxRect& old_extent, bool silent) override;
};

/// A widget that layouts leave alone.
class UIFixedWidget : public UIWidget {
public:
    explicit UIFixedWidget(int id = 0) : UIWidget(id) {}

    void getLayoutInfo(UILayoutInfo& info) const override { info.flags = li_Ignore; }
};

/// Takes up the free space of a layout.
class UISpacer : public UIWidget {
public:
    void drawContent(GfxCanvas&) override {}
    void getLayoutInfo(UILayoutInfo& info) const override { info.setSize(0, 0, li_GrowH | li_GrowV); }
};

/// A container whose children are placed by a layout manager (ui/layout.h), which must outlive it.
class UILayoutableWidget : public UIBaseComplexWidget {
public:
    explicit UILayoutableWidget(const UILayoutManager& layout, int id = 0) : UIBaseComplexWidget(id), layout(&layout) {}

    void setLayout(const UILayoutManager& new_layout) { layout = &new_layout; }

    /// Places the children again in the same extent, after some have come, gone or changed their size.
    void relayout();

    /// Turns an extent into the area for the children (`inward`), or such an area into an extent.
    virtual void adjustArea(GfxRect& rect, bool inward) const = 0;

    void getLayoutInfo(UILayoutInfo& info) const override;
    void onExtentChange(const GfxRect& old_extent, bool silent) override;

protected:
    /// adjustArea() for a container that keeps the same distance on every side.
    static void applyPad(GfxRect& rect, int pad, bool inward);

private:
    const UILayoutManager* layout;
};

/// A row, column or grid without a look of its own.
class UIGroup : public UILayoutableWidget {
public:
    explicit UIGroup(const UILayoutManager& layout, int id = 0) : UILayoutableWidget(layout, id) {}

    void drawContent(GfxCanvas&) override {}
    void adjustArea(GfxRect&, bool) const override {}
};
