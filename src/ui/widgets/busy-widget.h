#pragma once

#include "ui/widget.h"

/// A "Wait..." box in the middle of the screen, for a computation during which no event loop runs:
///
///     UIBusyWidget busy;
///     busy.show();
///     SignalConnection connection = progress.add(&busy, &UIBusyWidget::animate);
///
/// Destroying it takes it off the screen.
class UIBusyWidget : public UIFixedWidget {
public:
    UIBusyWidget();

    /// Makes the box the top window and draws it now.
    void show();

    /// Moves the border on, straight on the screen. Cheap to call often: it takes at most one step in three ticks.
    void animate();

    void drawContent(GfxCanvas& canvas) override;

private:
    void drawBorder(GfxCanvas& canvas) const;

    uint8_t phase = 0;
    int last_tick = 0;
};
