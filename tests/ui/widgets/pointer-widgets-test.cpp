/*
 * Drives an icon box, a tooltip and a busy widget with simulated mouse, keys and ticks, and judges
 * them by callbacks, screen text and pixels. Strip notes the scroll offset and item modes whenever
 * it is drawn, so the tests read the state of the last drawing. Hinted opens a tooltip from inside
 * its own event handler. The checks on a shown widget mostly run in the callback given to
 * showWindow or play, and ticks must pass there before a slide or a tooltip can be seen.
 */
#include "support/gfx/canvases.h"
#include "support/ui/ui-test.h"
#include "ui/dialog.h"
#include "ui/ticks.h"
#include "ui/widgets/busy-widget.h"
#include "ui/widgets/icon-box.h"
#include "ui/widgets/tooltip.h"

#include <SDL.h>

namespace {

using IconBoxTest = UITest;
using TooltipTest = UITest;
using BusyWidgetTest = UITest;

/// Three items of 100 pixels, which note how they were last drawn.
class Strip : public UIIconBox {
public:
    Strip(int width, bool on_release) : UIIconBox(width, 20)
    {
        select_on_release = on_release;
        sig_change.add([this](int index) { changes.push_back(index); });
    }

    int getItemWidth(int) const override { return 100; }
    int getNumItems() const override { return num_items; }

    void drawItem(int index, GfxCanvas&, const GfxRect& area, ItemMode mode) override
    {
        // Without scrolling, item `index` would begin at extent.x + 100 * index, so the distance
        // to where it is drawn is the offset. Item 1 drawn 30 pixels from the left edge gives 100
        // - 30 = 70.
        scrolled = extent.x + 100 * index - area.x;
        modes.at(index) = mode;
    }

    GfxPoint at(int x) const { return extent.getPosition() + GfxPoint(x, 10); }

    int num_items = 3;
    int scrolled = 0;
    std::array<ItemMode, 3> modes{};
    std::vector<int> changes;
};

class Hinted : public UIWidget {
public:
    explicit Hinted(const char* hint) : hint(hint) {}

    void drawContent(GfxCanvas&) override {}
    void getLayoutInfo(UILayoutInfo& info) const override { info.setSize(200, 50); }

    bool handleEvent(const UIEvent& event, bool second_pass) override
    {
        // While showTooltip runs, events that come back here are refused, so the trigger cannot
        // open a second tooltip from within the first.
        if (second_pass || is_showing) {
            return false;
        }
        if (trigger.handleEvent(event)) {
            is_showing = true;
            showTooltip(hint, trigger.getPosition());
            is_showing = false;
        }
        // The event that fired the trigger still gets here once showTooltip has returned, so a key
        // can be counted after a tooltip.
        keys += event.type == ev_Key;
        return isUnderPointer(event) || event.type == ev_Key;
    }

    const char* hint;
    UITooltipTrigger trigger{*this};
    bool is_showing = false;
    int keys = 0;
};

} // namespace

TEST_F(IconBoxTest, SlidesToShowTheNeighbors)
{
    // The items take 300 pixels and the box shows 150, so offsets run from 0 to 150. Item 1 covers
    // 100 to 200: coming from the left, offset 70 leaves 20 pixels of item 2 in view, and coming
    // from the right, offset 80 leaves 20 pixels of item 0.
    Strip strip(150, false);
    showWindow(strip, [&] {
        strip.setCurrent(1);
        tick();
        EXPECT_TRUE(strip.scrolled > 0 && strip.scrolled < 10);
        tick(30);
        EXPECT_EQ(strip.scrolled, 70);
        // Index 9 is cut down to the last item, 2, which is also what the listener gets.
        strip.setCurrent(9);
        tick(30);
        EXPECT_EQ(strip.scrolled, 150);
        strip.setCurrent(1);
        tick(30);
        EXPECT_EQ(strip.scrolled, 80);
        strip.setCurrentRightAligned(1);
        tick(30);
        EXPECT_EQ(strip.scrolled, 60);
        strip.num_items = 0;
        strip.setCurrent(2);
        EXPECT_EQ(strip.getCurrent(), 0);
    });
    // Right-aligning item 1 while it is current signals nothing, and neither does the fall back to
    // 0 when the items are gone.
    EXPECT_EQ(strip.changes, (std::vector{1, 2, 1}));

    // Off the screen it jumps.
    strip.num_items = 3;
    strip.setCurrent(2);
    showWindow(strip, [&] { EXPECT_EQ(strip.scrolled, 150); });
}

TEST_F(IconBoxTest, PicksOnPress)
{
    Strip strip(150, false);
    showWindow(strip, [&] {
        moveMouse(strip.at(120));
        EXPECT_EQ(strip.modes[1], UIIconBox::im_Hovered);
        moveMouse(strip.at(-5));
        EXPECT_EQ(strip.modes[1], UIIconBox::im_Normal);

        mouseDown(strip.at(120));
        // The press picks item 1 at once, but the box stays at offset 0 for as long as the button
        // is held, and slides after the release.
        tick(30);
        EXPECT_EQ(strip.modes[1], UIIconBox::im_Current);
        EXPECT_EQ(strip.scrolled, 0);
        mouseUp(strip.at(120));
        tick(30);
        EXPECT_EQ(strip.scrolled, 70);

        // A listener that rebuilds the items ends the drag.
        strip.sig_change.add([&](int index) { strip.setCurrentRightAligned(index); });
        // At offset 70, position 10 falls on item 0. Its listener realigns the strip during the
        // press, so dragging on to position 100, which is over item 1, picks nothing more.
        mouseDown(strip.at(10));
        moveMouse(strip.at(100));
        mouseUp(strip.at(100));
    });
    EXPECT_EQ(strip.changes, (std::vector{1, 0}));
}

TEST_F(IconBoxTest, PicksOnReleaseInside)
{
    // All 300 pixels of items fit into 350, so position 320 lies behind the last item and a click
    // there picks nothing. Of the drags, the one from item 1 to item 2 counts where it is
    // released, and the one released outside is dropped, even when the pointer comes back.
    Strip strip(350, true);
    showWindow(strip, [&] {
        mouseDown(strip.at(150));
        moveMouse(strip.at(250));
        mouseUp(strip.at(250));
        click(strip.at(320));

        mouseDown(strip.at(50));
        moveMouse(strip.at(-20));
        mouseUp(strip.at(-20));
        moveMouse(strip.at(50));
    });
    EXPECT_EQ(strip.changes, std::vector{2});
}

TEST_F(TooltipTest, ComesAfterARestAndPassesTheClosingKeyOn)
{
    UIDialog dialog("Hints");
    Hinted& widget = dialog.getContent().addNew<Hinted>("Two lines\nof help");
    showWindow(dialog, [&] {
        const Ptr<GfxPixmap> before = capture();
        const GfxPoint point = widget.getExtent().getCenter();
        moveMouse(point);
        // Moving by a single pixel starts the wait again: 25 ticks before and 25 after it are not
        // enough, and one more tick brings the tooltip.
        tick(25);
        moveMouse(point + GfxPoint(1, 0));
        tick(25);
        EXPECT_FALSE(shows("of help"));
        tick();
        EXPECT_TRUE(shows("of help"));
        EXPECT_LT(locate("of help").y, point.y);
        snapshot("tooltip");

        press('x');
        EXPECT_EQ(widget.keys, 1);
        EXPECT_TRUE(haveSamePixels(*before, *capture()));

        // The pointer still rests on the widget, but after deselect() 30 ticks, more than sufficed
        // before, bring no tooltip.
        widget.deselect();
        tick(30);
        EXPECT_FALSE(shows("of help"));
    });
}

TEST_F(TooltipTest, StaysOnTheScreenAndLeavesNoTrace)
{
    const Ptr<GfxPixmap> before = capture();
    // The size of a tooltip in the middle of the screen is the measure for those at the edges,
    // which must be moved and not shrunk.
    const GfxPoint size = UITooltip("Two lines\nof help", 300, 300).getExtent().getSize();
    for (const GfxPoint point : {GfxPoint(300, 10), GfxPoint(639, 479), GfxPoint(3, 200)}) {
        play([&] { showTooltip("Two lines\nof help", point); },
             [&] {
                 const GfxRect box = ui_root->getFirstChild()->getExtent();
                 EXPECT_TRUE(ui_root->getExtent().contains(box));
                 EXPECT_EQ(box.getSize(), size);
                 // The box goes above the point, except for the point at y = 10, where it goes
                 // below.
                 EXPECT_EQ(box.y > point.y, point.y == 10);
                 snapshot("tooltip-" + std::to_string(point.x));
                 press('x');
             });
        EXPECT_TRUE(haveSamePixels(*before, *capture()));
        // The key that closed the tooltip is left in the queue. It has to be cleared, or it would
        // still be waiting when the next tooltip opens.
        EXPECT_TRUE(hasPendingEvents());
        resetEvents();
    }
}

TEST_F(BusyWidgetTest, StepsEveryThirdTickAndTakesNoEvent)
{
    const auto passTicks = [](int count) {
        for (int i = 0; i < count; ++i) {
            // Calling the timer callback directly lets ticks pass without an event loop, so only
            // the calls to animate() can redraw the widget.
            tickTimerCallback(TICK_MILLISECONDS, nullptr);
        }
    };
    const Ptr<GfxPixmap> before = capture();
    {
        UIBusyWidget busy;
        busy.show();
        EXPECT_TRUE(shows("Wait..."));
        snapshot("busy");
        passTicks(3);
        busy.animate();
        const Ptr<GfxPixmap> first = capture();

        passTicks(2);
        busy.animate();
        EXPECT_TRUE(haveSamePixels(*first, *capture()));
        passTicks(1);
        busy.animate();
        EXPECT_FALSE(haveSamePixels(*first, getScreen()));
        EXPECT_TRUE(isUpToDate());

        SDL_Event event;
        // Fetches at most one user event. Getting one shows that the calls to animate() left the
        // queue to others.
        EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_EVENTMASK(SDL_USEREVENT)), 1);
    }
    // The widget went out of scope with the block above, and that alone must bring the old pixels
    // back.
    EXPECT_TRUE(haveSamePixels(*before, *capture()));
}
