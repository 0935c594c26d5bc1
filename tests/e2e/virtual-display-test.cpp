// The waits of the e2e tests, against a window of the test's own whose timing it knows.

#include "support/base/child-process.h"
#include "support/base/virtual-display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include <X11/Xlib.h>

namespace {

constexpr int WIDTH = 200;
constexpr int HEIGHT = 100;
constexpr unsigned long GREY = 0x808080;
constexpr unsigned long WHITE = 0xFFFFFF;

/// The body of a child: a grey window titled "Two steps" that answers a key by turning its left half white and, after
/// `pause`, its right half, as a program does that draws a screen in two passes and stalls between them.
std::function<int()> windowDrawnInTwoSteps(std::chrono::milliseconds pause)
{
    return [pause] {
        Display* const display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            return 1;
        }
        const int screen = DefaultScreen(display);
        const Window window =
            XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, WIDTH, HEIGHT, 0, GREY, GREY);
        XStoreName(display, window, "Two steps");
        XSelectInput(display, window, ExposureMask | KeyPressMask);
        XMapWindow(display, window);
        const GC gc = XCreateGC(display, window, 0, nullptr);
        XSetForeground(display, gc, WHITE);

        int halves = 0;
        const auto draw = [&] {
            XFillRectangle(display, window, gc, 0, 0, WIDTH / 2 * halves, HEIGHT);
            XSync(display, False);
        };
        for (XEvent event;;) {
            XNextEvent(display, &event);
            if (event.type == KeyPress && halves == 0) {
                halves = 1;
                draw();
                std::this_thread::sleep_for(pause);
                halves = 2;
            }
            draw();
        }
    };
}

std::size_t countWhite(const WindowPicture& picture)
{
    return std::count(picture.pixels.begin(), picture.pixels.end(), WHITE);
}

} // namespace

TEST(VirtualDisplayTest, AWindowDrawnInTwoStepsSettlesOnlyOnceBothAreDrawn)
{
    if (!VirtualDisplay::isAvailable()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    const VirtualDisplay display;
    // Far longer than two pictures of the window take, and well inside the time that counts as settled.
    ChildProcess child(windowDrawnInTwoSteps(VirtualDisplay::QUIET_TIME / 2), display.childOptions());
    const std::string window = display.waitForWindow("^Two steps$");
    EXPECT_EQ(countWhite(display.waitUntilStill(window)), 0u);

    const WindowPicture settled = display.pressAndWait(window, "space");
    EXPECT_EQ(countWhite(settled), static_cast<std::size_t>(WIDTH * HEIGHT)) << "the first step passed for settled";
    EXPECT_TRUE(child.isRunning()) << child.standardError();
}
