/*
 * Drives the root widget with made-up keys, mouse moves and ticks, and checks both the events that
 * probe widgets recorded and the pixels on the screen. Most of the event tests run a script inside
 * the modal loop of an upper window, while a lower one lies partly beneath it. Later tests cover
 * window frames, skins and the loading of fonts. Those that change fonts or resources work on
 * global state, so they release what is loaded and shut the resource manager down before they set
 * up their own case.
 */
#include "ui/root.h"

#include "gfx/bitmap-font.h"
#include "io/exceptions.h"
#include "resmgr/manager.h"
#include "resmgr/res-directory.h"
#include "support/base/console-capture.h"
#include "support/base/file-problem.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/gfx/canvases.h"
#include "support/gfx/fonts.h"
#include "support/ui/probe.h"
#include "support/ui/ui-test.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/ticks.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <utility>

namespace {

using Ints = std::vector<int>;
using Windows = UITest;
using Fonts = UITest;

constexpr int GLOBAL = km_Ctrl | km_Shift;

/// Two overlapping windows that are not modal.
class Root : public UITest {
protected:
    Root()
    {
        // The two share a square of 100 by 100 pixels, on which the pixel counts and mouse
        // positions below depend. Only this one is added here; the upper one is handed to
        // runModal() by playUpper().
        lower.setExtent({0, 0, 200, 200});
        upper.setExtent({100, 100, 200, 200});
        upper.color = color_Green;
        ui_root->addWindow(lower);
    }

    /// Shows the upper one while the script lasts.
    void playUpper(const std::function<void()>& script)
    {
        // The result is posted after the script, because it ends the loop that carries the
        // script's events.
        const auto scriptAndStop = [&] {
            script();
            upper.stop(0);
            tick();
        };
        play([&] { ui_root->runModal(upper); }, scriptAndStop);
    }

    int countColor(uint32_t color)
    {
        // Counts what can be seen on the whole screen, so the covered part of a window does not
        // add to its colour.
        return countPixels(getScreen(), ui_root->getExtent(), standard_palette_pixels[color]);
    }

    Probe lower, upper;
};

int64_t countEvents(const Probe& probe, UIEventType type)
{
    return std::ranges::count(probe.events, type, &UIEvent::type);
}

/// Has fonts up to a number; the last may be broken.
struct FontProvider : ResSimpleProvider {
    FontProvider(int count, std::function<Ptr<GfxFont>()> makeLast) : count(count), makeLast(std::move(makeLast)) {}

    Ptr<GfxFont> getFont(const ResId& id) override
    {
        // Numbers below count get a block font as wide as the number and 10 higher, such as 5 by
        // 15 for number 5. The number count itself gets whatever makeLast() gives or throws, and
        // higher ones get null.
        return id.a < count ? new BlockFont(id.a, 10 + id.a) : id.a == count ? makeLast() : nullptr;
    }

    int count;
    std::function<Ptr<GfxFont>()> makeLast;
};

} // namespace

TEST_F(Root, ResultsQueueUp)
{
    lower.stop(1);
    lower.stop(2);
    // Results wait in the order in which they were posted and are not tied to the window that
    // posted them: the 1 ends this run, and the 2 ends the modal run of the other window. Both
    // were waiting beforehand, so no event is delivered.
    EXPECT_EQ(lower.run(), 1);
    EXPECT_EQ(ui_root->runModal(upper), 2);
    EXPECT_TRUE(lower.events.empty());
    EXPECT_EQ(upper.getParent(), nullptr);
}

TEST_F(Root, InputGoesDownUntilAWindowShieldsTheRest)
{
    playUpper([&] {
        press('a');
        // This point lies in both windows and goes to the upper one alone; (50, 50) lies in the
        // lower one only.
        moveMouse({150, 150});
        EXPECT_EQ(countEvents(lower, ev_Mouse), 0);
        moveMouse({50, 50});
        EXPECT_EQ(countEvents(lower, ev_Mouse), 1);
        // takeKeys() empties the whole list, mouse event included, so the tick below can be the
        // single entry.
        EXPECT_EQ(lower.takeKeys(), Ints{'a'});

        // From here on keys and mouse moves stop at the upper window, even at a point outside it,
        // but ticks still get through to the lower one.
        upper.setState(st_Modal, true);
        press('b');
        moveMouse({50, 50});
        tick();
        ASSERT_EQ(lower.events.size(), 1u);
        EXPECT_EQ(lower.events[0].type, ev_Tick);
    });
}

TEST_F(Root, AKeyThatNobodyTakesIsTriedInSimplerForms)
{
    playUpper([&] {
        setPostArgument(5);
        // Shift is dropped from F5 and 'Q' becomes 'q' on the next try, while Alt with 'Q' is
        // offered in one form only. The argument set before is gone once these keys have passed
        // untaken.
        press(km_Shift | key_F5);
        press('Q');
        press(km_Alt | 'Q');
        EXPECT_EQ(upper.takeKeys(), (Ints{km_Shift | key_F5, key_F5, 'Q', 'q', km_Alt | 'Q'}));
        EXPECT_EQ(takePostArgument(), 0);

        // Taken in the second pass, 'Q' ends the search there: both passes are made for one form
        // before the simpler 'q' would have its turn.
        upper.takes = [](const UIEvent& event, bool second_pass) { return second_pass && event.isKey('Q'); };
        press('Q');
        EXPECT_EQ(upper.takeKeys(), Ints{'Q'});
    });
}

TEST_F(Root, PollsOnlyForAWidgetThatWantsIdleEvents)
{
    playUpper([&] {
        EXPECT_FALSE(isPolling());
        // The key starts the polling, as no ev_None has been counted by then. Each idle event asks
        // again, and the tenth makes the comparison false and clears the state.
        lower.takes = [&](const UIEvent&, bool) {
            lower.setState(st_WantIdle, countEvents(lower, ev_None) < 10);
            return true;
        };
        press('a');
        idle(3);
        EXPECT_EQ(countEvents(lower, ev_None), 3);
        settle();
        EXPECT_EQ(countEvents(lower, ev_None), 10);
    });
}

TEST_F(Root, SleepsBetweenRealTicks)
{
    constexpr size_t TICKS = 15;
    lower.takes = [&](const UIEvent&, bool) {
        // The event being handled is already in the list, so this posts the result at tick 15
        // itself.
        if (lower.events.size() == TICKS) {
            lower.stop(0);
        }
        return true;
    };
    // Drawing is done beforehand so that its processor time does not count in the measurement.
    ui_root->performDeferredRedraws();
    initEvents();
    // std::clock() measures processor time, not elapsed time. A loop that spun between ticks would
    // use up nearly the whole duration, while one that sleeps stays under the fifth allowed below.
    const std::clock_t start = std::clock();
    ui_root->run();
    const double cpu_milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(countEvents(lower, ev_Tick), TICKS);
    EXPECT_LT(cpu_milliseconds, TICKS * TICK_MILLISECONDS / 5);
}

TEST_F(Root, ProcessesATickOutsideTheLoopOnce)
{
    ui_root->processTick();
    // With no new tick since the first call, this one adds neither an event nor a draw.
    ui_root->processTick();
    EXPECT_EQ(countEvents(lower, ev_Tick), 1);
    EXPECT_EQ(lower.num_draws, 1);
}

TEST_F(Root, KeepsOverlappingWindowsApart)
{
    const Ptr<GfxPixmap> before = capture();
    playUpper([&] {
        // Redrawing the lower window while it is partly covered must not paint over the upper one;
        // its own red lacks just the shared 100 by 100 pixels.
        lower.requestImmediateRedraw();
        EXPECT_EQ(countColor(color_Green), 200 * 200);
        EXPECT_EQ(countColor(color_Red), 200 * 200 - 100 * 100);

        // The new position is 640 - 200 - 10 = 430 and 480 - 200 - 10 = 270. The windows no longer
        // overlap, so the part uncovered by the move has to be red again.
        ui_root->alignWidget(upper, align_Right, align_Bottom, 10);
        EXPECT_EQ(upper.getExtent(), GfxRect(430, 270, 200, 200));
        EXPECT_EQ(countColor(color_Green), 200 * 200);
        EXPECT_EQ(countColor(color_Red), 200 * 200);

        const Ptr<GfxPixmap> behind = makeCanvas(640, 480);
        // What lies behind the upper window is the screen as it was before that window came.
        ui_root->drawBackground(upper, *behind);
        EXPECT_TRUE(haveSamePixels(*before, *behind));
    });
    EXPECT_TRUE(haveSamePixels(*before, getScreen()));
}

TEST_F(Root, GlobalKeys)
{
    int screenshots = 0;
    const SignalConnection connection = ui_root->sig_screenshot.add([&] { ++screenshots; });
    Probe child(0, {0, 10, 10, 20, 20});
    upper.addAt(child, {150, 150, 40, 40});
    playUpper([&] {
        press(GLOBAL | 's');
        // The window receives this as key_Quit; the screenshot key before it is used up on the way
        // and does not show in its list.
        press(GLOBAL | 'q');
        EXPECT_EQ(screenshots, 1);
        EXPECT_EQ(upper.takeKeys(), Ints{key_Quit});

        press(GLOBAL | 'f');
        // A one-pixel outline around the child of 40 by 40 has four sides of 39 pixels, with each
        // corner counted once. The redraw key after it wipes the outline out.
        EXPECT_EQ(countColor(color_Yellow), 4 * 39);
        press(GLOBAL | 'r');
        EXPECT_EQ(countColor(color_Yellow), 0);

        // After this key, a press and a move on the child draw in yellow and do not reach the
        // window. By the second press the mouse gets through again.
        press(GLOBAL | 'l');
        mouseDown({160, 160});
        moveMouse({161, 160});
        EXPECT_TRUE(upper.events.empty());
        EXPECT_GT(countColor(color_Yellow), 0);
        mouseUp({161, 160});
        mouseDown({161, 160});
        EXPECT_EQ(upper.events.size(), 2u);
    });
}

TEST_F(Windows, LeaveRoomForFrameBorderAndTitle)
{
    Probe content;
    UIDialog window("");
    window.add(content);
    window.setExtent({10, 20, 200, 100});
    // The content loses 9 pixels at the left, right and bottom and 29 at the top, even though the
    // title is empty.
    EXPECT_EQ(content.getExtent(), GfxRect(19, 49, 182, 62));
    EXPECT_EQ(content.getSkin(), window.getSkin());

    const simple_string title = "A title that is wider than the content";
    for (const simple_string& text : {simple_string(), title}) {
        Probe small;
        UIDialog packed(text, frame_Blue, wsk_Light, 0);
        packed.add(small);
        packed.pack();
        // A title widens the window only if its text plus 6 pixels exceeds the 58 that the content
        // gives.
        EXPECT_EQ(packed.getExtent(), GfxRect(0, 0, std::max(58, font_table[font_Big]->getTextWidth(text) + 6), 48));
    }
}

TEST_F(Windows, DrawTheirFrameWithOrWithoutItsPicture)
{
    UIWindow window("Far too long a title", frame_Green, wsk_Dark);
    window.setExtent({0, 0, 100, 60});
    ui_root->addWindow(window);
    // The frame takes 100 - 92 = 8 pixels of the width, and frame and title together take 60 - 32
    // = 28 of the height. A title that is too long is cut off.
    EXPECT_EQ(countPixels(getScreen(), window.getExtent(), window.getSkin()->getColor(skin_Background)), 92 * 32);
    EXPECT_TRUE(shows("Far too"));
    EXPECT_FALSE(shows("title"));

    const GfxRect left_bar(1, 23, 2, 36);
    EXPECT_LT(countPixels(getScreen(), left_bar, standard_palette_pixels[color_BlueGray]), 36);
    // The loaded frames have to go as well as the provider, so that the redraw finds no picture.
    // The bar is then filled with plain colour, all 2 * 36 pixels of it.
    res_manager.shutDown();
    releaseWindowFrames();
    window.requestRedraw();
    EXPECT_EQ(countPixels(getScreen(), left_bar, standard_palette_pixels[color_BlueGray]), 2 * 36);
}

TEST_F(Windows, SkinsSurviveUnknownNumbers)
{
    // Numbers out of range still yield a fixed colour: light gray as the background of skin 7, and
    // white for the colour number asked for below.
    EXPECT_EQ(UIWindowSkin(7).getColor(skin_Background), standard_palette_pixels[color_LightGray]);
    EXPECT_EQ(UIWindowSkin(wsk_Black).getColor(NUM_SKIN_COLORS), standard_palette_pixels[color_White]);
}

TEST_F(Fonts, AreLoadedUpToTheFirstThatIsUnusable)
{
    const auto good = []() -> Ptr<GfxFont> { return new BlockFont(); };
    const auto without_size = []() -> Ptr<GfxFont> { return new GfxBitmapFont(); };
    const auto unreadable = []() -> Ptr<GfxFont> { throw FileTooShortException("font"); };
    const auto unopenable = []() -> Ptr<GfxFont> { throw FileOpenException("font", "No such file or directory"); };
    const std::string too_few = "Too few fonts available, need at least 7";
    // Fonts count from 1, and loading ends at the first unusable one, so loaded is count or count
    // - 1; the row with 12 shows the limit of 10. An unusable last font does no harm once 7 are
    // loaded.
    const struct {
        int count;
        std::function<Ptr<GfxFont>()> makeLast;
        int loaded;
        std::string error; ///< On the console.
        std::string thrown;
    } cases[] = {{7, good, 7, "", "nothing thrown"},
                 {12, good, 10, "", "nothing thrown"},
                 {7, without_size, 6, "", too_few},
                 {8, unreadable, 7, "font: File is too short\n", "nothing thrown"},
                 {6, unreadable, 5, "font: File is too short\n", too_few},
                 {8, unopenable, 7, "font: No such file or directory\n", "nothing thrown"},
                 // Below the fonts that are needed, one that is there but cannot be opened ends the start itself.
                 {6, unopenable, 5, "", "font: No such file or directory"}};

    for (const auto& c : cases) {
        releaseFonts();
        res_manager.shutDown();
        res_manager.addProvider(new FontProvider(c.count, c.makeLast));
        // Capturing starts after the setup, so only what loadFonts() prints is compared. The line
        // with the number of fonts comes even when it throws.
        ConsoleCapture capture;
        EXPECT_EQ(fileProblemOf<std::exception>(loadFonts), c.thrown) << c.count;
        EXPECT_EQ(capture.getText(), c.error + std::to_string(c.loaded) + " fonts loaded\n");
        // Font 5 comes from the first branch of getFont() in each row and is loaded even in those
        // that throw, so its size holds for all of them.
        EXPECT_EQ(font_cell_size[font_Normal], GfxPoint(5, 15));
        EXPECT_EQ(font_line_height[font_Normal] - font_m_width[font_Normal], 10);
    }
}

TEST_F(Fonts, OneThatIsThereButUnusableIsNamedWithItsReason)
{
    namespace fs = std::filesystem;
    const struct {
        const char* fault;
        std::function<void(const std::string&)> make;
        const char* reason; ///< Empty for a font that is not there.
        bool is_damaged = false;
    } faults[] = {
        {"damaged", [](const std::string& name) { fs::resize_file(name, 100); }, "File is too short", true},
        {"link loop",
         [](const std::string& name) {
             // The file must go first, since create_symlink() fails on a name that exists. The
             // link then points to itself.
             fs::remove(name);
             fs::create_symlink(name, name);
         },
         "Too many levels of symbolic links"},
        {"dangling link",
         [](const std::string& name) {
             fs::remove(name);
             fs::create_symlink("/unmounted/disk/font.fnt", name);
         },
         "No such file or directory"},
        {"folder",
         [](const std::string& name) {
             fs::remove(name);
             fs::create_directory(name);
         },
         "Not a regular file"},
        {"missing", [](const std::string& name) { fs::remove(name); }, ""},
    };
    for (const auto& f : faults) {
        // Both numbers are below the minimum, so each round fails; 0 or 4 fonts are loaded before
        // the broken one.
        for (const int broken : {1, 5}) {
            // A new folder for each round gives back the intact files that the previous fault
            // replaced.
            const TempDir folder{"resources"};
            for (int number = 1; number <= MIN_FONTS; ++number) {
                const std::string name = "font" + std::to_string(number) + ".fnt";
                folder.write(name, readHostFile(shippedPath("resource/") + name));
            }
            const std::string name = folder.hostName("font" + std::to_string(broken) + ".fnt");
            f.make(name);
            releaseFonts();
            res_manager.shutDown();
            res_manager.addProvider(new ResDirectory(folder.directory()));

            // A damaged font is read, and its reason logged; one that is there but cannot be opened ends the start.
            const std::string problem = name + ": " + f.reason;
            const std::string too_few = "Too few fonts available, need at least 7";
            ConsoleCapture capture;
            // A missing font merely ends the series, so it leads to the message about too few
            // fonts, with no file named.
            EXPECT_EQ(fileProblemOf<std::exception>(loadFonts), *f.reason == '\0' || f.is_damaged ? too_few : problem)
                << f.fault << ", font " << broken;
            ConsoleCapture::Lines lines{std::to_string(broken - 1) + " fonts loaded"};
            // The reason is printed when the font is read, ahead of the final count.
            if (f.is_damaged) {
                lines.insert(lines.begin(), problem);
            }
            EXPECT_EQ(capture.getLines(), lines) << f.fault << ", font " << broken;
        }
    }
}
