#pragma once

#include "gfx/canvas.h"
#include "gfx/rect-region.h"
#include "tolvek/ptr.h"
#include "ui/base-widget.h"

#include <deque>

/// The screen as a widget. Its children are the windows, the topmost first, and it runs the modal loop.
///
/// With Ctrl+Shift it takes the keys S (screenshot), Q (quit), F (outline the widgets), L (the next click shows a
/// widget's sizes) and R (redraw).
class UIRoot : public UIBaseWidget {
public:
    explicit UIRoot(const Ptr<GfxCanvas>& screen);

    /// Puts a window on top and gives it the focus.
    void addWindow(UIBaseWidget& window);
    void removeWindow(UIBaseWidget& window) { removeChild(window); }

    /// Shows the window until somebody calls stop(), and returns that result.
    int runModal(UIBaseWidget& window);

    /// The same after packing the window and centring it.
    int runCentered(UIBaseWidget& window);

    void centerWidget(UIBaseWidget& widget) const { alignWidget(widget, align_Center, align_Middle, 0); }

    /// Moves it to an edge or the centre of the screen (see GfxAlignment), `margin` pixels from that edge.
    void alignWidget(UIBaseWidget& widget, int h_align, int v_align, int margin) const;

    /// Draws what is dirty or has been uncovered. The loop does this; call it when working outside the loop.
    void performDeferredRedraws();

    /// Repaints what has been uncovered.
    void drawPendingBackground();
    void addPendingBackground(const GfxRect& rect) { pending_background.add(rect); }

    /// For work outside the loop: if a tick has passed, offers a tick event to the topmost window and redraws.
    void processTick();

    /// The modal loop. It sleeps between events unless a widget has st_WantIdle. A handler may run it again.
    int run() override;

    /// Results queue up: each ends one loop, the innermost first.
    void stop(int result) override { results.push_back(result); }

    void drawContent(GfxCanvas& canvas) override;
    void draw(GfxCanvas& canvas) override;
    void drawBackground(UIBaseWidget& child, GfxCanvas& canvas) override;
    GfxCanvas& getChildCanvas(UIBaseWidget& child, ObjectHolder& holder) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onChildListChange(UIBaseWidget& child, bool added) override;
    void getLayoutInfo(UILayoutInfo& info) const override { info.flags = li_Ignore; }
    void onExtentChange(const GfxRect&, bool) override {}
    void onChildExtentChange(UIBaseWidget& child, const GfxRect& old_extent) override;

    /// The user has asked for a screenshot.
    Signal0 sig_screenshot;

private:
    void dispatch(UIEvent event);
    bool handleGlobalKey(int key);
    bool handleInspectorMouse(const UIEvent& event);
    bool offerToWindows(const UIEvent& event, bool second_pass);
    void drawFrom(UIBaseWidget* window, GfxCanvas& canvas);

    std::deque<int> results;
    GfxRectRegion pending_background;
    Ptr<GfxCanvas> screen;
    int last_processed_tick = 0;
    bool layout_inspector_armed = false;
    bool ignore_mouse_until_release = false;
};

/// The one root. The application makes it when the graphics start.
extern Ptr<UIRoot> ui_root;

/// Prepares a key that nobody took for another try: drops Shift, or else makes a capital small. False if neither.
bool foldKeyEvent(UIEvent& event);

/// Stops the tick timer and releases ui_root, the frame pictures and the fonts. Call it before SDL shuts down.
void doneToolkit();
