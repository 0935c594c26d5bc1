#pragma once

#include "client/vcr/sprite-visualizer.h"
#include "tolvek/object-holder.h"
#include "ui/widget.h"

/// The screen on which a classic battle is watched: the arena, and below it the units' state and the controls. It plays
/// as soon as the modal loop runs, and ends that loop with 0.
///
/// For as long as it lives, its visualizer is the installed one, and no other player may be made or destroyed.
class WVcrPlayWindow : public UIGroup {
public:
    /// Starts the battle, which the player must accept. Both must outlive the window. Throws FileOpenException when a
    /// picture is missing.
    WVcrPlayWindow(VcrPlayer& player, const GClassicVcrEntry& entry);
    ~WVcrPlayWindow() override;

    VcrSpriteVisualizer& getVisualizer() const { return *visualizer; }

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    bool handleCommand(const UICommand& cmd, UIBaseWidget& sender) override;

private:
    template <class Widget>
    Widget& addWidgetAt(Widget* widget, const GfxRect& rect);
    void addPortraits();
    void addButtons();
    void updatePlayState();
    void drawNames(GfxCanvas& canvas) const;
    bool handleKey(int key);
    void showHelp();

    ObjectHolder holder;
    VcrPlayer& player;
    const GClassicVcrEntry& entry;
    Ptr<VcrVisualizer> old_visualizer;
    Ptr<VcrSpriteVisualizer> visualizer;
};
