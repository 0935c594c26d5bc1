#pragma once

#include "gfx/pixmap.h"
#include "ui/widget.h"

/// A picture, centred on black in a sunken frame of a fixed size. The size includes the frame.
class UIImageWidget : public UIWidget {
public:
    /// As large as the picture, which must not be null.
    explicit UIImageWidget(const Ptr<GfxPixmap>& image) : UIImageWidget(image->getSize().x, image->getSize().y, image)
    {}

    UIImageWidget(int width, int height, const Ptr<GfxPixmap>& image = {}) : image(image), width(width), height(height)
    {}

    /// Null leaves the frame empty.
    void setImage(const Ptr<GfxPixmap>& new_image);

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override { info.setSize(width, height); }

private:
    Ptr<GfxPixmap> image;
    int width;
    int height;
};
