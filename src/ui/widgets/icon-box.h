#pragma once

#include "ui/widget.h"

/// A row of items of any width, one of them current, that slides sideways if it is too long. Only the mouse works it.
class UIIconBox : public UIWidget {
public:
    enum ItemMode { im_Normal, im_Hovered, im_Current };

    /// The preferred size, in pixels.
    UIIconBox(int width, int height);

    virtual int getItemWidth(int index) const = 0;
    virtual int getNumItems() const = 0;

    /// `area` is the whole item; the canvas clips it to the box.
    virtual void drawItem(int index, GfxCanvas& canvas, const GfxRect& area, ItemMode mode) = 0;

    int getCurrent() const { return current; }

    /// Clamps the index, and slides to the item if that changes the current one.
    void setCurrent(int index);

    /// Like setCurrent, but shows as much as possible of what lies before the item.
    void setCurrentRightAligned(int index);

    /// Starts sliding so that the current item and a bit of its neighbours show. False if it is on its way already.
    bool scrollToCurrent();

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onStateChange(uint32_t changed, bool set) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

    Signal1<int> sig_change; ///< Raised with the new current index, whoever changed it. It may rebuild the items.

protected:
    bool select_on_release = false; ///< Else pressing a button picks the item.

private:
    static constexpr int NO_ITEM = -1;

    void handlePress(int item);
    void handleRelease(int item);
    void pick(int item);
    void setHover(int item);
    void finishPendingScroll();
    void slide();

    int getItemOffset(int index) const;
    int findItemAt(int x) const;

    const int width;
    const int height;
    int current = 0;
    int hover = NO_ITEM;
    int scroll = 0;
    int scroll_target = 0;
    int scroll_speed = 0;
    bool scroll_pending = false; ///< The picked item is not to slide away from under a button that is still down.
    bool pressed = false;        ///< A button went down inside, or a pick is being announced.
    bool ignore_press = false;   ///< The items changed under a button that is still down.
};
