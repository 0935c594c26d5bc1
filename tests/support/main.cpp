#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // No test may open a window on the developer's desktop and wait there, as a failed assertion would.
    // One that needs a display starts its own (support/base/virtual-display.h).
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
