#pragma once

#include "ui/skin.h"
#include "ui/widget.h"

enum UIFrameColor { frame_Blue = 0, frame_Green = 1, frame_Red = 2 };

/// The usual distance between a window's frame and its children.
constexpr int DIALOG_BORDER = 5;

/// A framed, titled, modal container. It starts with the null layout; for the usual dialog see ui/dialog.h.
class UIWindow : public UILayoutableWidget {
public:
    /// The title is shown as it is, so the caller translates it.
    explicit UIWindow(const simple_string& title, UIFrameColor frame_color = frame_Blue,
                      UISkinType skin_type = wsk_Light, int border = DIALOG_BORDER);

    const simple_string& getTitle() const { return title; }

    void drawContent(GfxCanvas& canvas) override;

    /// Outward, it also makes room for the title.
    void adjustArea(GfxRect& rect, bool inward) const override;

private:
    UIWindowSkin window_skin;
    simple_string title;
    UIFrameColor frame_color;
    UISkinType skin_type;
    int border;
};

/// Draws a window's frame and title, and with `fill` its background. The frame takes 24 pixels at the top and 4 on the
/// other sides. The caller updates the canvas.
void drawWindow(GfxCanvas& canvas, const GfxRect& rect, UIFrameColor frame_color, UISkinType skin_type,
                const simple_string& title, bool fill);

/// Drops the frame pictures that drawWindow() keeps.
void releaseWindowFrames();
