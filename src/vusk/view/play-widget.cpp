/*
 * Drives the playback of one battle: ticks, keys, clicks and seeks are turned into calls on the
 * current visualizer, whose sprite container also carries the clock, the distance and the
 * information boxes. rebuildVisualizer replaces that visualizer on construction, on Tab and on a
 * change of extent, and fills the new container again. A click raises the ship list's
 * sig_activate, which the play screen connects back to onShipActivated. Drawing goes through the
 * parent's canvas, so the widget must be in a group before it seeks or shows a unit.
 */
#include "vusk/view/play-widget.h"

#include "gfx/canvas.h"
#include "tolvek/assert.h"
#include "tolvek/object-holder.h"
#include "ui/fonts.h"
#include "ui/keys.h"
#include "vusk/database.h"
#include "vusk/view/flat-visualizer.h"
#include "vusk/view/iso-visualizer.h"
#include "vusk/view/ship-list.h"

#include <algorithm>
#include <climits>

int vusk_view_mode = 1;

namespace {

constexpr int MIN_AREA = 50;
constexpr int SKIP_TICKS = 20;
constexpr int MAX_INFO_WIDTH = 280;
constexpr int INFO_BOTTOM_MARGIN = 9; ///< Above the line of the clock.

enum { view_Flat = 0, view_Isometric = 1 };

} // namespace

VuskPlayWidget::VuskPlayWidget(GVuskVcrEntry& entry, VuskShipList& ship_list) : entry(entry), ship_list(ship_list)
{
    rebuildVisualizer(true);
}

VuskPlayWidget::~VuskPlayWidget() = default;

VuskBattle& VuskPlayWidget::getBattle() const
{
    return entry.battle;
}

void VuskPlayWidget::rebuildVisualizer(bool start)
{
    // The lower bound gives the visualizer a usable area even while the widget is smaller, as
    // before its first layout.
    GfxRect area = extent;
    area.w = std::max<int>(area.w, MIN_AREA);
    area.h = std::max<int>(area.h, MIN_AREA);

    VuskBattle& battle = entry.battle;
    // The old visualizer lets go of the battle before a new one is built on it, but stays alive
    // for the moment because its status is still needed.
    battle.detachVisualizer();
    std::unique_ptr<VuskFancyVisualizer> fresh;
    switch (vusk_view_mode) {
    case view_Flat:
        fresh = std::make_unique<VuskFlatVisualizer>(battle, area);
        break;
    case view_Isometric:
        fresh = std::make_unique<VuskIsoVisualizer>(battle, area);
        break;
    default:
        assertionFailed("FAIL", __FILE__, __LINE__);
    }
    // There is nothing to take over on the first call, which comes from the constructor.
    if (visualizer) {
        fresh->swapStatus(*visualizer);
    }
    // This destroys the old visualizer and its sprite container, so it must come after the swap.
    visualizer = std::move(fresh);
    visualizer->reset(start);

    // The new container has none of the displays yet. The clock and the distance are made anew for
    // the area, while the information boxes are kept by this widget and only added again, so they
    // still show their units.
    GfxSprite3DContainer& sprites = visualizer->getSprites();
    sprites.add(new VuskTimeDisplay(area, battle, entry.header.time));
    distance_display = new VuskDistanceDisplay(area, *this);
    sprites.add(distance_display);
    for (const Ptr<VuskShipDisplay>& display : ship_displays) {
        if (display) {
            sprites.add(display);
        }
    }
}

void VuskPlayWidget::setTime(int time)
{
    // The test sees the time as requested, before any limit. At time 5, goBack asks for -15, which
    // differs and so seeks to 0.
    if (time == entry.battle.time) {
        return;
    }
    requestSelect();
    visualizer->setTime(time);
    drawView();
    setPlaying(false);
    sig_change.raise();
}

void VuskPlayWidget::setPlaying(bool flag)
{
    // Listeners hear only of real changes, so setTime can call this whether or not the battle is
    // playing.
    if (flag != playing) {
        playing = flag;
        sig_play_state.raise();
    }
}

void VuskPlayWidget::showShipInfo(int side, int ship)
{
    if (ship_displays[side]) {
        ship_displays[side]->setShip(ship);
    } else {
        // The boxes share the width with 2 pixels between them. For x = 0 and a width of 640 both
        // are 280 wide, the left from 39 to 318 and the right from 321. For a width of 400 they
        // shrink to 199.
        const int width = std::min(MAX_INFO_WIDTH, (extent.w - 2) / 2);
        const int middle = extent.x + extent.w / 2;
        const int x = side == 1 ? middle + 1 : middle - width - 1;
        const int bottom = extent.getBottom() - font_line_height[font_Normal] - INFO_BOTTOM_MARGIN;
        ship_displays[side] = new VuskShipDisplay(entry.battle, ship, x, width, bottom);
        visualizer->getSprites().add(ship_displays[side]);
    }
    // Paused, nothing else would tell it that the pair has changed.
    distance_display->markChanged();
    drawChanges();
}

void VuskPlayWidget::onShipActivated(unsigned int ship_number)
{
    const int ship = static_cast<int>(ship_number);
    // Activation toggles the mark, and only a unit that has just been marked looks for a box.
    // Boxes are never emptied here, so once both are in use, further units are marked without
    // being shown; keys 1 and 2 replace what a box shows.
    visualizer->setShipBox(ship, !visualizer->hasShipBox(ship));
    if (visualizer->hasShipBox(ship)) {
        const bool left_free = !ship_displays[0];
        const bool right_free = !ship_displays[1];
        if (left_free && right_free) {
            const Ptr<GfxSprite3D> sprite = visualizer->getShipSprite(ship);
            // With both boxes free, the unit gets the one on its own half of the view. A unit
            // without a sprite goes to the left.
            const bool on_right = sprite && sprite->getExtent().x >= extent.x + extent.w / 2;
            showShipInfo(on_right ? 1 : 0, ship);
        } else if (left_free) {
            showShipInfo(0, ship);
        } else if (right_free) {
            showShipInfo(1, ship);
        }
    }
    // A click in the view has not touched the list's selection, so it is brought into line here.
    ship_list.selectShip(ship);
    drawChanges();
}

void VuskPlayWidget::goToStart()
{
    setTime(0);
}

void VuskPlayWidget::goBack()
{
    setTime(entry.battle.time - SKIP_TICKS);
}

void VuskPlayWidget::togglePlay()
{
    setPlaying(!playing);
}

void VuskPlayWidget::goForward()
{
    setTime(entry.battle.time + SKIP_TICKS);
}

void VuskPlayWidget::goToEnd()
{
    // Relies on setTime taking a time beyond the end as the end.
    setTime(INT_MAX);
}

void VuskPlayWidget::drawChanges()
{
    // Keeps whatever getChildCanvas puts into it until the drawing is done.
    ObjectHolder holder;
    visualizer->getSprites().draw(getParent()->getChildCanvas(*this, holder));
}

void VuskPlayWidget::drawView()
{
    ObjectHolder holder;
    drawContent(getParent()->getChildCanvas(*this, holder));
}

void VuskPlayWidget::drawContent(GfxCanvas& canvas)
{
    GfxSprite3DContainer& sprites = visualizer->getSprites();
    // Pending sprite changes must be taken in first, or the full redraw would show the old state.
    sprites.applyChanges();
    {
        const GfxLock lock(canvas);
        if (lock) {
            sprites.redraw(canvas);
        }
    }
    canvas.update(extent);
}

bool VuskPlayWidget::handleEvent(const UIEvent& event, bool second_pass)
{
    // Ticks count on the first pass only, so that one event never advances the battle by two
    // frames.
    if (event.type == ev_Tick && !second_pass && playing) {
        if (!visualizer->isFinished()) {
            ObjectHolder holder;
            visualizer->tick(getParent()->getChildCanvas(*this, holder));
        }
        // Tested again after the tick, so playback stops with the last frame. The test above
        // covers play being pressed at the end, where no frame runs and playback stops at once.
        if (visualizer->isFinished()) {
            setPlaying(false);
        }
        sig_change.raise();
    }
    if (event.type == ev_Key && handleKey(event.key)) {
        return true;
    }
    if (isUnderPointer(event)) {
        handleMouse(event);
        return true;
    }
    // The view sees only events that neither the widget's own keys nor the pointer have claimed,
    // so a view key cannot replace one in handleKey.
    switch (visualizer->handleViewKey(event)) {
    case VuskFancyVisualizer::vk_NotTaken:
        return UIWidget::handleEvent(event, second_pass);
    case VuskFancyVisualizer::vk_Redraw:
        requestSelect();
        requestImmediateRedraw();
        return true;
    case VuskFancyVisualizer::vk_Taken:
        requestSelect();
        return true;
    }
    return false;
}

bool VuskPlayWidget::handleKey(int key)
{
    switch (key) {
    case key_Tab:
        requestSelect();
        // Goes from 0 to 1, and from 1 or more back to 0.
        vusk_view_mode = vusk_view_mode >= 1 ? 0 : vusk_view_mode + 1;
        rebuildVisualizer(false);
        requestRedraw();
        sig_change.raise();
        return true;
    case '1':
    case '2':
        requestSelect();
        // Key 1 gives side 0 and key 2 side 1. With no current ship nothing is shown, but the key
        // still counts as taken.
        if (const int ship = ship_list.getCurrentShip(); ship != -1) {
            showShipInfo(key - '1', ship);
        }
        return true;
    case 'b':
        setTime(entry.battle.time - 1);
        return true;
    case 'f':
        setTime(entry.battle.time + 1);
        return true;
    case key_Quit:
        // The windows below close as well.
        stop(0);
        postKey(key_Quit);
        return true;
    default:
        return false;
    }
}

void VuskPlayWidget::handleMouse(const UIEvent& event)
{
    requestSelect();
    if (!event.isButtonDown()) {
        button_held = false;
    } else if (!button_held) {
        // Only the first event with the button down is tested. Moving on with it held would
        // otherwise toggle the mark again with every event.
        if (const int ship = visualizer->hitTest(event.x, event.getY()); ship != -1) {
            ship_list.sig_activate.raise(ship);
        }
        button_held = true;
    }
}

void VuskPlayWidget::getLayoutInfo(UILayoutInfo& info) const
{
    info = {li_GrowH | li_GrowV, 100, 100, 300, 300};
}

void VuskPlayWidget::onExtentChange(const GfxRect& old_extent, bool silent)
{
    // The base comes first, as the rebuild reads the extent.
    UIWidget::onExtentChange(old_extent, silent);
    rebuildVisualizer(false);
}
