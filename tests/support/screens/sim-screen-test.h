#pragma once

#include "game/sim/game-interface.h"
#include "support/screens/screen-test.h"
#include "support/sim/setups.h"

/// For tests that work the simulator window. sim_setup is empty and sim_options are the defaults before and after.
class SimScreenTest : public ScreenTest {
protected:
    SimScreenTest();
    ~SimScreenTest() override;

    /// Opens the simulator for the script. At its end the window must be on top and up to date, and is left with Esc.
    void useSimulator(const std::function<void()>& script);
    void useSimulator(GSimulatorGameInterface& game_interface, const std::function<void()>& script);

    /// Types the text into the dialog on top, which must have that title, and presses Enter.
    void answer(const std::string& title, const std::string& text = "");

    /// Expects a message box with that title and a text that contains this one, and closes it.
    void acknowledge(const std::string& title, const std::string& text);
};
