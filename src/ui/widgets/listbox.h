#pragma once

#include "ui/widgets/scrollable.h"

#include <optional>

struct GfxContext;

// A list's bits of the state word.
constexpr uint32_t lb_MenuMode = 0x100;   ///< The current item follows the pointer, and one click chooses it.
constexpr uint32_t lb_NoPageKeys = 0x200; ///< PgUp and PgDn page only with Shift.
constexpr uint32_t lb_MenuKeys = 0x400;   ///< '#', '\' and the Menu key raise sig_menu.

/// How UIListbox::prepareItem() paints a line.
enum UIListLook {
    look_Skin = 0,     ///< In the list's own skin.
    look_Menu = 1,     ///< Black on light grey, the current line inverted. The usual one.
    look_Unmarked = 2, ///< The same without a current line, and not faded when the list is disabled.
};

/// A list of lines of one height, worked by the cursor keys, the wheel and the mouse. Subclasses draw the lines:
///
///     void drawItems(GfxCanvas& canvas, int from, int to) override
///     {
///         GfxContext ctx(canvas);
///         for (int line = from; line < to; ++line) {
///             const GfxRect rect = prepareItem(ctx, look_Menu, line);
///             if (top + line < size) {
///                 outTextFitted(ctx, rect.x + 5, rect.y, rect.w - 5, names[top + line]);
///             }
///         }
///     }
class UIListbox : public UIScrollable {
public:
    /// It asks for `lines` lines of `width` pixels. Negative `lines` mean setDefaultHeight().
    UIListbox(int id, int lines, int width, int item_count);

    /// Asks for a line for each item, as far as the screen allows, and for no fewer than three.
    void setDefaultHeight();

    /// Does nothing if no item is accessible. A list that is not on the screen does not raise sig_change.
    void setCurrent(int pos, int corr) override;

    /// Draws the current line now.
    void redrawCurrentItem();

    /// Shows the list, which must have no parent, as a popup menu with its corner at that point. True if an item has
    /// been chosen: the current one. The list keeps lb_MenuMode.
    bool doMenu(int x, int y);

    /// The same below a widget, or where that answers cm_GetPopupPosition. A button looks pressed meanwhile.
    bool doMenuFor(UIBaseWidget& anchor);

    /// Draws the lines from `from` up to but not including `to`, counted from the top item. Lines behind the last item
    /// need their background too.
    virtual void drawItems(GfxCanvas& canvas, int from, int to) = 0;

    /// A mouse button has been released on an accessible item, `x` pixels from the list's left edge.
    virtual void onItemClick(int /*index*/, int /*x*/) {}

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    bool handleCommand(const UICommand& cmd, UIBaseWidget& sender) override;
    void onStateChange(uint32_t changed, bool set) override;
    void getLayoutInfo(UILayoutInfo& info) const override;
    void onExtentChange(const GfxRect& old_extent, bool silent) override;

    /// Raised with the id on a double click, and in a menu on the click that chooses an item.
    Signal1<int> sig_double_click;

    /// Raised with the id on a right click and on the keys of lb_MenuKeys.
    Signal1<int> sig_menu;

protected:
    /// For drawItems(): paints a line's background and returns its rectangle. The context gets the line's colour
    /// scheme and text colour, and font_Normal if it has no font. A line behind the last item is never marked current.
    GfxRect prepareItem(GfxContext& ctx, UIListLook look, int line) const;

    int lines;
    int width;
    int item_height;
    int header_height = 0; ///< Room above the first line, which the subclass paints.

private:
    std::optional<int> findAccessible(int pos, int corr) const;
    bool isBarred(int index) const;
    bool isCurrentItem(int index) const;
    bool isShown() const { return getParent() && hasState(st_Visible); }
    int getItemAt(int y) const;
    GfxRect getLineRect(int line, int count) const;

    void drawLines(GfxCanvas& canvas, int from, int to);
    void redrawItems(int first, int last);
    void prepareInSkin(GfxContext& ctx, const GfxRect& rect, int index) const;
    void prepareAsMenu(GfxContext& ctx, const GfxRect& rect, int index, bool marked) const;

    bool handleKey(int key);
    bool moveByKey(int key);
    bool handleMouse(const UIEvent& event, bool second_pass);
    void followPointer(int y);
    void handleButtons(const UIEvent& event);
    void handleMenuButtons(const UIEvent& event);
    void finishClick(const UIEvent& event);

    bool mouse_pressed = false;
    std::optional<GfxPoint> popup_point; ///< The last right click.
};
