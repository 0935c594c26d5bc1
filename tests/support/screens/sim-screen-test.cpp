/*
 * Runs scripts against the simulator window and checks the state in which they leave it. The
 * set-up and options outlive a window, so they are reset around each test.
 */
#include "support/screens/sim-screen-test.h"

#include "client/sim/reset.h"
#include "client/sim/screen.h"

SimScreenTest::SimScreenTest()
{
    resetSimulator();
}

SimScreenTest::~SimScreenTest()
{
    resetSimulator();
}

void SimScreenTest::useSimulator(const std::function<void()>& script)
{
    GSimulatorNullInterface no_game;
    useSimulator(no_game, script);
}

void SimScreenTest::useSimulator(GSimulatorGameInterface& game_interface, const std::function<void()>& script)
{
    const auto scriptAndLeave = [&] {
        script();
        // A dialog that the script left open shows up here as a wrong title.
        EXPECT_EQ(getTitle(), "Battle Simulator");
        EXPECT_TRUE(isUpToDate());
        press(key_Escape);
    };
    EXPECT_EQ(play([&] { return runSimulator(game_interface); }, scriptAndLeave), SIM_CLOSED);
}

void SimScreenTest::answer(const std::string& title, const std::string& text)
{
    // A wrong title is reported but does not stop the input that follows.
    EXPECT_EQ(getTitle(), title);
    type(text);
    press(key_Enter);
}

void SimScreenTest::acknowledge(const std::string& title, const std::string& text)
{
    EXPECT_TRUE(shows(text));
    // The text stays empty, so Enter alone closes the box.
    answer(title);
}
