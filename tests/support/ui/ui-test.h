#pragma once

#include "gfx/pixmap.h"
#include "support/ui/screen-texts.h"
#include "ui/root.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

class Turns;

/// The toolkit on SDL's dummy drivers, with the shipped resources and fonts, and a user who follows a script.
///
///     TEST_F(QuestionTest, No)
///     {
///         const bool answer = play([] { return UIMessageBox("Go on?", "Title").doYesNoDialog(); },
///                                  [&] {
///                                      EXPECT_TRUE(shows("Go on?"));
///                                      snapshot("question");
///                                      click("No");
///                                  });
///         EXPECT_FALSE(answer);
///     }
///
/// No real time passes: ticks come only from the script. The sound device is not opened, but its driver is the dummy.
class ScriptedScreen {
public:
    explicit ScriptedScreen(int width = 640, int height = 480, int depth = 32);
    ScriptedScreen(const ScriptedScreen&) = delete;
    ScriptedScreen& operator=(const ScriptedScreen&) = delete;
    ~ScriptedScreen();

    /// Starts afresh with another screen, root and resource manager. Not while a widget or resource is in use.
    void openScreen(int width, int height, int depth);

    /// Runs `program`, and gives its result. The script is plain code that takes turns with it: it starts when the
    /// program first finds no input, and each action returns when the program has dealt with it, redrawn, and finds no
    /// input again, or has ended. In between, the script may look at anything and change it.
    ///
    /// The test fails if the program wants input after the script's end, or the script acts after the program's. The
    /// other is then unwound by an exception, and the result is the default of its type.
    template <class Program>
    auto play(Program program, const std::function<void()>& script)
    {
        if constexpr (std::is_void_v<decltype(program())>) {
            playScript(program, script);
        } else {
            decltype(program()) result{};
            playScript([&] { result = program(); }, script);
            return result;
        }
    }

    /// play() of ui_root->runCentered().
    int playWindow(UIBaseWidget& window, const std::function<void()>& script);

    /// Shows a window, or any widget, for as long as the script lasts. It is centred, and packed if it has no size.
    void showWindow(UIBaseWidget& window, const std::function<void()>& script);

    // The actions of a script. They all go through SDL's queue.

    /// Any key as widgets see it, such as 'A', `km_Alt | 'f'`, key_WheelUp or key_Quit.
    void press(int key, int times = 1);

    /// The characters of a UTF-8 text.
    void type(const std::string& text);

    void moveMouse(GfxPoint point);
    void mouseDown(GfxPoint point, int button = mb_Left) { changeButton(point, button, true); }
    void mouseUp(GfxPoint point, int button = mb_Left) { changeButton(point, button, false); }

    /// Moves there, presses and releases. Two of these are never a double click. `button` may have modifier bits.
    void click(GfxPoint point, int button = mb_Left);
    void click(const UIBaseWidget& widget, int button = mb_Left) { click(widget.getExtent().getCenter(), button); }
    void click(const std::string& text, int button = mb_Left) { click(locate(text), button); }

    void doubleClick(GfxPoint point);
    void doubleClick(const std::string& text) { doubleClick(locate(text)); }

    /// A click whose press and release are both queued before the program sees either.
    void tap(GfxPoint point, int times = 1);

    /// One tick event after the other.
    void tick(int times = 1);

    /// Ticks until the condition holds. The test fails if it never does.
    void tickUntil(const std::function<bool()>& condition, int max_ticks = 20000);

    /// Lets a program that polls have idle events. Stops early when it no longer polls.
    void idle(int rounds = 1);

    /// Idles until the program sleeps or ends. The test fails if it never does.
    void settle(int max_rounds = 100000);

    /// Whether the program has not ended yet.
    bool isRunning() const;

    /// Whether the program polls instead of sleeping.
    bool isPolling() const;

    // Looking at the screen. These work outside a script as well, and first draw what is due.

    /// The topmost window's title; empty if that is no UIWindow.
    std::string getTitle() const;

    std::vector<ScreenText> readTexts();

    /// The texts of the screen, or those whose centre is in an area, in reading order with a blank between them.
    std::string readScreen();
    std::string readArea(const GfxRect& area);

    /// `EXPECT_TRUE(shows("part of a text"))`. It may run over several lines of a window.
    testing::AssertionResult shows(const std::string& text);

    /// Looks in the topmost window and then everywhere, for a whole text and then for one that contains it.
    /// `index` counts the matches in reading order.
    std::optional<ScreenText> findText(const std::string& text, size_t index = 0);

    /// The centre of that text. Without one the test fails, and a script ends.
    GfxPoint locate(const std::string& text, size_t index = 0) { return requireText(text, index).area.getCenter(); }

    /// The text that follows a label on its line, such as a value in a table. Empty if there is none.
    std::string readRightOf(const std::string& label, size_t index = 0);

    GfxSurface& getScreen();

    /// A copy of the screen, for haveSamePixels() of support/gfx/canvases.h.
    Ptr<GfxPixmap> capture();

    /// Whether redrawing everything leaves the screen as it is. If not, a widget has failed to redraw or to erase.
    testing::AssertionResult isUpToDate();

    /// Saves the screen as NAME.bmp in the folder that $VANTREL_SNAPSHOTS names, if it is set.
    void snapshot(const std::string& name);

private:
    static bool onInputWanted(bool poll);

    void closeScreen();
    void playScript(const std::function<void()>& program, const std::function<void()>& script);
    void pushButton(GfxPoint point, int button, bool down);
    void changeButton(GfxPoint point, int button, bool down);
    void approach(GfxPoint point);
    ScreenText requireText(const std::string& text, size_t index);
    void letProgramRun();
    [[noreturn]] void giveUp(const std::string& reason);

    Ptr<ReadableSurface> screen;
    std::unique_ptr<Turns> turns;
    GfxPoint pointer;
    int buttons_down = 0;
    int idle_rounds_left = 0;
    bool polling = false;
    bool leave_at_end = false; ///< It is no further failure if the program outlasts the script.
};

/// The fixture for tests of widgets and screens: `using MyDialogTest = UITest;`.
class UITest : public testing::Test, public ScriptedScreen {};
