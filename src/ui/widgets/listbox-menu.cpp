#include "gfx/frame.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/root.h"
#include "ui/ticks.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/listbox.h"

#include <algorithm>

namespace {

constexpr int MENU_PAD = 2;
constexpr int MIN_MENU_LINES = 8;
constexpr int MAX_MENU_LINES = 20;

constexpr int MENU_DISMISSED = 0;
constexpr int MENU_CHOSEN = 1;

int getMenuHeight(int lines)
{
    return lines * font_line_height[font_Normal] + 2 * MENU_PAD;
}

/// The window of a popup menu. It unrolls by a line each tick.
class MenuFrame : public UIFrameGroup {
public:
    explicit MenuFrame(int max_height) : UIFrameGroup(hbox_layout_0, MENU_PAD), max_height(max_height)
    {
        setState(st_Modal, true);
    }

    void placeOnScreen(GfxRect rect)
    {
        rect.moveIntoRect(ui_root->getExtent());
        setExtent(rect);
    }

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    void unroll();

    int max_height;
    int last_tick = getTickCounter();
};

void MenuFrame::drawContent(GfxCanvas& canvas)
{
    GfxRect inner_frame = extent;
    applyPad(inner_frame, MENU_PAD - 1, true);
    drawRaisedFrame(canvas, extent);
    drawLoweredFrame(canvas, inner_frame);
    canvas.update(extent);
}

bool MenuFrame::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.isKey(key_Escape) || event.isKey(key_Enter)) {
        stop(event.key == key_Enter ? MENU_CHOSEN : MENU_DISMISSED);
        return true;
    }
    if (event.type == ev_Mouse && event.isButtonDown() && !isUnderPointer(event)) {
        // The click was meant for what lies there.
        putBackEvent(event);
        stop(MENU_DISMISSED);
        return true;
    }
    if (event.type == ev_Tick) {
        unroll();
    }
    return UIFrameGroup::handleEvent(event, second_pass);
}

void MenuFrame::unroll()
{
    // Each tick comes by in both passes.
    const int now = getTickCounter();
    if (now <= last_tick) {
        return;
    }
    last_tick = now;
    if (extent.h < max_height) {
        const int height = std::min(extent.h + font_line_height[font_Normal], max_height);
        placeOnScreen(GfxRect(extent.getPosition(), extent.w, height));
    }
}

} // namespace

bool UIListbox::doMenu(int x, int y)
{
    const int room = (ui_root->getExtent().h - y - 2 * MENU_PAD) / font_line_height[font_Normal];
    MenuFrame frame(getMenuHeight(std::min(std::clamp(room, MIN_MENU_LINES, MAX_MENU_LINES), size)));
    const SignalConnection on_choice = sig_double_click.add([&frame] { frame.stop(MENU_CHOSEN); });

    setState(lb_MenuMode, true);
    frame.add(*this);
    frame.placeOnScreen(GfxRect(x, y, width + 2 * MENU_PAD, getMenuHeight(1)));
    return ui_root->runModal(frame) != MENU_DISMISSED;
}

bool UIListbox::doMenuFor(UIBaseWidget& anchor)
{
    int point[] = {anchor.getExtent().x, anchor.getExtent().getBottom()};
    anchor.handleCommand({.code = cm_GetPopupPosition, .infop = point}, *this);

    anchor.handleCommand({.code = cm_SetHighlight}, *this);
    const bool chosen = doMenu(point[0], point[1]);
    anchor.handleCommand({.code = cm_ClearHighlight}, *this);
    return chosen;
}
