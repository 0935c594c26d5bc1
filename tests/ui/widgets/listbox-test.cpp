/*
 * Tests the list box, its use in dialogs and menus, and its scroll bar, by comparing current item,
 * first visible item, signals and pixels after simulated input. Most tests use a list whose items
 * come from a pattern string and which records clicks and draw requests. The fixture puts a list
 * into a dialog with a scroll bar and a second widget for the focus, and runs a script while that
 * dialog is open. Within a script the steps build on each other, so their order matters.
 */
#include "gfx/text.h"
#include "support/base/internal-error.h"
#include "support/gfx/canvases.h"
#include "support/ui/ui-test.h"
#include "tolvek/format.h"
#include "ui/dialog.h"
#include "ui/fonts.h"
#include "ui/widgets/button.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/scrollbar.h"
#include "ui/widgets/standard-listbox.h"
#include "util/string-table.h"
#include "util/string-utils.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Expected heights are multiples of this value, so the tests hold for another font size as well.
int getLineHeight()
{
    return font_line_height[font_Normal];
}

/// Has an item for each character of the pattern; '#' is a heading. It notes what it is told and asked to draw.
class PatternList : public UIListbox {
public:
    // The base class is built first and takes its size from the parameter, not from the member of
    // the same name, which does not exist yet at that point.
    explicit PatternList(const std::string& pattern, int lines = 5, int header = 0)
        : UIListbox(7, lines, 120, static_cast<int>(pattern.size())), pattern(pattern)
    {
        header_height = header;
        sig_change.add([this] { ++changes; });
        sig_menu.add([this] { ++menus; });
        sig_double_click.add([this] { ++double_clicks; });
    }

    // at() throws for an index outside the pattern, so a list that asks about an item it does not
    // have is noticed.
    bool isAccessible(int index) const override { return pattern.at(index) != '#'; }
    void onItemClick(int index, int x) override { clicks.emplace_back(index, x); }

    void drawItems(GfxCanvas& canvas, int from, int to) override
    {
        drawn.emplace_back(from, to);
        GfxContext ctx(canvas);
        for (int line = from; line < to; ++line) {
            // Also called for lines behind the last item, since their background has to be
            // painted; just the text is left out there.
            const GfxRect rect = prepareItem(ctx, look, line);
            if (top + line < size) {
                outTextFitted(ctx, rect.x + 5, rect.y, rect.w - 5, "Item " + intToString(top + line));
            }
        }
    }

    GfxRect getLine(int line) const
    {
        return {extent.x, extent.y + header_height + line * item_height, extent.w, item_height};
    }

    /// A point in that line that no text reaches.
    GfxPoint at(int line) const { return getLine(line).getPosition() + GfxPoint(100, 3); }

    // Current item and first visible item as a pair, so that a test can check both at once.
    std::pair<int, int> getPlace() const { return {current, top}; }

    std::string pattern;
    UIListLook look = look_Menu;
    // These grow until a test clears them; drawn already holds the requests from opening the
    // window when a script starts.
    Pairs drawn, clicks;
    int changes = 0, menus = 0, double_clicks = 0;
};

// A pattern without headings, in which each item can be current.
std::string plain(int count)
{
    return std::string(count, '.');
}

/// The keys are 10, 20, 30...
StringList makeList(std::initializer_list<const char*> texts)
{
    StringList list;
    for (const char* text : texts) {
        list.add(10 * (list.size() + 1), text);
    }
    return list;
}

class ListTest : public UITest {
protected:
    /// Shows the list in a dialog, with a scroll bar, and a button that can take the focus.
    void show(UIListbox& list, const std::function<void()>& script)
    {
        list.setSkin(getDefaultSkin());
        UIDialog dialog("List");
        dialog.add(wrapWithScrollbar(dialog.holder, list));
        // The wrapper puts the scroll bar right behind the list among its siblings; this is the
        // way to reach it. Like the button it goes away with the dialog, so both pointers may be
        // used only while the script runs.
        bar = list.getNext();
        button = &dialog.getContent().addNew<UIButton>("Other", 0, 0);
        showWindow(dialog, script);
    }

    // The color is an index into the standard palette. Each call takes a new picture of the
    // screen, so it sees the effect of the step before.
    bool hasColor(GfxPoint point, uint32_t color)
    {
        return capture()->getPixel(point) == standard_palette_pixels[color];
    }

    GfxPoint upArrow() const { return bar->getExtent().getPosition() + GfxPoint(10, 10); }
    // As far from the lower edge of the bar as upArrow() is from the upper one, 10 pixels.
    GfxPoint downArrow() const { return upArrow() + GfxPoint(0, bar->getExtent().h - 20); }

    UIBaseWidget* bar = nullptr;
    UIButton* button = nullptr;
};

using MenuTest = ListTest;
using ScrollbarTest = ListTest;

} // namespace

TEST_F(ListTest, SetCurrentFindsAnAccessibleItem)
{
    // The position is first brought into the list, then the search goes in the direction of corr
    // and, if that finds nothing, the other way. In "#######." from 3 with -1 there are just
    // headings down to 0, so it turns and finds 7. Without an accessible item the result is 0.
    const struct {
        const char* pattern;
        int pos, corr, expected;
    } cases[] = {
        {"....", 99, +1, 3},   {"....", -5, -1, 0},    {"#...", 0, -1, 1},     {"..##", 3, +1, 1},
        {".#..", 1, +1, 2},    {"..#.", 2, -1, 1},     {"", 3, +1, 0},         {"#", 0, +1, 0},
        {"#######", 3, +1, 0}, {"#######.", 3, -1, 7}, {"#.######", 4, +1, 1},
    };
    for (const auto& c : cases) {
        PatternList list(c.pattern);
        list.setCurrent(c.pos, c.corr);
        EXPECT_EQ(list.getCurrent(), c.expected) << c.pattern << " from " << c.pos;
        EXPECT_EQ(list.changes, 0) << "it is not on the screen";
    }
}

TEST_F(ListTest, SetCurrentNeedsADirection)
{
    PatternList list("...");
    EXPECT_INTERNAL_ERROR(list.setCurrent(1, 0), "corr");
}

TEST_F(ListTest, Heights)
{
    // Upper bound for a list with -1 lines, which otherwise takes a line for each item: what fits
    // into 480 pixels, less ten lines.
    const int most = 480 / getLineHeight() - 10;
    const struct {
        // The preferred height is never below one line, and with -1 not below three. The minimum
        // is the preferred height but at most three lines: 8 lines give 3, 2 lines give 2.
        int lines, items, min, pref;
    } cases[] = {{0, 9, 1, 1}, {2, 9, 2, 2}, {8, 9, 3, 8}, {-1, 1, 3, 3}, {-1, 9, 3, 9}, {-1, 500, 3, most}};
    for (const auto& c : cases) {
        const UILayoutInfo expected{li_GrowH | li_GrowV, 120, c.min * getLineHeight(), 120, c.pref * getLineHeight()};
        EXPECT_EQ(PatternList(plain(c.items), c.lines).measure(), expected) << c.lines << " for " << c.items;
    }
    EXPECT_EQ(PatternList("...", 2, 7).measure().pref_height, 2 * getLineHeight() + 7);

    openScreen(320, 100, 32);
    // On a screen of 100 pixels the lower bound of three lines wins, although there are 50 items.
    EXPECT_EQ(PatternList(plain(50), -1).measure().pref_height, 3 * getLineHeight());
}

TEST_F(ListTest, ResizingCentresTheCurrentItem)
{
    PatternList list(plain(30));
    list.setCurrent(20, +1);
    const struct {
        int height, visible, top;
    } cases[] = {
        {6 * getLineHeight() + 3, 6, 17}, {25 * getLineHeight(), 25, 5}, {40 * getLineHeight(), 40, 0}, {2, 1, 20}};
    for (const auto& c : cases) {
        list.setSize(100, c.height);
        EXPECT_EQ(list.getVisible(), c.visible);
        EXPECT_EQ(list.getTop(), c.top);
    }
    // One signal for each new size; setCurrent() before that adds none.
    EXPECT_EQ(list.changes, 4);
}

TEST_F(ListTest, Keys)
{
    PatternList list("#.....#.............#");
    show(list, [&] {
        // A page key moves by exactly a page of 5 where that lands on an item; only a heading or an end corrects it.
        const struct {
            int key, current, top;
        } steps[] = {
            {key_Home, 1, 0},           {key_Up, 1, 0},        {key_PageDown, 5, 1},   {key_Down, 7, 3},
            {key_WheelDown, 8, 4},      {key_PageDown, 13, 9}, {key_PageDown, 18, 14}, {key_PageDown, 19, 15},
            {key_End, 19, 15},          {key_Down, 19, 15},    {key_PageUp, 14, 14},   {key_WheelUp, 13, 13},
            {key_Up | km_Ctrl, 13, 13}, {key_PageUp, 8, 8},    {key_PageUp, 3, 3},     {key_PageUp, 1, 0},
            {key_Home, 1, 0},
        };
        // Each row starts where the previous one ended. From 1, PageDown hits the heading at 6 and
        // settles on 5; Down then skips that heading to 7. The view moves just far enough: with 5
        // lines, current 7 needs top 3. On the first item the view goes up to 0, so the heading
        // above it stays visible. Up with Ctrl is ignored.
        for (const auto& step : steps) {
            press(step.key);
            EXPECT_EQ(list.getPlace(), std::pair(step.current, step.top)) << step.key;
            EXPECT_TRUE(isUpToDate()) << step.key;
        }

        // The state blocks the plain page key, but with Shift it still moves by a page. '#' does
        // nothing until the menu keys are enabled.
        list.setState(lb_NoPageKeys, true);
        press(key_PageDown);
        press('#');
        EXPECT_EQ(list.getCurrent(), 1);
        EXPECT_EQ(list.menus, 0);
        press(key_PageDown | km_Shift);
        EXPECT_EQ(list.getCurrent(), 5);

        list.setState(lb_MenuKeys, true);
        type("#\\");
        press(key_Menu);
        EXPECT_EQ(list.menus, 3);

        // Two reasons to ignore input: first the list has no focus, then it has the focus but is
        // disabled, which stops clicks too.
        button->requestFocus();
        press(key_Down);
        list.requestFocus();
        list.setState(st_Disabled, true);
        press(key_Down);
        click(list.at(1));
        EXPECT_EQ(list.getCurrent(), 5);
    });
}

TEST_F(ListTest, HomeAndEndGoToTheFirstAndLastItemThatCanBeCurrent)
{
    const struct {
        const char* pattern;
        int key, current;
    } cases[] = {
        {"#.......", key_End, 7},
        {"#......#", key_End, 6},
        {".......#", key_Home, 0},
        {"#......#", key_Home, 1},
    };
    for (const auto& c : cases) {
        PatternList list(c.pattern);
        // Starts in the middle, so that both Home and End have to move the current item.
        list.setCurrent(3, +1);
        show(list, [&] { press(c.key); });
        EXPECT_EQ(list.getCurrent(), c.current) << c.pattern << " " << c.key;
    }
}

TEST_F(ListTest, DrawsOnlyWhatHasChanged)
{
    PatternList list(".#.......");
    show(list, [&] {
        // Drops what opening the window has drawn and signalled, so that the records show the key
        // press alone.
        list.drawn.clear();
        list.changes = 0;
        press(key_Down);
        // Down skips the heading and goes from 0 to 2. Old and new line are drawn in one request
        // that spans the heading between them.
        EXPECT_EQ(std::exchange(list.drawn, {}), (Pairs{{0, 3}}));
        button->requestFocus();
        // Losing the focus changes the look of the current line and of no other.
        EXPECT_EQ(std::exchange(list.drawn, {}), (Pairs{{2, 3}}));
        list.setCurrent(2, +1);
        // The one change is from the key press; setting the item that is already current adds
        // none.
        EXPECT_EQ(list.changes, 1);
        EXPECT_TRUE(isUpToDate());
    });
}

TEST_F(ListTest, APartialLineIsClipped)
{
    PatternList list(plain(9));
    // Four pixels more than five lines: the sixth line has to be drawn, but must not go past the
    // list's lower edge.
    list.setSize(120, 5 * getLineHeight() + 4);
    const MemoryScreen canvas(120, 200);
    list.draw(*canvas);
    EXPECT_EQ(list.drawn, (Pairs{{0, 6}}));
    // Counts along the last column of the list, over the full height of the canvas. More
    // background pixels than the list is high would mean that the sixth line was not clipped.
    EXPECT_EQ(countPixels(*canvas, GfxRect(119, 0, 1, 200), standard_palette_pixels[color_LightGray]),
              list.getExtent().h);
}

TEST_F(ListTest, Looks)
{
    enum State { FOCUSED, UNFOCUSED, DISABLED };
    const struct {
        UIListLook look;
        State state;
        uint32_t background, text;
    } cases[] = {
        {look_Skin, FOCUSED, color_Black, color_White},         {look_Skin, UNFOCUSED, color_LightGray, color_Black},
        {look_Skin, DISABLED, color_LightGray, color_DarkGray}, {look_Menu, FOCUSED, color_Black, color_White},
        {look_Menu, UNFOCUSED, color_LightGray, color_White},   {look_Menu, DISABLED, color_LightGray, color_DarkGray},
        {look_Unmarked, FOCUSED, color_LightGray, color_Black}, {look_Unmarked, DISABLED, color_LightGray, color_Black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "look " << c.look << ", state " << c.state);
        PatternList list(".#");
        list.look = c.look;
        list.setState(st_Disabled, c.state == DISABLED);
        show(list, [&] {
            if (c.state != FOCUSED) {
                // Also done for the disabled list, so that the button holds the focus in both
                // cases.
                button->requestFocus();
            }
            EXPECT_TRUE(hasColor(list.at(0), c.background));
            EXPECT_EQ(findText("Item 0").value().pixel, standard_palette_pixels[c.text]);
            // The heading has the same text color in all looks and states.
            EXPECT_EQ(findText("Item 1").value().pixel, standard_palette_pixels[color_DarkGray]);
            // Without the focus, look_Skin marks the current item by a frame: the corner is black
            // while the point inside the line is light gray.
            const bool outlined = c.look == look_Skin && c.state == UNFOCUSED;
            EXPECT_TRUE(hasColor(list.getExtent().getPosition(), outlined ? color_Black : c.background));
        });
    }
}

TEST_F(ListTest, LinesBehindTheLastItemAreOnlyBackground)
{
    for (const UIListLook look : {look_Skin, look_Menu}) {
        for (const char* pattern : {"", ".."}) {
            for (const bool focused : {true, false}) {
                const simple_string what =
                    strFormat("look %d, items \"%s\", %s", int(look), pattern, focused ? "focused" : "unfocused");
                PatternList list(pattern);
                list.look = look;
                show(list, [&] {
                    // Makes the last item current, so its highlight is right above the empty lines
                    // and would show if it spilled over.
                    press(key_End);
                    if (!focused) {
                        button->requestFocus();
                    }
                    // An empty list reports item 0 as current, but has no line that could be
                    // highlighted.
                    if (list.getSize() > 0) {
                        EXPECT_EQ(hasColor(list.at(list.getCurrent()), color_Black), focused) << what;
                    }
                    EXPECT_EQ(list.getVisible(), 5) << what;
                    const Ptr<GfxPixmap> screen = capture();
                    for (int line = list.getSize(); line < list.getVisible(); ++line) {
                        const GfxRect rect = list.getLine(line);
                        EXPECT_EQ(countPixels(*screen, rect, standard_palette_pixels[color_LightGray]), rect.w * rect.h)
                            << what << ", line " << line;
                    }
                });
            }
        }
    }
}

TEST_F(ListTest, Clicks)
{
    PatternList list("..#.", 6, 2 * getLineHeight());
    show(list, [&] {
        // Takes the focus away first, to show that one click both focuses the list and selects the
        // item.
        button->requestFocus();
        click(list.at(1));
        EXPECT_TRUE(list.hasState(st_Focused));
        click(list.at(2));
        EXPECT_EQ(list.getCurrent(), 1);

        // Neither the room below the last item nor the header holds an item.
        click(list.at(5));
        EXPECT_EQ(list.getCurrent(), 3);
        // Pressed on an item but released in the header, which makes no click. So the record still
        // holds nothing but the first one, on item 1 at x = 100.
        mouseDown(list.at(0));
        mouseUp(list.at(-2));
        EXPECT_EQ(list.clicks, (Pairs{{1, 100}}));

        doubleClick(list.at(3));
        EXPECT_EQ(list.getCurrent(), 3);
        EXPECT_EQ(list.double_clicks, 1);
    });
}

TEST_F(ListTest, DraggingPastAnEdgeScrolls)
{
    PatternList list(plain(20));
    show(list, [&] {
        mouseDown(list.at(1));
        moveMouse(list.at(3));
        EXPECT_EQ(list.getPlace(), std::pair(3, 0));
        // at() is 3 pixels into its line, so this is 1 pixel below the last visible line. The two
        // moves differ in x, and each scrolls by one line: from 3 to 5, then to 6.
        moveMouse(list.at(5) - GfxPoint(0, 2));
        moveMouse(list.at(5) - GfxPoint(1, 2));
        EXPECT_EQ(list.getPlace(), std::pair(6, 2));
        // 8 pixels above the list still scrolls by a line and selects the first visible item; the
        // next move, to 9 pixels above, has no effect.
        moveMouse(list.at(0) - GfxPoint(0, 11));
        EXPECT_EQ(list.getPlace(), std::pair(1, 1));
        moveMouse(list.at(0) - GfxPoint(0, 12));
        EXPECT_EQ(list.getPlace(), std::pair(1, 1));
    });
}

TEST_F(ListTest, TypeAhead)
{
    const StringList texts = makeList({"Alpha", "beta", "", "Bravo", "charlie"});
    UIStandardListbox list(texts);
    show(list, [&] {
        // The search starts behind the current item, wraps around and ignores case: 'b' finds
        // beta, then Bravo, then beta again. Without a match, or with Alt, the item stays.
        const std::pair<int, int> steps[] = {{'b', 20}, {'b', 40}, {'B', 20}, {'x', 20}, {km_Alt | 'c', 20}, {'A', 10}};
        for (const auto& [key, expected] : steps) {
            press(key);
            EXPECT_EQ(list.getCurrentKey(), expected) << key;
        }
        button->requestFocus();
        press('c');
        // An unknown key leaves the current item as it was.
        list.setCurrentKey(99);
        EXPECT_EQ(list.getCurrentKey(), 10);
    });
}

TEST_F(ListTest, Dialog)
{
    const StringList texts = makeList({"One", "Two", "Three", "Four", "Five", "Six", "Seven"});
    UIStandardListbox list(0, 5, 150, texts);
    int key = 70;
    const auto choose = [&] { return list.chooseInDialog("Number", key); };

    EXPECT_FALSE(play(choose, [&] {
        // The last item is visible at once although the dialog has 5 lines for 7 items, as the
        // list opens at the item of the given key.
        EXPECT_TRUE(shows("Seven"));
        EXPECT_TRUE(shows("↓"));
        snapshot("list-dialog");
        press(key_Home);
        press(key_Escape);
    }));
    EXPECT_EQ(key, 70);
    EXPECT_TRUE(play(choose, [&] {
        click("Five");
        click("OK");
    }));
    EXPECT_EQ(key, 50);

    const StringList none;
    // Without items there is nothing to scroll, so no arrow appears. Enter closes the dialog, but
    // cannot choose anything: the result is false and the key keeps its value.
    EXPECT_FALSE(play([&] { return UIStandardListbox(none).chooseInDialog("Nothing", key); },
                      [&] {
                          EXPECT_FALSE(findText("↓"));
                          type("a");
                          press(key_Down);
                          press(key_Enter);
                      }));
    EXPECT_EQ(key, 50);
}

TEST_F(MenuTest, UnrollsWithinTheScreen)
{
    // A menu has 20 lines at most and no more than it has items. Where it starts low on the screen
    // it shrinks to the room below, as with the 11 lines that end at 476; at 470 it moves up
    // instead and shows 8.
    const struct {
        int items, y, lines;
    } cases[] = {{50, 0, 20}, {50, 470, 8}, {3, 470, 3}, {50, 476 - 11 * getLineHeight(), 11}};
    for (const auto& c : cases) {
        const Ptr<GfxPixmap> before = capture();
        PatternList list(plain(c.items));
        EXPECT_FALSE(play([&] { return list.doMenu(630, c.y); },
                          [&] {
                              // The menu opens with one line and gains one per tick, so 25 more
                              // ticks are enough for the longest.
                              EXPECT_EQ(list.getVisible(), 1);
                              tick();
                              EXPECT_EQ(list.getVisible(), 2);
                              tick(25);
                              EXPECT_EQ(list.getVisible(), c.lines);
                              EXPECT_TRUE(ui_root->getExtent().contains(list.getParent()->getExtent()));
                              EXPECT_TRUE(isUpToDate());
                              press(key_Escape);
                          }));
        // Closing must bring back every pixel that the menu had covered.
        EXPECT_TRUE(haveSamePixels(*capture(), *before));
    }
}

TEST_F(MenuTest, AtAButton)
{
    const StringList texts = makeList({"Red", "Green", "Blue"});
    PatternList list(plain(5));
    int key = 20;
    show(list, [&] {
        button->sig_fire.add([&] { UIStandardListbox(texts).chooseInMenu(*button, key); });
        const auto open = [&] {
            // Needs the ticks because the three items unroll one by one, and a later step looks
            // for them on the screen.
            click(*button);
            tick(3);
            EXPECT_TRUE(button->hasState(bs_Highlighted));
        };

        open();
        EXPECT_EQ(ui_root->getFirstChild()->getExtent().y, button->getExtent().getBottom());
        snapshot("menu");
        press(key_Down);
        press(key_Enter);
        EXPECT_EQ(key, 30);

        open();
        click("Red");
        EXPECT_EQ(key, 10);

        open();
        // Pointing at an item makes it current without a click: from Green the wheel goes on to
        // Blue. From Red, the current key, it would reach just Green.
        moveMouse(locate("Green"));
        press(key_WheelDown);
        press(key_Enter);
        EXPECT_EQ(key, 30);

        open();
        moveMouse(locate("Green"));
        // Outside the menu: this closes it without a choice, so the key stays at 30 even though
        // Green was current.
        click(list.at(2));
        EXPECT_EQ(key, 30);
        EXPECT_EQ(list.getCurrent(), 2) << "the click that closes the menu goes on";
        EXPECT_FALSE(button->hasState(bs_Highlighted));
    });
}

TEST_F(MenuTest, TheEndOfADoubleClickIsNoPress)
{
    PatternList list(plain(5));
    // The point (5, 5) is outside the menu, where a press would close it. The event passes y in
    // key and the buttons in unicode.
    UIEvent release{.type = ev_Mouse, .info = ma_Release, .x = 5, .key = 5, .unicode = mb_DoubleClick};
    EXPECT_TRUE(play([&] { return list.doMenu(100, 100); },
                     [&] {
                         postEvent(release);
                         tick(5);
                         mouseDown(list.at(2));
                         release.x = list.at(2).x;
                         release.key = list.at(2).y;
                         // Now the same kind of release follows a real press on an item, and this
                         // chooses item 2.
                         postEvent(release);
                         tick();
                     }));
    EXPECT_EQ(list.getCurrent(), 2);
}

TEST_F(MenuTest, AListsMenuOpensAtTheRightClick)
{
    PatternList list(plain(9));
    const auto askPosition = [&] {
        // The command fills this array with x and y through the info pointer.
        int point[2] = {};
        EXPECT_TRUE(list.handleCommand({.code = cm_GetPopupPosition, .infop = point}, list));
        return GfxPoint(point[0], point[1]);
    };
    show(list, [&] {
        click(list.at(3), mb_Right);
        // The right click selects the item before the menu opens, so the menu belongs to what was
        // clicked.
        EXPECT_EQ(list.getCurrent(), 3);
        EXPECT_EQ(list.menus, 1);
        EXPECT_EQ(askPosition(), list.at(3));
    });
    list.setExtent(GfxRect(20, 30, 100, 80));
    // After the list has moved, the old click no longer counts: the answer is derived from the new
    // area, 10 pixels from its left and 40 from its upper edge.
    EXPECT_EQ(askPosition(), GfxPoint(30, 70));
}

TEST_F(ScrollbarTest, Arrows)
{
    PatternList list(plain(12));
    show(list, [&] {
        button->requestFocus();
        // A held arrow scrolls by one line per tick and gives the focus to the list, not to the
        // bar.
        mouseDown(downArrow());
        tick(3);
        EXPECT_EQ(list.getTop(), 3);
        EXPECT_TRUE(list.hasState(st_Focused));
        mouseUp(downArrow());
        tick(3);
        EXPECT_EQ(list.getTop(), 3);

        mouseDown(downArrow());
        tick(20);
        // The last possible first line: 12 items less the 5 visible ones.
        EXPECT_EQ(list.getTop(), 7);
        mouseUp(downArrow());

        mouseDown(upArrow());
        tick();
        // While the button is held outside the arrow, scrolling pauses: the one tick before took 7
        // to 6, the next three change nothing.
        moveMouse({0, 0});
        tick(3);
        mouseUp({0, 0});
        EXPECT_EQ(list.getTop(), 6);

        doubleClick(upArrow());
        tick(3);
        EXPECT_EQ(list.getTop(), 4) << "a line for each click, and the arrow does not stick";

        click(*bar);
        tick();
        EXPECT_EQ(list.getTop(), 4);
        EXPECT_TRUE(isUpToDate());
    });
}

TEST_F(ScrollbarTest, Thumb)
{
    PatternList list(plain(20), 10);
    // Points on the track between the arrows, which take 20 pixels each. It reads bar when called,
    // so it also fits the second list, which gets a new bar.
    const auto at = [&](int quarter) { return upArrow() + GfxPoint(0, 10 + (bar->getExtent().h - 40) * quarter / 4); };
    show(list, [&] {
        // Half of the items are visible, so the thumb fills half of the track. At the top it
        // covers the first quarter point, after End the third, and the two colors change places.
        EXPECT_TRUE(hasColor(at(1), 65));
        EXPECT_TRUE(hasColor(at(3), 67));
        press(key_End);
        EXPECT_TRUE(hasColor(at(1), 67));
        EXPECT_TRUE(hasColor(at(3), 65));
    });

    PatternList short_list(plain(10), 10);
    // All 10 items fit, so there is nothing to scroll and the middle of the track has a third
    // color.
    show(short_list, [&] { EXPECT_TRUE(hasColor(at(2), 69)); });
}
