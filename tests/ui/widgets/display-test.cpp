/*
 * Covers the widgets that show something without being operated, such as labels, pictures, frames
 * and panels, along with the console view, which also scrolls. Layout is compared with sizes
 * worked out by hand, and drawing by reading text back from the screen or counting pixels of one
 * palette colour. Plain one-coloured pictures serve as test images, so the count of a colour tells
 * how much of a picture is visible. The console fixture writes numbered lines to a log and reads
 * back which of them its view of four lines shows.
 */
#include "gfx/draw.h"
#include "support/gfx/canvases.h"
#include "support/ui/ui-test.h"
#include "ui/dialog.h"
#include "ui/widgets/aligned-widget.h"
#include "ui/widgets/console-view.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/image-panel.h"
#include "ui/widgets/image-widget.h"
#include "ui/widgets/key-text.h"
#include "ui/widgets/static-text.h"
#include "util/console.h"
#include "util/string-utils.h"

namespace {

using StaticTextTest = UITest;
using ContainerTest = UITest;
using PictureTest = UITest;

// Takes an index into the standard palette and not a pixel value; the tests count pixels through
// the same table.
Ptr<GfxPixmap> makePlainPicture(int width, int height, uint32_t color)
{
    const Ptr<GfxPixmap> picture = makeCanvas(width, height);
    drawSolidBar(*picture, GfxRect(*picture), standard_palette_pixels[color]);
    return picture;
}

class ConsoleViewTest : public UITest {
protected:
    ConsoleViewTest() { dialog.add(view); }

    void addLines(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Numbers go on from the current length of the log, so a second call continues where
            // the first one stopped.
            log.addLine(lvl_Info, "L" + intToString(log.getNumLines()));
        }
    }

    std::string read() { return readArea(view.getExtent()); }

    Console log;
    UIDialog dialog{"Console"};
    // Built on the log, which is declared above it for that reason, and four lines high.
    WConsoleViewWithHandler view{log, 4};
};

} // namespace

TEST(KeyText, KeyIsTheFirstVisibleAsciiCharacter)
{
    // Letters give their lower case. Only the first character counts: a leading space is not
    // skipped, so the N in the fourth label is not found, and a character outside visible ASCII
    // gives 0.
    const std::pair<const char*, int> cases[] = {{"Yes", 'y'}, {"1st", '1'}, {"~", '~'}, {" No", 0},
                                                 {"", 0},      {"\x7F", 0},  {"Öl", 0}};
    for (const auto& [text, key] : cases) {
        EXPECT_EQ(UIKeyText(text).key, key) << text;
    }
}

TEST(AlignAxis, GivesWayInOrder)
{
    // The size should be 60 but at least 20, with a margin of 10. At 100, right alignment starts
    // at 100 - 10 - 60 = 30. At 70 the size shrinks to 50 and the margin stays. At 30 the size
    // stops at 20 and the margin falls to 5. At 10 the margin is gone, and the size gives way too.
    const struct {
        int available;
        GfxAlignment alignment;
        UISpan expected;
    } cases[] = {
        {100, align_Left, {10, 60}}, {100, align_Center, {20, 60}}, {100, align_Right, {30, 60}},
        {70, align_Right, {10, 50}}, {30, align_Right, {5, 20}},    {10, align_Right, {0, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(alignAxis(c.available, 20, 60, c.alignment, 10), c.expected) << c.available;
    }
}

TEST_F(StaticTextTest, StylesAndAlignment)
{
    UIDialog dialog("Labels");
    const UIBuilder content = dialog.getContent();
    // The longest label sets the width of the dialog, which leaves the shorter ones room to be
    // aligned in.
    UIStaticText& wide = content.addNew<UIStaticText>("A label that sets the width");
    content.addNew<UIStaticText>("centre", style_Normal, align_Center);
    const UIStaticText& right = content.addNew<UIStaticText>("right", style_BigWhite, align_Right);
    EXPECT_EQ(dialog.getFocusedChild(), nullptr);

    showWindow(dialog, [&] {
        const GfxRect& area = right.getExtent();
        EXPECT_NEAR(locate("centre").x, area.getCenter().x, 1);
        EXPECT_EQ(findText("centre").value().area.h, font_line_height[font_Normal]);
        EXPECT_EQ(findText("right").value().area.getRight(), area.getRight());
        EXPECT_EQ(findText("right").value().pixel, standard_palette_pixels[color_White]);

        wide.setText("A label that sets the width and overflows");
        // The widget keeps its extent while the window is open, so the part of the new text that
        // does not fit is cut off.
        EXPECT_EQ(readArea(wide.getExtent()), "A label that sets the width");
        wide.setText("Short");
        EXPECT_TRUE(isUpToDate());
    });
}

TEST_F(StaticTextTest, Multiline)
{
    // One pixel too narrow for the second line, which is therefore broken at its space. Together
    // with the explicit line break that makes three lines.
    const int width = font_table[font_Normal]->getTextWidth("three four") - 1;
    UIDialog dialog("Text");
    UIMultilineStatic& text = dialog.getContent().addNew<UIMultilineStatic>(font_Normal, "one\nthree four", width);
    const int height = 3 * font_line_height[font_Normal];
    EXPECT_EQ(text.measure(), (UILayoutInfo{0, width, height, width, height}));

    showWindow(dialog, [&] {
        text.setText("one\nthree four");
        // Setting the same text again must not cause a redraw.
        EXPECT_FALSE(text.hasState(st_Dirty));
        text.setText("five");
        EXPECT_EQ(readArea(text.getExtent()), "five");
        EXPECT_TRUE(isUpToDate());
        EXPECT_EQ(text.measure().pref_height, font_line_height[font_Normal]);
    });
}

TEST_F(ContainerTest, PadsAddUp)
{
    ObjectHolder holder;
    UIImageWidget child(100, 50);
    // The frame adds one pixel on each side and the padding 3 or 4, so 100 becomes 100 + 2 + 6 =
    // 108 and 50 becomes 50 + 2 + 8 = 60.
    UIAlignedWidget aligned(wrapInFrame(holder, child), align_Right, align_Middle, 3, 4);
    EXPECT_EQ(aligned.measure(), (UILayoutInfo{0, 108, 60, 108, 60}));

    aligned.setExtent(GfxRect(10, 20, 200, 100));
    // Right: 10 + 200 - 3 - 102 = 105 for the frame, one more for the child. Middle: 20 + (100 -
    // 52) / 2 = 44, and again one more.
    EXPECT_EQ(child.getExtent(), GfxRect(106, 45, 100, 50));

    // The holder owns the frame, so clearing it leaves the aligned widget without a child; it then
    // asks for no space.
    holder.clear();
    EXPECT_TRUE(aligned.measure().isIgnored());
}

TEST_F(ContainerTest, PanelKeepsABandForItsTitle)
{
    for (const char* title : {"", "Title"}) {
        WImagePanel panel(title, {});
        UIImageWidget child(100, 50);
        panel.add(child);
        panel.pack();
        // A title adds its line height and 5 pixels above the child; an empty one adds nothing,
        // not even the gap.
        const int band = *title ? font_line_height[font_Big] + 5 : 0;
        EXPECT_EQ(panel.getExtent(), GfxRect(0, 0, 110, 60 + band));
        EXPECT_EQ(child.getExtent(), GfxRect(5, 5 + band, 100, 50));
    }
}

TEST_F(PictureTest, PanelShowsThroughItsChildrenAndFillsTheRest)
{
    WImagePanel panel("", makePlainPicture(40, 15, color_Red));
    UIStaticText label("This is wider than the picture");
    panel.add(label);
    panel.setExtent(GfxRect(30, 20, 400, 60));

    const Ptr<GfxPixmap> canvas = makePlainPicture(500, 100, color_Green);
    panel.draw(*canvas);
    label.setText("");
    // Draws the label alone, on top of the finished panel. It has to show the panel behind it: 40
    // * 15 red pixels of the picture at the top left, and black in the rest of the 400 by 60 area.
    label.draw(*canvas);
    EXPECT_EQ(countPixels(*canvas, GfxRect(30, 20, 40, 15), standard_palette_pixels[color_Red]), 40 * 15);
    EXPECT_EQ(countPixels(*canvas, GfxRect(*canvas), standard_palette_pixels[color_Black]), 400 * 60 - 40 * 15);
}

TEST_F(PictureTest, ImageIsCentredAndCutByTheFrame)
{
    UIImageWidget widget(12, 8);
    showWindow(widget, [&] {
        const GfxRect& area = widget.getExtent();
        const auto countRed = [&](const GfxRect& rect) {
            return countPixels(*capture(), rect, standard_palette_pixels[color_Red]);
        };
        widget.setImage(makePlainPicture(50, 50, color_Red));
        // The frame leaves 10 by 6 of the 12 by 8 pixels. Counting over the whole root also
        // catches red that spills out of the widget.
        EXPECT_EQ(countRed(ui_root->getExtent()), 10 * 6);
        widget.setImage(makePlainPicture(4, 2, color_Red));
        EXPECT_EQ(countRed(area), 8);
        // Centred at (12 - 4) / 2 = 4 and (8 - 2) / 2 = 3. The count before this one shows that
        // nothing of the larger picture is left.
        EXPECT_EQ(countRed(GfxRect(area.x + 4, area.y + 3, 4, 2)), 8);
        widget.setImage({});
        EXPECT_EQ(countRed(area), 0);
    });
    EXPECT_EQ(UIImageWidget(makeCanvas(7, 9)).measure(), (UILayoutInfo{0, 7, 9, 7, 9}));
}

TEST_F(ConsoleViewTest, FollowsAndScrolls)
{
    showWindow(dialog, [&] {
        addLines(2);
        // Two lines fit into the view, so there is nothing to scroll and the key has no effect.
        press(key_Up);
        EXPECT_EQ(read(), "L0 L1");
        EXPECT_EQ(findText("L1").value().area.getBottom(), view.getExtent().getBottom());

        addLines(8);
        press(key_Up, 3);
        press(key_Down);
        // Of ten lines the last four are L6 to L9; three up and one down gives L4 to L7. The mark
        // after the first line tells how far the view is from the end.
        EXPECT_EQ(read(), "L4 [-2] L5 L6 L7");
        addLines(2);
        // A view that was scrolled back stays on its lines when the log grows, and only the
        // distance rises, from 2 to 4.
        EXPECT_EQ(read(), "L4 [-4] L5 L6 L7");
        press(key_Up, 20);
        // Scrolling stops at the first line: 12 lines less the 4 shown make 8.
        EXPECT_EQ(read(), "L0 [-8] L1 L2 L3");

        view.scrollToEnd();
        EXPECT_EQ(read(), "L8 L9 L10 L11");
        // Scrolled back once more, so that clearing the log has to deal with a position that no
        // longer exists.
        press(key_Up);
        log.clear();
        EXPECT_EQ(read(), "");
    });
}

TEST_F(ConsoleViewTest, RedrawsAtOnceIfAsked)
{
    showWindow(dialog, [&] {
        const GfxSurface& screen = getScreen();
        const auto countInk = [&] {
            return countPixels(screen, view.getExtent(), standard_palette_pixels[color_Black]);
        };
        addLines(1);
        // Reads the screen as it is: the new line is in the log but has not been painted yet.
        EXPECT_EQ(countInk(), 0);
        view.setRedrawImmediately(true);
        // Switching the mode on paints the waiting line at once, before another one is added.
        const int one_line = countInk();
        EXPECT_GT(one_line, 0);
        addLines(1);
        EXPECT_GT(countInk(), one_line);
    });
}

TEST_F(ConsoleViewTest, ColoursAndAlignment)
{
    showWindow(dialog, [&] {
        // The level chooses the colour unless the flags name one: skin_White turns an error white,
        // while 16 leaves it red.
        const struct {
            int level, flags;
            uint32_t color;
        } colors[] = {
            {0, 0, color_DarkGray},     {lvl_Warning, 0, color_Black},
            {lvl_Error, 0, color_Red},  {lvl_Error, skin_White, color_White},
            {lvl_Error, 16, color_Red},
        };
        for (const auto& c : colors) {
            log.clear();
            log.addLine(c.level, "Text", c.flags);
            EXPECT_EQ(findText("Text").value().pixel, standard_palette_pixels[c.color]) << c.level << ", " << c.flags;
        }

        // Together with the last line of the loop, these three fill the four lines of the view, so
        // each of them can be found.
        log.addLine(lvl_Info, "Heading", con_Center | con_Bold);
        log.addLine(lvl_Info, "Name\tValue", con_Center);
        log.addLine(lvl_Info, "Margin", con_Right | con_Center | con_Bold);
        const auto areaOf = [&](const char* text) { return findText(text).value().area; };
        const int middle = view.getExtent().getCenter().x;
        EXPECT_NEAR(locate("Heading").x, middle, 1);
        EXPECT_EQ(areaOf("Heading").w, font_table[font_Bold]->getTextWidth("Heading"));
        // In a centred line with a tab, the tab sits in the middle: the text before it ends there
        // and the text after it begins there.
        EXPECT_EQ(areaOf("Name").getRight(), middle);
        EXPECT_EQ(areaOf("Value").x, middle);
        // con_Right wins over the other two flags: the text is neither centred nor bold.
        EXPECT_EQ(areaOf("Margin").getRight(), view.getExtent().getRight());
        EXPECT_EQ(areaOf("Margin").w, font_table[font_Normal]->getTextWidth("Margin"));
    });
}
