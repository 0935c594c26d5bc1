/*
 * Draws a sunken frame around a container's whole extent, and offers a helper that puts one widget
 * into such a frame.
 */
#include "ui/widgets/frame-group.h"

#include "gfx/canvas.h"
#include "gfx/frame.h"
#include "tolvek/object-holder.h"
#include "ui/layout.h"

void UIFrameGroup::drawContent(GfxCanvas& canvas)
{
    drawLoweredFrame(canvas, extent);
    canvas.update(extent);
}

UIFrameGroup& wrapInFrame(ObjectHolder& holder, UIBaseWidget& widget)
{
    UIFrameGroup& frame = *holder.add(new UIFrameGroup(hbox_layout_0));
    frame.add(widget);
    return frame;
}
