#pragma once

#include "ui/widgets/abstract-button.h"

class GSimState;

/// Shows the planet of a set-up, which must outlive it. A click types 'p'.
class WSimPlanetButton : public UIAbstractButton {
public:
    explicit WSimPlanetButton(GSimState& setup);

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    const GSimState& setup;
    SignalConnection conn_planet;
    SignalConnection conn_structure;
};
