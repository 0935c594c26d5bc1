/*
 * Runs an Xvfb server as a child process and acts as the user of its windows. Searches, keys and
 * clicks go through xdotool processes, while close requests and captures open an Xlib connection
 * for each call. The constructor must first learn the display number from the server's output,
 * since every later call connects by the name built from it. The waits on a settled window poll
 * capture and compare whole pictures, and all of them end in waitUntilShown.
 */
#include "support/base/virtual-display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr std::uint32_t BLACK = 0;

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

Connection connectTo(const std::string& name)
{
    Connection connection(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!connection) {
        throw std::runtime_error("cannot open the display " + name);
    }
    return connection;
}

// The server picks a free number and prints it once it is ready. Without -noreset it would start afresh, and turn
// newcomers away meanwhile, whenever its last client leaves.
std::vector<std::string> serverCommand(int width, int height)
{
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    return {"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", screen};
}

std::string firstLine(const std::string& text)
{
    // Without a newline, find gives npos and the whole text is returned; an empty text stays
    // empty.
    return text.substr(0, text.find('\n'));
}

} // namespace

std::size_t countChangedPixels(const WindowPicture& a, const WindowPicture& b)
{
    std::size_t changed = 0;
    // The shorter picture bounds the loop, so pixels that only one of them has are not counted.
    for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
        changed += a.pixels[i] != b.pixels[i];
    }
    return changed;
}

bool VirtualDisplay::isAvailable()
{
    return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

VirtualDisplay::VirtualDisplay(int width, int height) : server(serverCommand(width, height))
{
    // The number may arrive in pieces, so only the newline shows that it is complete: "1" could
    // still become "12".
    const auto is_ready = [this] { return server.standardOutput().ends_with('\n'); };
    // A server that has ended stops the wait early, and its error output then explains the
    // exception.
    waitUntil([&] { return is_ready() || !server.isRunning(); });
    if (!is_ready()) {
        throw std::runtime_error("Xvfb does not start: " + server.standardError());
    }
    name = ':' + firstLine(server.standardOutput());
}

ChildOptions VirtualDisplay::childOptions() const
{
    // The user's own driver (wayland on many desktops, or dummy) would take the program past this display.
    return {.variables = {{"DISPLAY", name}, {"SDL_VIDEODRIVER", "x11"}}};
}

std::string VirtualDisplay::waitForWindow(const std::string& title) const
{
    std::string window;
    const auto find = [&] {
        // A search without a match ends with a nonzero status, on which xdotool() would throw, so
        // the search is run directly and simply repeated. Of several matches, the first line wins.
        ChildProcess search({"xdotool", "search", "--onlyvisible", "--name", title}, childOptions());
        search.wait();
        window = firstLine(search.standardOutput());
        return !window.empty();
    };
    if (!waitUntil(find)) {
        throw std::runtime_error("no window is titled " + title);
    }
    // No window manager hands out the focus, and pressKey names no window: its keys go to
    // whichever has the focus.
    xdotool({"windowfocus", "--sync", window});
    return window;
}

void VirtualDisplay::pressKey(const std::string& key) const
{
    xdotool({"key", key});
}

void VirtualDisplay::click(const std::string& window, int x, int y) const
{
    xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

void VirtualDisplay::requestClose(const std::string& window) const
{
    const Connection connection = connectTo(name);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
    // Format 32 means that the data is read as longs, hence data.l below.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
    // With an empty event mask the event goes to the client that created the window. It may still
    // be buffered here; closing the connection at the end of the scope sends it.
    XSendEvent(connection.get(), event.xclient.window, False, NoEventMask, &event);
}

WindowPicture VirtualDisplay::capture(const std::string& window) const
{
    const Connection connection = connectTo(name);
    const Window id = std::stoul(window);
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection.get(), id, &attributes);
    WindowPicture picture{attributes.width, attributes.height, {}};

    XImage* const image = XGetImage(connection.get(), id, 0, 0, picture.width, picture.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("cannot read the window " + window);
    }
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Pixels are stored row by row, so (x, y) is at y * width + x. The mask keeps the 24
            // colour bits, which lets BLACK be compared as plain 0.
            picture.pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
        }
    }
    XDestroyImage(image);
    return picture;
}

WindowPicture VirtualDisplay::waitUntilStill(const std::string& window, std::chrono::milliseconds quiet) const
{
    return waitUntilShown(
        window,
        [](const WindowPicture& picture) {
            // A window that has not drawn yet is still as well, so stillness alone would not do;
            // one lit pixel is enough.
            return std::any_of(picture.pixels.begin(), picture.pixels.end(),
                               [](std::uint32_t p) { return p != BLACK; });
        },
        quiet);
}

WindowPicture VirtualDisplay::waitUntilShown(const std::string& window,
                                             const std::function<bool(const WindowPicture&)>& shown,
                                             std::chrono::milliseconds quiet) const
{
    WindowPicture picture = capture(window);
    auto seen_since = std::chrono::steady_clock::now();
    // On a timeout this fails the test without throwing, and the last picture seen is returned.
    EXPECT_TRUE(waitUntil([&] {
        WindowPicture now = capture(window);
        // Each change restarts the clock: with a quiet time of 100 ms, a change at 80 ms puts the
        // earliest end at 180 ms.
        if (now != picture) {
            picture = std::move(now);
            seen_since = std::chrono::steady_clock::now();
            return false;
        }
        return shown(picture) && std::chrono::steady_clock::now() - seen_since >= quiet;
    }));
    return picture;
}

WindowPicture VirtualDisplay::pressAndWait(const std::string& window, const std::string& key) const
{
    // Taken before the key is sent; afterwards, a quick redraw could already be in it and the
    // change would be missed.
    const WindowPicture before = capture(window);
    pressKey(key);
    EXPECT_TRUE(waitUntil([&] { return capture(window) != before; })) << key;
    return waitUntilStill(window);
}

WindowPicture VirtualDisplay::pressAndWaitFor(const std::string& window, const std::string& key,
                                              const std::function<bool(const WindowPicture&)>& shown) const
{
    // No change is waited for here, so `shown` has to look for something that the window did not
    // show before the key.
    pressKey(key);
    return waitUntilShown(window, shown);
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const
{
    // The caller gives at least a subcommand, which lands in arguments[1] and names the failure
    // below.
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(arguments, childOptions());
    if (tool.wait() != 0) {
        throw std::runtime_error("xdotool " + arguments[1] + " fails: " + tool.standardError());
    }
    return tool.standardOutput();
}
