/*
 * Runs showConsoleWindow() in child processes and judges it by exit status, by standard error and,
 * on a virtual display, by the pixels of its window. showing() builds the body of such a child,
 * look() waits until its window is completely drawn, and pictureOf() and pictureAfter() wrap a
 * whole run from start to Escape. Most checks compare two pictures: texts that differ in one place
 * must look different exactly when that place is in view. A window blocks its child, so a test has
 * to close it before wait() can give a status.
 */
#include "arch/win32/console-window.h"

#include "util/console.h"

#include "support/base/virtual-display.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// The body of a child process.
std::function<int()> showing(const simple_string& text)
{
    // The text is captured by copy because the function runs later, when the argument, often a
    // temporary, may be gone.
    return [text] {
        console.clear();
        console.addMessage(lvl_Info, text);
        showConsoleWindow();
        return 0;
    };
}

class ConsoleWindowTest : public testing::Test {
protected:
    /// Waits until the window has drawn its button, which comes last.
    WindowPicture look(const std::string& window)
    {
        return display.waitUntilShown(window, [](const WindowPicture& picture) {
            // Pixels are stored row by row, so this is row height - 17, column width - 16. In a
            // window of 400 x 300 the index is 284 * 400 - 16 = 113584, which is row 283, column
            // 384.
            return picture.pixels[(picture.height - BUTTON_INSET) * picture.width - BUTTON_INSET] == WHITE;
        });
    }

    // Each call is a complete run in a process of its own, so two pictures can differ only through
    // their texts. It also checks that the text went to standard error once, with one newline
    // added.
    WindowPicture pictureOf(const simple_string& text)
    {
        ChildProcess child(showing(text), display.childOptions());
        WindowPicture picture = look(display.waitForWindow("^Output$"));
        display.pressKey("Escape");
        EXPECT_EQ(child.wait(), 0);
        EXPECT_EQ(child.standardError(), text + "\n");
        return picture;
    }

    /// The window's picture once `act` has changed it.
    WindowPicture pictureAfter(const simple_string& text, const std::function<void(const std::string&)>& act)
    {
        ChildProcess child(showing(text), display.childOptions());
        const std::string window = display.waitForWindow("^Output$");
        // Must be taken before `act`, or the change could already be in the picture that later
        // ones are compared with.
        const WindowPicture before = look(window);
        act(window);
        WindowPicture after;
        // The condition stores each new picture in `after` while it compares, so the picture
        // returned is the very one that ended the wait.
        EXPECT_TRUE(waitUntil([&] { return (after = look(window)) != before; }));
        display.pressKey("Escape");
        EXPECT_EQ(child.wait(), 0);
        return after;
    }

    void turnWheel(const std::string& window, const char* button) const
    {
        // X reports the wheel as mouse buttons, 4 for up and 5 for down, to the window under the
        // pointer. The pointer therefore has to move into the window before the click.
        display.xdotool({"mousemove", "--window", window, "40", "40", "click", button});
    }

    /// This far from the window's lower right corner lies its button.
    static constexpr int BUTTON_INSET = 16;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;

    const VirtualDisplay display;
};

} // namespace

TEST(ConsoleWindow, WithoutADisplayItOnlyPrints)
{
    // Nothing presses a key here, so the exit status also shows that the call returned by itself.
    ChildProcess child(showing("A\nB"));
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.standardError(), "A\nB\n");
    EXPECT_EQ(child.standardOutput(), "");
}

TEST(ConsoleWindow, ADeadDisplayIsReported)
{
    // The variable is set but names no X server, so opening the display fails. The message must
    // still come out first, and the failure must not change the exit status.
    ChildProcess child(showing("A"), {.variables = {{"DISPLAY", "no display"}}});
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.standardError(), "A\nUnable to create window\n");
}

TEST_F(ConsoleWindowTest, OnATerminalItOnlyPrints)
{
    ChildProcess child(
        [] {
            // A new pseudo-terminal becomes standard input, which makes the child look as if
            // started from a terminal. O_NOCTTY keeps it from becoming the controlling terminal.
            // The child still gets the display's options, so a missing window is due to the
            // terminal alone.
            dup2(posix_openpt(O_RDWR | O_NOCTTY), STDIN_FILENO);
            return showing("A")();
        },
        display.childOptions());
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.standardError(), "A\n");
}

TEST_F(ConsoleWindowTest, ShowsItsLinesFromTheOldestAndScrollsToTheNewest)
{
    simple_string filler;
    for (int i = 0; i < 60; ++i) {
        filler += "\n.";
    }
    // Sixty filler lines push the last line out of view. A changed first line must therefore alter
    // the opening picture, and a changed last line must not.
    const WindowPicture start = pictureOf("first" + filler + "\nlast");
    EXPECT_FALSE(start == pictureOf("other" + filler + "\nlast"));
    EXPECT_TRUE(start == pictureOf("first" + filler + "\nother"));

    ChildProcess child(showing(filler + "\nlast"), display.childOptions());
    const std::string window = display.waitForWindow("^Output$");
    // Home has to bring back exactly this picture, so it is taken before any key is pressed.
    const WindowPicture before = look(window);
    display.pressKey("End");
    EXPECT_TRUE(waitUntil([&] { return look(window) != before; }));
    display.pressKey("Home");
    EXPECT_TRUE(waitUntil([&] { return look(window) == before; }));
}

namespace {

simple_string fillerLines()
{
    // Each dot is followed by its newline, so text appended to the result starts on a line of its
    // own.
    simple_string filler;
    for (int i = 0; i < 60; ++i) {
        filler += ".\n";
    }
    return filler;
}

/// Far longer than the window is wide; only its end tells two reasons apart.
simple_string lineWithReason(const char* reason)
{
    // Each round adds 10 characters, so the loop ends after 20 rounds with a path of exactly 200.
    simple_string path;
    while (path.length() < 200) {
        path += "/very/long";
    }
    return "Error during initialisation: " + path + "/nosuch.dat: No such file or " + reason;
}

} // namespace

TEST_F(ConsoleWindowTest, WrapsALongLineAtItsWidth)
{
    // If the line were cut off at the right edge, the differing last word would be invisible and
    // both pictures would be equal.
    EXPECT_FALSE(pictureOf(lineWithReason("directory")) == pictureOf(lineWithReason("folder")));

    // Resizing makes the rows shorter, so the text must be wrapped again for the new width to keep
    // its last word in view.
    const auto narrower = [&](const std::string& window) { display.xdotool({"windowsize", window, "400", "300"}); };
    EXPECT_FALSE(pictureAfter(lineWithReason("directory"), narrower)
                 == pictureAfter(lineWithReason("folder"), narrower));
}

TEST_F(ConsoleWindowTest, ScrollsThroughTheWrappedRows)
{
    // End has to count wrapped rows, not lines of text. Counting lines would stop short of the
    // last rows and hide the only word that differs.
    const auto to_end = [&](const std::string&) { display.pressKey("End"); };
    EXPECT_FALSE(pictureAfter(fillerLines() + lineWithReason("directory"), to_end)
                 == pictureAfter(fillerLines() + lineWithReason("folder"), to_end));

    using Window = const std::string&;
    // Each pair starts at the end of the text, so `away` has to go up, and `back` must undo it to
    // the pixel.
    const struct {
        const char* name;
        std::function<void(Window)> away, back;
    } cases[] = {
        {"a row", [&](Window) { display.pressKey("Up"); }, [&](Window) { display.pressKey("Down"); }},
        {"a page", [&](Window) { display.pressKey("Page_Up"); }, [&](Window) { display.pressKey("Page_Down"); }},
        {"the wheel", [&](Window window) { turnWheel(window, "4"); }, [&](Window window) { turnWheel(window, "5"); }},
    };
    ChildProcess child(showing(fillerLines() + lineWithReason("directory")), display.childOptions());
    const std::string window = display.waitForWindow("^Output$");
    const WindowPicture start = look(window);
    display.pressKey("End");
    // An assertion, because without this change `end` would be the opening picture and the round
    // trips below would start from the wrong place.
    ASSERT_TRUE(waitUntil([&] { return look(window) != start; }));
    const WindowPicture end = look(window);
    for (const auto& c : cases) {
        c.away(window);
        EXPECT_TRUE(waitUntil([&] { return look(window) != end; })) << c.name;
        c.back(window);
        EXPECT_TRUE(waitUntil([&] { return look(window) == end; })) << c.name;
    }
    display.pressKey("Escape");
    EXPECT_EQ(child.wait(), 0);
}

TEST_F(ConsoleWindowTest, EveryWayOfClosingReturns)
{
    using Window = const std::string&;
    const struct {
        const char* name;
        std::function<void(Window)> close;
    } cases[] = {
        {"Enter", [&](Window) { display.pressKey("Return"); }},
        {"hot key", [&](Window) { display.pressKey("alt+c"); }},
        {"close box", [&](Window window) { display.requestClose(window); }},
        {"button",
         [&](Window window) {
             // look() gives the window's size and also waits for the button to be drawn, so the
             // click cannot come too early.
             const WindowPicture picture = look(window);
             display.click(window, picture.width - BUTTON_INSET, picture.height - BUTTON_INSET);
         }},
    };
    for (const auto& c : cases) {
        ChildProcess child(showing("A"), display.childOptions());
        const std::string window = display.waitForWindow("^Output$");
        // Neither the hot key's letter without Alt nor a click away from the button may close the
        // window. If the child had ended here, the closing action below would prove nothing.
        display.pressKey("c");
        display.click(window, 40, 40);
        ASSERT_TRUE(child.isRunning());
        c.close(window);
        EXPECT_EQ(child.wait(), 0) << c.name;
    }
}

TEST_F(ConsoleWindowTest, SignalsEndItAlthoughALibraryCaughtThem)
{
    for (const int number : {SIGINT, SIGTERM}) {
        ChildProcess child(
            [&] {
                // Stands in for a library that installs its own handler before the window opens.
                // This one does nothing, so with it alone in place the signal would not end the
                // child.
                std::signal(number, [](int) {});
                return showing("A")();
            },
            display.childOptions());
        // The signal must wait for the window; sent earlier, it could arrive before the handler
        // above is even installed.
        display.waitForWindow("^Output$");
        child.sendSignal(number);
        // The status follows the shell's convention: 130 for SIGINT (2) and 143 for SIGTERM (15).
        EXPECT_EQ(child.wait(), 128 + number);
    }
}
