#pragma once

#include "support/base/child-process.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

/// The pixels of a window, row by row, as 0xRRGGBB.
struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool operator==(const WindowPicture&) const = default;
};

/// How many pixels differ between two pictures of the same size.
std::size_t countChangedPixels(const WindowPicture& a, const WindowPicture& b);

/// An X server of the test's own (Xvfb, without a window manager), and a user in front of it.
/// Windows are named by their number, as xdotool takes it. Whatever does not work throws, but for the waits on a
/// settled window, which fail the test and go on.
class VirtualDisplay {
public:
    /// Whether Xvfb is installed; a test that needs it skips without.
    static bool isAvailable();

    explicit VirtualDisplay(int width = 1280, int height = 1024);

    /// Options that put a child on this display, an SDL program too, whatever video driver the user has chosen.
    ChildOptions childOptions() const;

    /// Waits for a visible window whose title matches the regular expression, and gives it the keyboard.
    std::string waitForWindow(const std::string& title) const;

    /// Presses and releases a key, named as for xdotool: "Escape", "F2", "ctrl+shift+s".
    void pressKey(const std::string& key) const;

    /// Clicks the left button at a point of the window.
    void click(const std::string& window, int x, int y) const;

    /// Does what a window manager does for a click on the close box.
    void requestClose(const std::string& window) const;

    WindowPicture capture(const std::string& window) const;

    /// How long a window must stay unchanged to count as settled. A screen that the program draws in steps, one
    /// event or one pass of its loop apart, must not pass for settled between them, although a loaded machine may
    /// stall the program there for a few of its 20 ms ticks; and every wait on a settled window pays this once.
    static constexpr std::chrono::milliseconds QUIET_TIME{100};

    /// Waits until the window has stayed the same for `quiet` and is not black, and gives that picture. A window
    /// that does not settle in time fails the test.
    WindowPicture waitUntilStill(const std::string& window, std::chrono::milliseconds quiet = QUIET_TIME) const;

    /// Waits until the window has stayed the same for `quiet` and shows what `shown` looks for, and gives that
    /// picture. A window that does not come to show it in time fails the test.
    WindowPicture waitUntilShown(const std::string& window, const std::function<bool(const WindowPicture&)>& shown,
                                 std::chrono::milliseconds quiet = QUIET_TIME) const;

    /// Presses the key, and waits until the window has changed and settled; see waitUntilStill. That is the first
    /// settled picture after the first change, which is all of the key's effect only if the program draws the rest
    /// within QUIET_TIME: a program that stalls longer between two steps (as on a machine whose disk is busy) shows
    /// a settled picture of the first steps alone. A key whose effect is known to come in steps wants
    /// pressAndWaitFor.
    WindowPicture pressAndWait(const std::string& window, const std::string& key) const;

    /// Presses the key, and waits until the window shows what `shown` looks for and has settled; see waitUntilShown.
    WindowPicture pressAndWaitFor(const std::string& window, const std::string& key,
                                  const std::function<bool(const WindowPicture&)>& shown) const;

    /// Runs xdotool on this display, and gives its output.
    std::string xdotool(std::vector<std::string> arguments) const;

private:
    ChildProcess server;
    std::string name;
};
