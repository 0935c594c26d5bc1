/*
 * Keeps the windows as a stack of children, topmost first, sends events down it and paints it.
 * run() fetches an event, dispatch() offers it through handleEvent() in two passes, and a result
 * queued by stop() ends the loop. Areas that a window has left gather in pending_background until
 * drawPendingBackground() repaints them. drawFrom() and getChildCanvas() settle overlaps by
 * cutting the windows above out of the clip.
 */
#include "ui/root.h"

#include "gfx/clip.h"
#include "gfx/draw.h"
#include "tolvek/assert.h"
#include "tolvek/object-holder.h"
#include "ui/draw-pass.h"
#include "ui/fonts.h"
#include "ui/inspector.h"
#include "ui/ticks.h"
#include "ui/window.h"

Ptr<UIRoot> ui_root;

namespace {

// Combined with small letters in handleGlobalKey(), so these keys match only before foldKeyEvent()
// has dropped the Shift.
constexpr int GLOBAL_KEY = km_Ctrl | km_Shift;

// The second pass starts only when the whole first pass has left the event untaken, so a
// first-pass handler in a lower window goes before a second-pass handler in a higher one.
bool offerBothPasses(UIBaseWidget& widget, const UIEvent& event)
{
    return widget.handleEvent(event, false) || widget.handleEvent(event, true);
}

/// Whether a window keeps an event that it has not taken from the windows below it.
bool shieldsFrom(const UIBaseWidget& window, const UIEvent& event)
{
    // Other events, such as ticks, go on to the lower windows even below a modal one.
    const bool is_input = event.type == ev_Key || event.type == ev_Mouse;
    return is_input && (window.hasState(st_Modal) || window.isUnderPointer(event));
}

} // namespace

UIRoot::UIRoot(const Ptr<GfxCanvas>& screen) : UIBaseWidget(0), screen(screen)
{
    setSkin(getDefaultSkin());
    extent = GfxRect(*screen);
    state = st_Visible | st_Focused | st_Selected;
}

void UIRoot::addWindow(UIBaseWidget& window)
{
    addChild(window, nullptr);
    requestChildFocus(window);
}

// The window stays among the children until run() returns, so it is still shown while nested loops
// run on top of it.
int UIRoot::runModal(UIBaseWidget& window)
{
    addWindow(window);
    const int result = run();
    removeWindow(window);
    return result;
}

int UIRoot::runCentered(UIBaseWidget& window)
{
    window.pack();
    centerWidget(window);
    return runModal(window);
}

void UIRoot::alignWidget(UIBaseWidget& widget, int h_align, int v_align, int margin) const
{
    GfxRect rect = widget.getExtent();
    rect.alignWithin(extent, h_align, v_align, margin);
    widget.setExtent(rect);
}

int UIRoot::run()
{
    // Tested before waiting, so a result that is already queued ends the loop without another
    // event. If a handler in a nested loop calls stop(1) and stop(2), the inner loop returns 1 and
    // the outer one then finds the 2.
    while (results.empty()) {
        // Drawing waits until the queue is empty, so a burst of events costs one redraw and not
        // one each.
        if (!hasPendingEvents()) {
            performDeferredRedraws();
        }
        UIEvent event;
        getEvent(event, hasState(st_WantIdle));
        dispatch(event);
    }
    const int result = results.front();
    results.pop_front();
    return result;
}

// Works on its own copy, because folding changes the key between tries. Shift with 'A' is offered
// as it is, then as 'A', then as 'a'; an event that is no key gets one try.
void UIRoot::dispatch(UIEvent event)
{
    do {
        if (offerBothPasses(*this, event)) {
            return;
        }
    } while (foldKeyEvent(event));

    // Reached only when nobody has taken the event.
    if (event.type == ev_Key || (event.type == ev_Mouse && !event.isButtonDown())) {
        takePostArgument();
    }
}

void UIRoot::processTick()
{
    const int now = getTickCounter();
    // Several ticks since the last call give one event. Without a window the tick is not marked as
    // processed, so a window added before the next one still gets it.
    if (now != last_processed_tick && getFirstChild()) {
        // Noted before the event goes out, so a handler that calls processTick() again within the
        // same tick does nothing.
        last_processed_tick = now;
        offerBothPasses(*getFirstChild(), {ev_Tick});
        performDeferredRedraws();
    }
}

bool UIRoot::handleEvent(const UIEvent& event, bool second_pass)
{
    // The global keys and the inspector come before the windows, so a modal window cannot keep
    // them from working.
    return (event.type == ev_Key && handleGlobalKey(event.key))
           || (event.type == ev_Mouse && handleInspectorMouse(event)) || offerToWindows(event, second_pass);
}

bool UIRoot::handleGlobalKey(int key)
{
    switch (key) {
    case GLOBAL_KEY | 's':
        sig_screenshot.raise();
        return true;
    case GLOBAL_KEY | 'q':
        postKey(key_Quit);
        return true;
    case GLOBAL_KEY | 'f':
        if (getFirstChild()) {
            drawWidgetFrames(*screen, *getFirstChild());
            screen->update(extent);
        }
        return true;
    case GLOBAL_KEY | 'l':
        layout_inspector_armed = !layout_inspector_armed;
        return true;
    case GLOBAL_KEY | 'r':
        requestRedraw();
        return true;
    default:
        return false;
    }
}

// The click that shows the sizes also disarms the inspector, and it and the mouse events after it
// are swallowed while a button is down. The first event without a button clears the flag and does
// go to the windows.
bool UIRoot::handleInspectorMouse(const UIEvent& event)
{
    if (!event.isButtonDown()) {
        ignore_mouse_until_release = false;
    } else if (layout_inspector_armed) {
        if (getFirstChild()) {
            showLayoutInfo(*screen, *getFirstChild(), event.x, event.getY());
            screen->update(extent);
        }
        layout_inspector_armed = false;
        ignore_mouse_until_release = true;
    }
    return ignore_mouse_until_release;
}

bool UIRoot::offerToWindows(const UIEvent& event, bool second_pass)
{
    for (UIBaseWidget* window = getFirstChild(); window; window = window->getNext()) {
        if (window->handleEvent(event, second_pass)) {
            return true;
        }
        // Ends this pass only. The result is still false, so the second pass can follow and stops
        // at the same kind of window.
        if (shieldsFrom(*window, event)) {
            break;
        }
    }
    return false;
}

void UIRoot::onChildListChange(UIBaseWidget& child, bool added)
{
    if (added) {
        // The new window covers this area itself. What remains is painted now, before the window
        // gets the focus and is selected.
        pending_background.remove(child.getExtent());
        drawPendingBackground();
        requestChildFocus(child);
        setSelectedChild(child);
    } else {
        addPendingBackground(child.getExtent());
    }
}

void UIRoot::onChildExtentChange(UIBaseWidget& child, const GfxRect& old_extent)
{
    drawPendingBackground();
    // A window that grows over its old place uncovers nothing and needs only its own redraw. One
    // that is 100 wide and moves right by 10 leaves a strip of 10, so both rectangles are
    // repainted through the whole stack.
    if (child.getExtent().contains(old_extent)) {
        child.requestRedraw();
    } else {
        addPendingBackground(old_extent);
        addPendingBackground(child.getExtent());
        drawPendingBackground();
    }
}

void UIRoot::performDeferredRedraws()
{
    drawPendingBackground();
    if (hasState(st_Dirty | st_ChildDirty)) {
        runDrawPass(*screen, [this](GfxCanvas& canvas) { drawDirty(canvas); });
    }
}

void UIRoot::drawPendingBackground()
{
    if (pending_background.begin() == pending_background.end()) {
        return;
    }

    // Emptied before drawing: a widget that asks for its canvas meanwhile comes back here.
    GfxMultiClip clip(*screen);
    for (const GfxRect& rect : std::exchange(pending_background, {})) {
        clip.add(rect);
    }
    // The clip holds just the uncovered rectangles, so the windows can draw in full without
    // touching the rest of the screen.
    runDrawPass(clip, [this](GfxCanvas& canvas) { draw(canvas); });
}

void UIRoot::drawContent(GfxCanvas& canvas)
{
    drawSolidBar(canvas, extent, standard_palette_pixels[color_Black]);
    canvas.update(extent);
}

void UIRoot::draw(GfxCanvas& canvas)
{
    drawFrom(getFirstChild(), canvas);
}

// Paints what lies beneath the child, from the next window down. The child and the windows above
// it are not cut out here, so the canvas has to limit the drawing.
void UIRoot::drawBackground(UIBaseWidget& child, GfxCanvas& canvas)
{
    ASSERT(child.getParent() == this);
    drawPendingBackground();
    drawFrom(child.getNext(), canvas);
}

// Goes from top to bottom: once a window has drawn, its extent leaves the clip, so lower windows
// cannot paint over it. Black fills whatever is still visible at the end.
void UIRoot::drawFrom(UIBaseWidget* window, GfxCanvas& canvas)
{
    GfxMultiClip uncovered(canvas);
    uncovered.add(GfxRect(*screen));
    for (; window; window = window->getNext()) {
        window->draw(uncovered);
        uncovered.remove(window->getExtent());
    }
    if (uncovered.isVisible(extent)) {
        drawContent(uncovered);
    }
}

GfxCanvas& UIRoot::getChildCanvas(UIBaseWidget& child, ObjectHolder& holder)
{
    ASSERT(child.getParent() == this);
    // Older uncovered areas are painted first, or their repaint would later go over what the child
    // is about to draw.
    drawPendingBackground();
    if (&child == getFirstChild()) {
        return *screen;
    }

    // The holder receives the clip, so the returned reference must not be used after the holder
    // has let it go.
    GfxMultiClip& uncovered = *holder.add(new GfxMultiClip(*screen));
    uncovered.add(GfxRect(*screen));
    for (const UIBaseWidget* above = child.getPrev(); above; above = above->getPrev()) {
        uncovered.remove(above->getExtent());
    }
    return uncovered;
}

// Takes one step per call, so that the caller can offer the key in between. 'A' is 65 and becomes
// 97, which is 'a'.
bool foldKeyEvent(UIEvent& event)
{
    if (event.type != ev_Key) {
        return false;
    }
    if ((event.key & km_Shift) != 0) {
        event.key &= ~km_Shift;
        return true;
    }
    if (event.key >= 'A' && event.key <= 'Z') {
        event.key += 'a' - 'A';
        return true;
    }
    return false;
}

void doneToolkit()
{
    // The tick timer ends first, so no more ticks are queued while the root, the frame pictures
    // and the fonts are released.
    doneEvents();
    ui_root = nullptr;
    releaseWindowFrames();
    releaseFonts();
}
