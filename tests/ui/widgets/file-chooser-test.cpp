/*
 * Plays file dialogs against a real temporary directory and checks which name comes out, which
 * entries are listed and where the trail of folders stands. The choose method opens the dialog,
 * runs a script in it and turns the result into a host name, empty if the dialog was cancelled.
 * Scripts reach the input line, the list and the trail through static helpers that look them up
 * from the root widget, so these work only while the dialog is on the screen. The last test shows
 * a chooser without the dialog around it, to check how it moves through its columns.
 */
#include "ui/widgets/file-chooser.h"

#include "io/host-name.h"
#include "support/base/temp-dir.h"
#include "support/ui/ui-test.h"
#include "ui/fonts.h"
#include "ui/widgets/crumb-trail.h"
#include "ui/widgets/file-chooser-dialog.h"
#include "ui/widgets/input-line.h"

#include <filesystem>

namespace {

class FileChooserTest : public UITest {
protected:
    FileChooserTest()
    {
        for (const char* name : {"beta.zvb", "Alpha.ZVB", "notes.txt", "Turns/old.zvb", "archive/deep/inner.zvb"}) {
            temp.write(name, "x");
        }
        // Links that lead nowhere cannot be chosen, and are not listed.
        std::filesystem::create_symlink("/unmounted/gone.zvb", temp.hostName("gone.zvb"));
        std::filesystem::create_symlink("loop.zvb", temp.hostName("loop.zvb"));
    }

    /// The host name of the file that the script chooses; empty for Cancel.
    std::string choose(const std::function<void()>& script, const char* pattern = "*.zvb")
    {
        const auto name = play([&] { return askFileName("Load Simulation", temp.directory(), pattern); }, script);
        return name ? toHostName(*name).c_str() : "";
    }

    // Alt-F moves to the input line. Text that is still there is not removed here, so a script has
    // to do that itself after a name was refused.
    void enter(const std::string& text)
    {
        press(km_Alt | 'f');
        type(text);
        press(key_Enter);
    }

    template <class Widget>
    static Widget& findWidget(int id)
    {
        // The cast is to a reference, so a widget of another type ends in an exception instead of
        // a null pointer.
        return dynamic_cast<Widget&>(*ui_root->findById(id));
    }

    static UIInputLine& input() { return findWidget<UIInputLine>(1000); }
    static UIFileChooser& list() { return findWidget<UIFileChooser>(1001); }
    static UIDirectoryCrumbTrail& trail()
    {
        // The trail is found by its place, next to the parent of the list. A change to the layout
        // of the dialog has to be followed here.
        return dynamic_cast<UIDirectoryCrumbTrail&>(*list().getParent()->getNext());
    }

    std::string readList() { return readArea(list().getExtent()); }
    std::string readTrail() { return readArea(trail().getExtent()); }
    static std::string currentItem() { return list().getItemText(list().getCurrent()).c_str(); }

    // The folder name matters: tests look for it at the end of the trail and click on it.
    TempDir temp{"games", TempPlace::short_name};
};

} // namespace

TEST_F(FileChooserTest, TypedNamesGiveFullPaths)
{
    // Absolute names are kept and others start from the shown directory. Files need not exist or
    // match the pattern, a folder followed by two dots cancels out, and the colon and the
    // backslash are ordinary characters in a name.
    const struct {
        std::string typed, chosen;
    } cases[] = {
        {temp.hostName("Turns/old.zvb"), temp.hostName("Turns/old.zvb")},
        {"/new.zvb", "/new.zvb"},
        {"nöt yet", temp.hostName("nöt yet")},
        {"archive/../Turns/new", temp.hostName("Turns/new")},
        {"c:odd\\", temp.hostName("c:odd\\")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choose([&] { enter(c.typed); }), c.chosen);
    }
    EXPECT_EQ(choose([&] { press(key_Escape); }), "");
}

TEST_F(FileChooserTest, TypedPatternsAndDirectories)
{
    const auto script = [&] {
        EXPECT_EQ(readList(), "[Up one level] archive Turns Alpha.ZVB beta.zvb notes.txt");
        enter("*.ZVB");
        // Case does not matter for the pattern or for the order. The pattern filters files but not
        // folders, which would otherwise be out of reach.
        EXPECT_EQ(readList(), "[Up one level] archive Turns Alpha.ZVB beta.zvb");
        EXPECT_EQ(input().getText(), "");
        EXPECT_TRUE(list().hasState(st_Focused));
        snapshot("file-chooser");

        // A name without a file part keeps the pattern.
        enter("");
        EXPECT_EQ(readList(), "[Up one level] archive Turns Alpha.ZVB beta.zvb");
        enter("Turns/");
        EXPECT_EQ(readList(), "[Up one level] old.zvb");
        EXPECT_TRUE(readTrail().ends_with("games Turns"));

        // The name of an existing folder opens it even without a slash at the end.
        enter("../archive");
        EXPECT_TRUE(readTrail().ends_with("games archive"));
        // Folder and pattern can be typed together. The cursor then rests on archive, the folder
        // just left.
        enter("../n*");
        EXPECT_EQ(readList(), "[Up one level] archive Turns notes.txt");
        EXPECT_EQ(currentItem(), "archive");
        press(key_End);
        press(key_Enter);
    };
    EXPECT_EQ(choose(script, "*"), temp.hostName("notes.txt"));
}

TEST_F(FileChooserTest, ClimbsToTheRootByKeys)
{
    choose([&] {
        press(key_Down, 2);
        press(key_Enter);
        EXPECT_EQ(readList(), "[Up one level] deep");
        press(key_Enter);
        EXPECT_EQ(currentItem(), "archive");

        // The trail counts [Places] and the root as well, so two items mean that the root is
        // reached. Going by the count keeps the test independent of where the temporary directory
        // lies.
        for (int level = trail().getNumItems(); level > 2; --level) {
            press(key_Backspace);
        }
        tick(60);
        EXPECT_EQ(readTrail(), "[Places] /");
        EXPECT_EQ(list().getItemText(0), "[Other Places]");
        // After the climb the cursor stands on the folder it came out of, which is the first part
        // of the path.
        EXPECT_TRUE(temp.hostName().starts_with("/" + currentItem() + "/"));
        snapshot("file-chooser-root");

        // The first press leads from the root to the places; the second finds nothing above them
        // and changes nothing.
        press(key_Backspace, 2);
        EXPECT_EQ(readTrail(), "[Places]");
        EXPECT_EQ(readList(), "/");
        press(key_Tab);
        // The places are no directory, so a relative name has nothing to start from. It is refused
        // and stays in the line.
        enter("relative");
        EXPECT_TRUE(shows("You cannot create files here."));
        press(key_Enter);
        EXPECT_EQ(input().getText(), "relative");
        // The refused name has to go before the next one is typed.
        press(km_Ctrl | 'y');
        enter(temp.hostName("Turns"));
        EXPECT_EQ(readList(), "[Up one level] old.zvb");
        press(key_Escape);
    });
}

TEST_F(FileChooserTest, ClimbsToTheRootByCrumbs)
{
    // Two such names make the trail wider than its widget. Its end stays visible, and its
    // beginning is cut off.
    const std::string wide(40, 'w');
    temp.makeFolder(wide + "/" + wide + "/last");
    choose([&] {
        enter(wide + "/" + wide + "/last");
        tick(100);
        EXPECT_TRUE(readTrail().ends_with("last"));
        EXPECT_FALSE(shows("[Places]"));
        enter(temp.hostName("archive/deep"));
        tick(100);

        click("games");
        // The cursor is on the folder that leads back to where the user was, here archive, and a
        // second click on the same crumb keeps it there.
        EXPECT_EQ(currentItem(), "archive");
        click("games");
        EXPECT_EQ(currentItem(), "archive");
        tick(100);
        click("/");
        EXPECT_EQ(toHostName(list().getDirectory()->getDirectoryName()), "/");
        click("[Places]");
        EXPECT_EQ(readList(), "/");
        doubleClick("/");
        EXPECT_EQ(currentItem(), "[Other Places]");
        EXPECT_TRUE(isUpToDate());
        click("Cancel");
    });
}

TEST_F(FileChooserTest, SurvivesFoldersThatCannotBeRead)
{
    const std::string chosen = choose([&] {
        // The folder vanishes after it was listed, so its entry can still be opened and the error
        // only shows then.
        temp.remove("Turns");
        doubleClick("Turns");
        EXPECT_EQ(getTitle(), "File Selection");
        EXPECT_TRUE(shows("Unable to read directory"));
        EXPECT_TRUE(shows(temp.hostName("Turns")));
        press(key_Enter);
        // A folder opened from the list is entered even though it cannot be read; the one entry
        // left leads out again.
        EXPECT_EQ(readList(), "[Up one level]");
        press(key_Enter);

        enter("missing/file");
        EXPECT_TRUE(shows("Unable to read directory"));
        press(key_Enter);
        // A typed name that fails leaves both the text and the shown folder alone, so it can be
        // corrected.
        EXPECT_EQ(input().getText(), "missing/file");
        EXPECT_EQ(readList(), "[Up one level] archive Alpha.ZVB beta.zvb");
        // The click has to replace the failed name in the input line, or OK would try that one
        // again.
        click("Alpha.ZVB");
        click("OK");
    });
    EXPECT_EQ(chosen, temp.hostName("Alpha.ZVB"));
}

TEST_F(FileChooserTest, DoubleClickOnEmptySpaceChoosesNothing)
{
    const std::string chosen = choose([&] {
        doubleClick(list().getExtent().getCenter());
        // If the first double click had closed the dialog, the next one would have nothing to act
        // on.
        ASSERT_TRUE(isRunning());
        doubleClick("Alpha.ZVB");
    });
    EXPECT_EQ(chosen, temp.hostName("Alpha.ZVB"));
}

TEST_F(FileChooserTest, MovesThroughColumns)
{
    // The 39 files and [Up one level] make 40 items, so item i shows the name i + 9. Three columns
    // of ten lines show 30 of them at a time.
    for (int i = 10; i < 49; ++i) {
        temp.write("many/" + std::to_string(i), "");
    }
    UIFileChooser chooser(0, temp.directory("many"), "*", 3, 10);
    showWindow(chooser, [&] {
        // Right and Left move by a column of 10 and the page keys by 30, stopping at the ends:
        // from 10, PageDown would reach 40 and stops at 39. The top then becomes 10, the smallest
        // value that shows item 39.
        const struct {
            int key, current, top;
        } steps[] = {{key_WheelDown, 1, 0}, {key_Right, 11, 0}, {key_Up, 10, 0},   {key_PageDown, 39, 10},
                     {key_Left, 29, 10},    {key_PageUp, 0, 0}, {key_End, 39, 10}, {key_Home, 0, 0}};
        for (const auto& step : steps) {
            press(step.key);
            EXPECT_EQ(chooser.getCurrent(), step.current) << step.key;
            EXPECT_EQ(chooser.getTop(), step.top) << step.key;
        }

        const GfxRect area = chooser.getExtent();
        click(GfxPoint(area.getRight() - 1, area.y + 2 * font_line_height[font_Normal]));
        // Third column, third line: 2 * 10 + 2 = 22, which is the file named 31.
        EXPECT_EQ(chooser.getCurrent(), 22);
        EXPECT_EQ(findText("31")->pixel, standard_palette_pixels[color_White]);

        // Just below the last line, a click scrolls by one item; just above the first line, it
        // scrolls back.
        click(GfxPoint(area.getRight() - 1, area.getBottom()));
        EXPECT_EQ(chooser.getTop(), 1);
        click(GfxPoint(area.x, area.y - 1));
        EXPECT_EQ(chooser.getTop(), 0);
    });
}
