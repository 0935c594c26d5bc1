#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    // No test may open a window on the developer's desktop and wait there, as a failed assertion would.
    // One that needs a display starts its own (support/base/virtual-display.h).
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    // The build lists every test program's tests once, after it links, and CTest keeps that list until the next link:
    // a GTEST_FILTER that a developer sets for one run must not leave out the rest for good. A filter on the command
    // line still narrows a listing.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--gtest_list_tests") {
            GTEST_FLAG_SET(filter, "*");
        }
    }

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
