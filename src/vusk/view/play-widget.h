#pragma once

#include "ui/widget.h"
#include "vusk/view/displays.h"
#include "vusk/view/fancy-visualizer.h"

#include <array>
#include <memory>

struct GVuskVcrEntry;
class VuskShipList;

/// The view of the playback: 0 from above, 1 isometric. Tab switches it, and it stays for the next battle.
extern int vusk_view_mode;

/// The view in which a fleet battle plays, with its clock and information boxes. It starts paused at the battle's
/// beginning; each tick event is one frame while it plays. Every seek pauses.
class VuskPlayWidget : public UIWidget {
public:
    /// Starts the battle anew. The entry and the list must outlive the widget.
    VuskPlayWidget(GVuskVcrEntry& entry, VuskShipList& ship_list);
    ~VuskPlayWidget() override;

    VuskBattle& getBattle() const;
    VuskFancyVisualizer& getVisualizer() const { return *visualizer; }
    bool isPlaying() const { return playing; }

    /// The information box of a side, 0 left or 1 right; null until it is first used.
    const VuskShipDisplay* getShipDisplay(int side) const { return ship_displays[side].ptr(); }

    /// Makes a new view in the present mode and area. With `start` the battle begins anew; without, it stays where it
    /// is, with its saved states.
    void rebuildVisualizer(bool start);

    /// Seeks, draws and pauses. A negative time is 0, and one beyond the end is the end.
    void setTime(int time);
    void setPlaying(bool flag);

    /// Shows the unit in the information box of a side.
    void showShipInfo(int side, int ship);

    /// Marks or unmarks the unit, and shows it in a free information box.
    void onShipActivated(unsigned int ship);

    // The playback buttons.
    void goToStart();
    void goBack();
    void togglePlay();
    void goForward();
    void goToEnd();

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void getLayoutInfo(UILayoutInfo& info) const override;
    void onExtentChange(const GfxRect& old_extent, bool silent) override;

    /// After every frame, change of view and seek.
    Signal0 sig_change;
    /// The playback has started or stopped.
    Signal0 sig_play_state;

private:
    bool handleKey(int key);
    void handleMouse(const UIEvent& event);

    /// Draws what has changed since the last frame.
    void drawChanges();
    /// Draws all of the view.
    void drawView();

    GVuskVcrEntry& entry;
    std::unique_ptr<VuskFancyVisualizer> visualizer;
    bool playing = false;
    bool button_held = false; ///< Since a press inside the view, which has been handled.
    std::array<Ptr<VuskShipDisplay>, 2> ship_displays;
    Ptr<VuskDistanceDisplay> distance_display;
    VuskShipList& ship_list;
};
