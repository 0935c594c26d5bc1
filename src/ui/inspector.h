#pragma once

class GfxCanvas;
class UIBaseWidget;

// Aids for whoever lays a dialog out. They draw over the screen, and the caller updates it.

/// Outlines every widget of the subtree and hatches the spacers.
void drawWidgetFrames(GfxCanvas& canvas, const UIBaseWidget& widget);

/// Shows the minimum, preferred and actual size of the innermost widget at the point. False if there is none.
bool showLayoutInfo(GfxCanvas& canvas, const UIBaseWidget& widget, int x, int y);
