#pragma once

#include "ui/dialog.h"

class GSimState;
struct GSimOptions;

/// Runs a set-up as often as the user likes and shows the outcome. Run modally it gives cm_Cancel, or cm_OK when the
/// user wants to edit the current unit.
class WSimResultWindow : public UIDialog {
public:
    /// It changes neither, and both must outlive it.
    WSimResultWindow(GSimState& setup, const GSimOptions& options);

    /// The first run. False if nobody fought; the window is not to be shown then.
    bool runFirst();

    /// The index of a ship, or the number of ships for the planet.
    int getCurrentUnit() const;
};
