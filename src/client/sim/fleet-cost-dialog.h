#pragma once

#include "ui/dialog.h"

class GSimState;

/// Shows what the units of each player or team would cost to build.
class WFleetCostDialog : public UIDialog {
public:
    /// The set-up has at least one ship, and must outlive the dialog.
    explicit WFleetCostDialog(const GSimState& setup);
};
