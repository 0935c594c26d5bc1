#pragma once

#include "client/sim/option-tile.h"

struct GSimOptions;

/// Shows the options of a simulation, and changes them at once.
class WSimOptionTile : public WOptionTile {
public:
    explicit WSimOptionTile(GSimOptions& options);

private:
    simple_string getValueText(int key) const override;
    void changeOption(int key) override;
    void editEngineShieldBonus();

    GSimOptions& options;
};

/// The "Simulator Options" dialog. Only OK changes the options.
void editSimOptions(GSimOptions& options);
