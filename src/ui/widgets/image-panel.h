#pragma once

#include "gfx/pixmap.h"
#include "tolvek/string.h"
#include "ui/skin.h"
#include "ui/widget.h"

/// A container on a picture. It brings its own skin, whose background is that picture, so the picture also shows
/// through its children. It starts with hbox_layout_5.
class WImagePanel : public UILayoutableWidget {
public:
    /// An empty title takes no room. The picture may be null; what it does not cover is black.
    WImagePanel(const simple_string& title, const Ptr<GfxPixmap>& background);

    void drawContent(GfxCanvas& canvas) override;
    void adjustArea(GfxRect& rect, bool inward) const override;

private:
    class PictureSkin : public UISkin {
    public:
        explicit PictureSkin(const WImagePanel& panel);
        void drawBackground(GfxContext& ctx, GfxRect rect) override;

    private:
        const WImagePanel& panel;
    };

    simple_string title;
    Ptr<GfxPixmap> background;
    PictureSkin picture_skin{*this};
};
