/*
 * Drives a document widget with keys and mouse in a shown window, and checks where it scrolls and
 * which links it selects, hovers and follows. The fixture's show() builds the widget, fills its
 * document, records followed targets and then runs the test's script inside the window. All
 * scripts count on the same layout: links A and B are in view at the start, and C is on the third
 * page.
 */
#include "support/ui/ui-test.h"
#include "ui/fonts.h"
#include "ui/rich-document-widget.h"

namespace {

constexpr int NO_LINK = RichDocument::NO_LINK;

/// A widget of 5 lines on a document of 20. Lines 0, 1 and 12 are the links "A", "B" and "C".
class RichDocumentWidgetTest : public UITest {
protected:
    void show(int options, const std::function<void()>& script)
    {
        view = std::make_unique<UIRichDocument>(200, 5 * font_line_height[font_Normal], options);
        view->pack();
        for (int line = 0; line < 20; ++line) {
            const char* target = line == 0 ? "A" : line == 1 ? "B" : line == 12 ? "C" : nullptr;
            view->document.add(target ? RichText(target).withLink(target) : RichText("line"));
            view->document.addNewline();
        }
        // Targets are appended, so followed shows the number and the order of the links followed
        // as well as the last one.
        view->sig_link.add([this](const simple_string& target) { followed += target; });
        showWindow(*view, [&] {
            // The document was filled behind the widget's back, so the widget has to be told
            // before the script uses it.
            view->handleDocumentChange();
            script();
        });
    }

    simple_string getSelected() const { return view->document.getLinkTarget(view->getSelectedLink()); }
    simple_string getHovered() const { return view->document.getLinkTarget(view->getHoveredLink()); }
    GfxPoint getEmptySpot() const { return view->getExtent().getCenter(); }

    std::unique_ptr<UIRichDocument> view;
    simple_string followed;
};

TEST_F(RichDocumentWidgetTest, ScrollKeys)
{
    const struct {
        int key, line;
    } steps[] = {
        {key_Up, 0},     {key_Down, 1},     {key_WheelDown, 2},      {key_PageDown, 7},
        {key_Space, 12}, {key_WheelUp, 11}, {key_PageUp, 6},         {key_End, 6},
        {'>', 16},       {key_Down, 16},    {km_Ctrl | key_Home, 0}, {km_Ctrl | key_End, 16},
        {'<', 0},
    };
    show(rd_ScrollKeys, [&] {
        for (const auto& step : steps) {
            press(step.key);
            EXPECT_EQ(view->getTop(), step.line) << step.key;
        }
        press(key_PageDown, 2);
        EXPECT_EQ(readArea(view->getExtent()), "line line C line line");

        // The whole document now fits, so the old top of 10 is no longer valid and goes back to 0.
        view->setSize(300, 400);
        press(key_Down);
        EXPECT_EQ(view->getTop(), 0);
        EXPECT_EQ(view->document.page_width, 300);
    });
}

TEST_F(RichDocumentWidgetTest, TabReachesTheLinksInView)
{
    show(rd_TabLinks | rd_SpaceFollows | rd_ScrollKeys, [&] {
        simple_string visited;
        for (const int key : {key_Tab, key_Tab, key_Tab, km_Shift | key_Tab, km_Shift | key_Tab}) {
            press(key);
            visited += getSelected();
        }
        // C is out of view, so Tab goes from B round to A, and Shift+Tab from A round to B.
        EXPECT_EQ(visited, "ABABA");
        EXPECT_TRUE(isUpToDate());

        // With these options Space follows the link and Enter does not, so one A is recorded.
        // Space is also a scroll key, but the top stays at 0.
        press(key_Enter);
        press(key_Space);
        EXPECT_EQ(followed, "A");
        EXPECT_EQ(view->getTop(), 0);

        press(key_PageDown);
        // Scrolling A out of view has to clear the selection; otherwise Space would follow a link
        // that the user cannot see.
        EXPECT_EQ(view->getSelectedLink(), NO_LINK);
        press(key_Tab);
        press(key_Space);
        EXPECT_EQ(followed, "A");
        press(key_PageDown);
        press(key_Tab);
        EXPECT_EQ(getSelected(), "C");
    });
}

TEST_F(RichDocumentWidgetTest, WithoutOptionsItTakesNoKeys)
{
    show(0, [&] {
        for (const int key : {key_Tab, key_Enter, key_Space, key_Down}) {
            UIEvent event;
            makeKeyEvent(event, key);
            EXPECT_FALSE(view->handleEvent(event, false)) << key;
        }
    });
}

TEST_F(RichDocumentWidgetTest, TheMouseFollowsTheLinkThatItIsReleasedOn)
{
    show(0, [&] {
        const GfxPoint a = locate("A");
        const GfxPoint b = locate("B");
        moveMouse(a);
        EXPECT_EQ(getHovered(), "A");
        EXPECT_TRUE(isUpToDate());

        // Pressing the button selects A, but a release on empty space follows nothing, and a click
        // there leaves the selection alone.
        mouseDown(a);
        moveMouse(getEmptySpot());
        mouseUp(getEmptySpot());
        click(getEmptySpot());
        EXPECT_EQ(getSelected(), "A");
        EXPECT_EQ(getHovered(), "");

        mouseDown(a);
        mouseUp({0, 0});
        moveMouse(a);
        EXPECT_EQ(followed, "");

        mouseDown(a);
        moveMouse(b);
        mouseUp(b);
        EXPECT_EQ(followed, "B");

        view->setCurrent(12, 0);
        click(a);
        EXPECT_EQ(followed, "BC");
    });
}

TEST_F(RichDocumentWidgetTest, TheLinkHandlerMayReplaceTheDocument)
{
    show(0, [&] {
        // The new document has a link with the index that "B" had, but elsewhere.
        view->sig_link.add([&] {
            view->document.clear();
            view->document.add("x" + RichText(1, "y") + RichText("z").withLink("Z"));
            view->document.finish();
            view->handleDocumentChange();
        });
        // The document is replaced while the click is still being handled. The old index is valid
        // in the new document but means Z, so the widget must forget it.
        click("B");
        EXPECT_EQ(followed, "B");
        EXPECT_EQ(view->getHoveredLink(), NO_LINK);
        EXPECT_EQ(view->getSelectedLink(), NO_LINK);

        view->setSelectedLink(1000);
        EXPECT_EQ(view->getSelectedLink(), NO_LINK);
    });
}

} // namespace
