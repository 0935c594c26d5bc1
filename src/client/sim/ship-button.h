#pragma once

#include "ui/widgets/button.h"

class GSimShip;
class WSimList;

/// Types a key of the simulator window, and is enabled only while that key has something to do for the list's current
/// ship.
class WSimShipButton : public UIButton {
public:
    WSimShipButton(WSimList& list, const simple_string& label, int key);

private:
    void updateState();
    bool appliesTo(const GSimShip& ship) const;

    const WSimList& list;
    SignalConnection conn_list;
    SignalConnection conn_ship;
    SignalConnection conn_structure;
};
