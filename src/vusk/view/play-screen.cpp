/*
 * Builds the full-screen playback window from a view on the left and a column with the ship list,
 * exit row and playback buttons on the right. The buttons call the play widget directly, while the
 * widget and the ship list inform each other through signals. playVuskBattle runs its own event
 * loop, so it returns only when the screen has been left, and all its widgets live just as long as
 * that call.
 */
#include "vusk/view/play-screen.h"

#include "gfx/canvas.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "tolvek/object-holder.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/root.h"
#include "ui/skin.h"
#include "ui/widgets/button.h"
#include "vusk/database.h"
#include "vusk/view/play-widget.h"
#include "vusk/view/ship-list.h"

namespace {

constexpr int BUTTON_SIZE = 24;
constexpr int DIVIDER_WIDTH = 4;
constexpr int DIVIDER_LINE = 2;

/// The five buttons that move through the battle.
class VuskPlayControlWidget : public UIGroup {
public:
    explicit VuskPlayControlWidget(VuskPlayWidget& play) : UIGroup(layout), layout(5, 0, 0)
    {
        layout.setForcedCellSize(BUTTON_SIZE, BUTTON_SIZE);
        const struct {
            UIButton& button;
            void (VuskPlayWidget::*handler)();
        } wiring[] = {
            {to_start, &VuskPlayWidget::goToStart},    {back, &VuskPlayWidget::goBack},
            {play_pause, &VuskPlayWidget::togglePlay}, {forward, &VuskPlayWidget::goForward},
            {to_end, &VuskPlayWidget::goToEnd},
        };
        // The order of the table is the order of the buttons. Their handlers refer to the play
        // widget, which therefore has to outlive this group.
        for (const auto& [button, handler] : wiring) {
            add(button);
            button.addFireHandler(&play, handler);
        }
    }

private:
    UIGridLayout layout;
    // Our fonts have an upright bar at U+E144.
    UIButton to_start{"\uE144◀", 0, km_Alt | key_Left};
    UIButton back{"◀◀", 0, km_Ctrl | key_Left};
    // The plain Right key plays and pauses; the same key skips with Ctrl and goes to the end with
    // Alt.
    UIButton play_pause{"▶", 0, key_Right};
    UIButton forward{"▶▶", 0, km_Ctrl | key_Right};
    UIButton to_end{"▶\uE144", 0, km_Alt | key_Right};
};

/// The row with the button that leaves.
class VuskMainControlWidget : public UIGroup {
public:
    VuskMainControlWidget() : UIGroup(hbox_layout_0)
    {
        // Added before the button, the spacer takes up the room to its left.
        add(spacer);
        add(exit_button);
        exit_button.stopOnFire();
    }

    void drawContent(GfxCanvas& canvas) override
    {
        GfxContext ctx(canvas, *skin);
        ::drawBackground(ctx, extent);
        canvas.update(extent);
    }

private:
    UISpacer spacer;
    UIButton exit_button{"ESC", 0, key_Escape};
};

/// A black line between the view and the list.
class VuskSimpleDivider : public UIWidget {
public:
    void drawContent(GfxCanvas& canvas) override
    {
        GfxContext ctx(canvas, *skin);
        ::drawBackground(ctx, {extent.x + DIVIDER_LINE, extent.y, extent.w - DIVIDER_LINE, extent.h});
        // Of the 4 pixels, the left 2 are black and the rest is background: at x = 100 the line
        // covers 100 and 101, and the background 102 and 103.
        drawSolidBar(canvas, {extent.x, extent.y, DIVIDER_LINE, extent.h}, standard_palette_pixels[color_Black]);
        canvas.update(extent);
    }

    bool handleEvent(const UIEvent&, bool) override { return false; }

    void getLayoutInfo(UILayoutInfo& info) const override { info.setSize(DIVIDER_WIDTH, DIVIDER_WIDTH, li_GrowV); }
};

} // namespace

void playVuskBattle(GVuskVcrEntry& entry)
{
    // Declared first and so destroyed last, after the groups that have the held widgets as
    // children.
    ObjectHolder holder;
    UIGroup row(hbox_layout_0);
    UIGroup column(vbox_layout_0);
    VuskShipList ship_list(entry);
    VuskPlayWidget play(entry, ship_list);
    VuskPlayControlWidget controls(play);

    // Keys must not reach the window below, which could play or free this battle.
    row.setState(st_Modal, true);
    row.setSkin(getDefaultSkin());
    row.setExtent(ui_root->getExtent());
    row.add(play);
    row.add(*holder.add(new VuskSimpleDivider));
    row.add(column);
    column.add(ship_list);
    column.add(*holder.add(new VuskMainControlWidget));
    column.add(controls);

    // A frame or seek updates the list, and an activated unit comes back to the view. Clicks in
    // the view raise the list's signal too, so they depend on the second connection.
    play.sig_change.add(&ship_list, &VuskShipList::onBattleChange);
    ship_list.sig_activate.add(&play, &VuskPlayWidget::onShipActivated);

    // The layout gives the view its real area, for which it rebuilds its visualizer. That has to
    // happen before the window is shown.
    row.relayout();
    ui_root->addWindow(row);
    ui_root->run();
    // The row is a local object, so the root must let go of it before the function ends.
    ui_root->removeWindow(row);
}
