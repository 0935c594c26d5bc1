#pragma once

#include "support/base/child-process.h"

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

    /// Options that put a child on this display.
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

    /// Waits until two pictures of the window in a row are the same and not black, and gives that picture. A window
    /// that does not settle in time fails the test.
    WindowPicture waitUntilStill(const std::string& window) const;

    /// Waits until two pictures of the window in a row are the same and show what `shown` looks for, and gives that
    /// picture. A window that does not come to show it in time fails the test.
    WindowPicture waitUntilShown(const std::string& window,
                                 const std::function<bool(const WindowPicture&)>& shown) const;

    /// Presses the key, and waits until the window has changed and settled; see waitUntilStill. That is the first
    /// still picture after the first change, which is all of the key's effect only if the program draws it in one go:
    /// where it draws it in steps, a program that stalls between them (as on a loaded machine) shows a still picture
    /// of the first steps alone. Such a key wants pressAndWaitFor.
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
