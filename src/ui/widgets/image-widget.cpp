/*
 * Paints the frame, then black, then the picture, so that each covers the one before. An extent of
 * two pixels or less either way has no inside and gets the frame alone.
 */
#include "ui/widgets/image-widget.h"

#include "gfx/draw.h"
#include "gfx/frame.h"

void UIImageWidget::setImage(const Ptr<GfxPixmap>& new_image)
{
    image = new_image;
    requestRedraw();
}

void UIImageWidget::drawContent(GfxCanvas& canvas)
{
    drawLoweredFrame(canvas, extent);
    if (extent.w > 2 && extent.h > 2) {
        const GfxRect inner(extent.x + 1, extent.y + 1, extent.w - 2, extent.h - 2);
        drawSolidBar(canvas, inner, standard_palette_pixels[color_Black]);
        if (image) {
            image->blitCentered(canvas, inner);
        }
    }
    canvas.update(extent);
}
